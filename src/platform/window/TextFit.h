#pragma once

#include <string>
#include <vector>

#include "platform/ui/UiLayout.h"
#include "platform/window/Font.h"

namespace platform::window {

// A text and the box it must keep inside, in window pixels.
struct TextBox {
    std::string text;
    PixelRect box;
    float pixels = 24;     // the size it is drawn at where it fits
    float smallest = 14;   // how small it may shrink to fit
    bool oneLine = false;  // a button's label: kept on one line as long as shrinking fits it
};

// How a text is drawn in its box: its size, its lines, and whether it had to be cut short.
struct FittedText {
    int pixelSize = 0;
    std::vector<std::string> lines;
    float width = 0, height = 0;  // of the block of lines, by the font's own measures
    bool cut = false;             // too long at the smallest size: lines or words were cut off
};

// A text wraps at spaces to its box's width; a block too tall, or a word too wide, for its box
// shrinks, and a button's label shrinks to stay on one line before it wraps. Only a text that
// does not fit at its smallest size is cut, with an ellipsis where it was, so a text never runs
// out of its box over a neighbour.
FittedText FitText(Font& font, const TextBox& text);

// The smallest a text may shrink to, for one drawn at `pixels` with the interface at `scale`.
float SmallestTextSize(float pixels, float scale);

}  // namespace platform::window
