#pragma once

#include <charconv>
#include <cstdlib>
#include <string>

namespace app {

// The whole text as a whole number; false on anything else, a sign or digits left over included.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The whole text as a real number.
inline bool ParseReal(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

inline bool ParseReal(const std::string& text, float& out) {
    double d = 0;
    if (!ParseReal(text, d)) return false;
    out = static_cast<float>(d);
    return true;
}

}  // namespace app
