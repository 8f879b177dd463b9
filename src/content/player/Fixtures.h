#pragma once

#include <string>

#include "platform/Scene.h"

namespace content {

// A fixture the interaction ray can use, named and tagged after `tag` ("DoorWithKey", "Switch",
// "SimpleDoor", "Drawl", "StoreRoomDoor", "LowerDoor", "FireAlaram"), standing at `position`
// and facing -z, where the player comes from. A drawer comes in its cabinet.
platform::SceneObject& BuildFixture(platform::World& world, const std::string& tag,
                                    const platform::Vec3& position);

}  // namespace content
