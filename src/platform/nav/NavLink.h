#pragma once

#include "platform/World.h"

namespace platform {

// One jump, drop or gap crossing the mesh cannot see by itself. It belongs to the nearest
// NavLinkGroup above it and is usable only while that holder is active in the scene. Its ends
// join the mesh within half its width, and never less than an agent radius and a little, so an
// end drawn on the physical edge of a floor still reaches the mesh, which stops short of it.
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
