#pragma once

#include <string>
#include <vector>

#include "content/neighbour/NeighbourLooks.h"
#include "platform/Scene.h"

namespace content {

enum class NeighbourPose { Standing, Grabbing };

// A neighbour's body from coloured primitives, about 1.95 m for the first character. Each part
// is a child of `parent` named `prefix` with its number (`MainMesh1` ...), so the parts can be
// hidden one by one.
std::vector<platform::ObjectRef> BuildNeighbourFigure(
    platform::World& world, platform::SceneObject& parent, const std::string& prefix,
    NeighbourPose pose, const NeighbourLook& look = NeighbourLookOf(1));

// The five characters under `parent`, each in an object named `prefix` with its number
// (`Character1` ...), and the component that shows the one the player chose. Until a choice is
// stored, the first stands there and the others are off.
platform::SceneObject& BuildNeighbourCharacters(platform::World& world,
                                                platform::SceneObject& parent,
                                                const std::string& prefix, NeighbourPose pose);

}  // namespace content
