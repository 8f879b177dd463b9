#pragma once

#include <cstdint>
#include <limits>

// The coin balance is stored as a 32-bit value; an award to a balance near the top (a
// hand-edited save, years of play) stops at the limit instead of wrapping to a debt.
inline int32_t AddCoins(int32_t balance, int32_t amount) {
    int64_t sum = static_cast<int64_t>(balance) + amount;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}
