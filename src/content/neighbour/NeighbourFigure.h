#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"

namespace content {

enum class NeighbourPose { Standing, Grabbing };

// The neighbour's body from coloured primitives: a tall, slightly round man in an open
// cardigan, about 1.95 m. Each part is a child of `parent` named `prefix` with its number
// (`MainMesh1` ...), so the parts can be hidden one by one.
std::vector<platform::ObjectRef> BuildNeighbourFigure(platform::World& world,
                                                      platform::SceneObject& parent,
                                                      const std::string& prefix,
                                                      NeighbourPose pose);

}  // namespace content
