/*
 * Escapes text byte by byte, so that the result is one printable line whatever the input holds.
 */
#include "platform/PrintableExcerpt.h"

namespace platform {

// The limit counts input bytes: 60 of them can become 240 characters, plus the dots.
std::string PrintableExcerpt(std::string_view text, size_t limit) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < text.size() && i < limit; ++i) {
        auto ch = static_cast<unsigned char>(text[i]);
        if (ch == '\t') {
            out += "\\t";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\\') {
            // Doubled so that a backslash in the text can't be taken for the start of an escape.
            out += "\\\\";
        } else if (ch < 0x20 || ch >= 0x7f) {
            out += "\\x";
            out += kHex[ch >> 4];
            out += kHex[ch & 0xf];
        } else {
            out += static_cast<char>(ch);
        }
    }
    if (text.size() > limit) out += "...";
    return out;
}

}  // namespace platform
