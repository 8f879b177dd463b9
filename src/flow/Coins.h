#pragma once

#include <cstdint>
#include <limits>

// Stored values are 32-bit; a counter or a balance near the top (a hand-edited save, years of
// play) stops at the limit instead of wrapping round to the other end.
inline int32_t AddSaturating(int32_t value, int32_t amount) {
    int64_t sum = static_cast<int64_t>(value) + amount;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

// An award to the coin balance never wraps it to a debt.
inline int32_t AddCoins(int32_t balance, int32_t amount) {
    return AddSaturating(balance, amount);
}
