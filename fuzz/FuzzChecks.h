#pragma once

#include <cstdlib>
#include <string_view>

// What every fuzz target asks of the code it runs: a property that fails is a finding, and the
// abort makes libFuzzer keep the input that broke it.
inline void Require(bool holds) {
    if (!holds) std::abort();
}

// Text that can go to a terminal as it stands: printable ASCII only.
inline bool Printable(std::string_view text) {
    for (unsigned char ch : text) {
        if (ch < 0x20 || ch >= 0x7f) return false;
    }
    return true;
}
