#pragma once

#include <vector>

#include "platform/World.h"

namespace platform {

// Marks the objects under it as lying inside a closed box (a house behind its outer walls,
// floor and ceiling) that can be seen into from outside only through its openings. From
// outside the box, the renderer leaves out whatever of them no opening shows. The box and the
// openings are in world space; a mesh that reaches out of the box is always drawn.
class VisibilityCell : public Behaviour<VisibilityCell> {
  public:
    static constexpr const char* kClassName = "VisibilityCell";
    static void Describe(ClassBuilder<VisibilityCell>&) {}
    struct Box {
        Vec3 min{0}, max{0};
    };
    Box bounds;
    // Every gap in the box's walls, floor and ceiling: doorways, whether or not a door stands
    // in them at the moment, and any glass that can be seen through.
    std::vector<Box> openings;
};

}  // namespace platform
