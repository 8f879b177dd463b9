#pragma once

#include <vector>

#include "platform/ui/UiLayout.h"
#include "platform/window/TextFit.h"

namespace platform::window {

// A text that a laid-out node draws, in the box it keeps to, with its ink.
struct NodeText {
    TextBox fit;
    Color ink;
};

// What the node draws of text: a field's text (or its placeholder), a label's words and a
// button's label. `scale` is the interface's (window height / 720), `promptTextScale` the
// player's text size for the labels that follow it, `caret` whether a field shows it.
std::vector<NodeText> TextsOf(const UiNode& node, float scale, float promptTextScale, bool caret);

}  // namespace platform::window
