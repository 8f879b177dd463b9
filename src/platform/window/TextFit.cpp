/*
 * Finds the largest whole pixel size at which a text stays inside its box, trying one size after
 * another downwards. FitText measures a label on one line first, then wrapped lines, and falls
 * back on Cut at the smallest size. Sizes and boxes are in window pixels.
 */
#include "platform/window/TextFit.h"

#include <algorithm>
#include <cmath>

namespace platform::window {

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";  // "…"
// A text may shrink to this share of its size, but not below a size that can still be read.
constexpr float kShrink = 0.6f;
constexpr float kLeastReadable = 11;  // pixels at a 720-pixel-high window

FittedText Measured(Font& font, std::vector<std::string> lines, int size) {
    FittedText f;
    f.pixelSize = size;
    for (const std::string& line : lines) f.width = std::max(f.width, font.Measure(line, size));
    f.height = font.Atlas(size).lineHeight * static_cast<float>(lines.size());
    f.lines = std::move(lines);
    return f;
}

bool Fits(const FittedText& f, const PixelRect& box) {
    return f.width <= box.width + 0.01f && f.height <= box.height + 0.01f;
}

bool HasLineBreak(const std::string& text) {
    return text.find('\n') != std::string::npos;
}

// The line cut at a character boundary so that it and the ellipsis fit `width`.
std::string CutToWidth(Font& font, const std::string& line, int size, float width) {
    std::string kept = line;
    while (!kept.empty() && font.Measure(kept + kEllipsis, size) > width) {
        // UTF-8 continuation bytes look like 10xxxxxx; stepping back over them drops a whole
        // character, not part of one.
        size_t start = kept.size() - 1;  // of the last character
        while (start > 0 && (static_cast<unsigned char>(kept[start]) & 0xC0) == 0x80) --start;
        kept.resize(start);
    }
    return kept + kEllipsis;
}

FittedText Cut(Font& font, const TextBox& t, int size) {
    std::vector<std::string> lines = font.Wrap(t.text, size, t.box.width);
    float lineHeight = font.Atlas(size).lineHeight;
    // A box 50 high takes two lines of 20; one lower than a line still gets one.
    size_t room = std::max<size_t>(1, static_cast<size_t>(t.box.height / lineHeight));
    bool dropped = lines.size() > room;
    if (dropped) lines.resize(room);
    for (size_t i = 0; i < lines.size(); ++i) {
        bool last = i + 1 == lines.size();
        // The last line kept carries the ellipsis for the lines dropped, even if it fits by
        // itself.
        if (font.Measure(lines[i], size) > t.box.width || (last && dropped))
            lines[i] = CutToWidth(font, lines[i], size, t.box.width);
    }
    FittedText f = Measured(font, std::move(lines), size);
    f.cut = true;
    return f;
}

}  // namespace

// At scale 1, 24 gives 14.4, 12 gives 11 instead of 7.2, and 10 stays 10: the limit does not
// exceed the size asked for.
float SmallestTextSize(float pixels, float scale) {
    return std::min(pixels, std::max(pixels * kShrink, kLeastReadable * scale));
}

FittedText FitText(Font& font, const TextBox& t) {
    int largest = std::max(1, static_cast<int>(std::lround(t.pixels)));
    int smallest = std::clamp(static_cast<int>(std::ceil(t.smallest)), 1, largest);
    if (t.text.empty()) return Measured(font, {}, largest);
    if (t.oneLine && !HasLineBreak(t.text)) {
        for (int size = largest; size >= smallest; --size) {
            FittedText f = Measured(font, {t.text}, size);
            if (Fits(f, t.box)) return f;
        }
    }
    // A label that fits on no single line starts again from the largest size, now wrapped.
    for (int size = largest; size >= smallest; --size) {
        FittedText f = Measured(font, font.Wrap(t.text, size, t.box.width), size);
        if (Fits(f, t.box)) return f;
    }
    return Cut(font, t, smallest);
}

}  // namespace platform::window
