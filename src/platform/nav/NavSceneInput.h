#pragma once

#include <vector>

#include "platform/World.h"
#include "platform/nav/NavGeometry.h"

namespace platform::nav {

// What a scene contributes to its navigation mesh.
struct NavSceneInput {
    NavGeometry geometry;
    std::vector<NavLinkInput> links;
    std::vector<SceneObject*> holders;  // one per link group, in group order
};

// The triangles of every enabled navigation-static collider on an active object, and the
// enabled links under every link group of the scene, active or not (a group's holder opens and
// closes its links while the scene runs).
NavSceneInput GatherSceneInput(World& world, const NavBuildSettings& settings);

}  // namespace platform::nav
