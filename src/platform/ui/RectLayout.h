#pragma once

#include "platform/World.h"

namespace platform {

// Where a user-interface object sits on screen, in a 1280x720 reference frame scaled to the
// window: anchor (0..1 of the parent) plus an offset and a size in reference pixels.
class RectLayout : public Behaviour<RectLayout> {
  public:
    static constexpr const char* kClassName = "RectLayout";
    static void Describe(ClassBuilder<RectLayout>& c) {
        c.Field("x", &RectLayout::x);
        c.Field("y", &RectLayout::y);
        c.Field("width", &RectLayout::width);
        c.Field("height", &RectLayout::height);
    }
    Vec2 anchor{0.5f, 0.5f};
    float x = 0, y = 0;              // offset from the anchor, reference pixels, +y down
    float width = 100, height = 40;  // reference pixels
    Color background{0, 0, 0, 0};    // panel fill; transparent draws nothing
    // Root objects of a higher layer draw over, and take presses before, those of a lower one,
    // whenever either was made: an advertisement stays above the scenes loaded after it.
    int layer = 0;
    // A decoration, such as the picture on a button: presses go through it to what lies below.
    bool passesPointer = false;
};

// Gives `o` its place on screen: anchor, offset and size in reference pixels, and its fill.
inline RectLayout& PlaceRect(SceneObject& o, Vec2 anchor, float x, float y, float width,
                             float height, Color background) {
    auto& r = o.AddComponent<RectLayout>();
    r.anchor = anchor;
    r.x = x;
    r.y = y;
    r.width = width;
    r.height = height;
    r.background = background;
    return r;
}

}  // namespace platform
