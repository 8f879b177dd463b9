#pragma once

#include <vector>

#include "platform/World.h"

namespace platform {

// Marks a closed box (a house behind its outer walls, floor and ceiling, or a room in it) that
// can be seen into, and out of, only through its openings. The renderer leaves out, or draws
// only within its openings' part of the screen, whatever of the objects under this one lies
// in the box or behind it as seen from outside, and from inside, whatever lies outside it.
// Cells that together fill a cell around them, as rooms fill a house, share their walls, floors
// and ceilings: a mesh touching some of their boxes is taken to face only those. The box and
// the openings are in world space.
class VisibilityCell : public Behaviour<VisibilityCell> {
  public:
    static constexpr const char* kClassName = "VisibilityCell";
    static void Describe(ClassBuilder<VisibilityCell>&) {}
    struct Box {
        Vec3 min{0}, max{0};
    };
    Box bounds;
    // Every gap in the box's walls, floor and ceiling: doorways, whether or not a door stands
    // in them at the moment, and stairwells.
    std::vector<Box> openings;
    // Windows: gaps closed by glass, seen through where the preset draws what lies behind
    // glass, and counted as wall where it does not.
    std::vector<Box> panes;
};

}  // namespace platform
