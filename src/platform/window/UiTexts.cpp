/*
 * Works out which texts one laid-out interface node shows, with the box, size and ink of each, and
 * draws nothing itself. The node's object is asked in turn for a field, a label and a button, so
 * one node can give several entries or none. Lengths in reference pixels are multiplied by
 * `scale`; those taken from the node's rectangle are used as they are.
 */
#include "platform/window/UiTexts.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextLabel.h"

namespace platform::window {

namespace {

constexpr float kButtonPadding = 8;  // reference pixels between a button's edge and its label
constexpr float kButtonText = 28;    // the largest a button's label is drawn, reference pixels

Color Faded(const Color& c, float opacity) {
    return Color(Vec3(c), c.w * opacity);
}

// A side shorter than twice its inset becomes zero, never negative.
PixelRect Inset(const PixelRect& r, float dx, float dy) {
    return {r.x + dx, r.y + dy, std::max(0.0f, r.width - 2 * dx),
            std::max(0.0f, r.height - 2 * dy)};
}

}  // namespace

std::vector<NodeText> TextsOf(const UiNode& n, float scale, float promptTextScale, bool caret) {
    std::vector<NodeText> out;
    const SceneObject& o = *n.object;
    if (auto* input = o.GetComponent<TextInput>(); input && input->enabled()) {
        bool empty = input->text.empty();
        std::string shown = empty ? input->placeholder : input->text;
        // The caret takes the placeholder's place, so an empty field with a caret shows only "|",
        // in the dark ink.
        if (caret) shown = (empty ? std::string() : shown) + "|";
        Color ink = empty && !caret ? Color(0.5f, 0.5f, 0.5f, 1) : Color(0.1f, 0.1f, 0.12f, 1);
        float pixels = n.rect.height * 0.5f;
        PixelRect box = Inset(n.rect, kButtonPadding * scale, 0);
        out.push_back({{shown, box, pixels, SmallestTextSize(pixels, scale), true}, ink});
    }
    if (auto* label = o.GetComponent<TextLabel>();
        label && label->enabled() && !label->text.empty()) {
        float pixels = label->fontSize * scale * (label->followsTextSize ? promptTextScale : 1.0f);
        out.push_back({{label->text, n.rect, pixels, SmallestTextSize(pixels, scale), false},
                       Faded(label->color, n.opacity)});
    }
    auto* button = o.GetComponent<Button>();
    if (button && button->enabled() && !button->label.empty()) {
        // At scale 1, a button 40 high gets 18-pixel text, while one 80 high is held to 28 instead
        // of 36.
        float pixels = std::min(n.rect.height * 0.45f, kButtonText * scale);
        bool disabled = !button->interactable;
        Color ink = disabled ? Color(1, 1, 1, 0.5f) : Color(1, 1, 1, 1);
        PixelRect box = Inset(n.rect, kButtonPadding * scale, 2 * scale);
        // The inset already covers the padding, so only the excess counts: 40 at scale 1.5 clears
        // 48 more pixels.
        float clear = std::max(0.0f, button->labelClearLeft - kButtonPadding) * scale;
        // Moved before the width shrinks, since both steps need the same limit to keep the right
        // edge in place.
        box.x += std::min(clear, box.width);
        box.width -= std::min(clear, box.width);
        out.push_back({{button->label, box, pixels, SmallestTextSize(pixels, scale), true},
                       Faded(ink, n.opacity)});
    }
    return out;
}

}  // namespace platform::window
