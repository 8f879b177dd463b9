#pragma once

#include "platform/World.h"

namespace platform {

// One jump, drop or gap crossing the mesh cannot see by itself. It belongs to the
// NavLinkGroup on its parent and is usable only while that holder is active in the scene.
class NavLink : public Behaviour<NavLink> {
  public:
    static constexpr const char* kClassName = "NavLink";
    static void Describe(ClassBuilder<NavLink>& c) {
        c.Field("bidirectional", &NavLink::bidirectional);
        c.Field("width", &NavLink::width);
    }

    Vec3 start{0};  // in this object's local space
    Vec3 end{0};    // in this object's local space
    bool bidirectional = true;
    float width = 0.8f;  // metres
};

}  // namespace platform
