#pragma once

#include "platform/Scene.h"

namespace content {

// Gives every scene reference of a level's scenario that the level's builder left empty an
// object of its own under the level root, named after the field, marked as a stand-in and
// switched off, with an outline that is switched off (other components switch outlines of these
// on and off). Every level fills all its fields; this is the net under a builder that misses
// one: the level still plays instead of reaching an empty reference, and the log says, in one
// line per level, which fields are stand-ins.
void FillEmptySceneFields(platform::World& world, platform::SceneObject& root,
                          platform::Component& scenario);

}  // namespace content
