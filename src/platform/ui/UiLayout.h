#pragma once

#include <vector>

#include "platform/World.h"
#include "platform/ui/RectLayout.h"

namespace platform {

// A rectangle in window pixels, +y down.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(const Vec2& p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    PixelRect Intersect(const PixelRect& o) const;
};

// One user-interface object placed on screen, in drawing order.
struct UiNode {
    SceneObject* object = nullptr;
    const RectLayout* layout = nullptr;
    PixelRect rect;
    PixelRect clip;     // what of it may show (a scrolled strip is cut at its viewport)
    float opacity = 1;  // multiplies every colour drawn for it (a see-through touch layer)
    Vec2 scrolled{0};   // a scrolled strip: the offset it was laid out at, reference pixels
};

// The offset a scrolled strip may take along one axis so that it still covers its viewport
// (reference pixels): `lo` and `hi` are the strip's own edges at offset 0, `viewLo` and
// `viewHi` the viewport's. A strip shorter than its viewport may sit anywhere inside it.
float ClampScroll(float offset, float lo, float hi, float viewLo, float viewHi);

// The reference frame is 1280x720 scaled by the window's height; anchors follow the window's
// real width, so a wide window keeps corner buttons in its corners.
constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;
float UiScale(int windowHeight);

// Every active object with a RectLayout, parents before children, later siblings on top.
std::vector<UiNode> LayoutUi(const World& world, int width, int height);

// The topmost node under the point that takes pointer input (a button, a text field, a
// scrolled strip, or a visible panel that shields what lies below); null if none.
const UiNode* NodeAt(const std::vector<UiNode>& nodes, const Vec2& point);

}  // namespace platform
