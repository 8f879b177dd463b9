#pragma once

#include <initializer_list>
#include <string>

#include "content/house/HouseParts.h"

// What level builders lay on the floor to lead the player: footprint trails and glowing auras.
namespace content::house {

// A trail of footprints along the points (on their floors), left and right in turn, under an
// object named `name`, switched off: the scenario shows it when the objective is set.
platform::SceneObject& FootTrail(platform::World& world, platform::SceneObject& parent,
                                 const std::string& name,
                                 std::initializer_list<platform::Vec3> points);

// A glowing ring on the floor with rising sparkles, switched off. Returns the aura object; a
// trigger volume of `radius` goes on its child "Trigger" so the caller can add its reaction.
platform::SceneObject& Aura(platform::World& world, platform::SceneObject& parent,
                            const std::string& name, platform::Vec3 at, float radius,
                            platform::Color color);

// A chain of save points along the points, under an object named `name`: each a ring on the
// floor under a column of light with a glowing stone and a lamp, seen from across a room, whose
// trigger fills the column. Named `CheckPoint1`, `CheckPoint2`, ...; each shows the next when
// reached, and all but the first start switched off.
platform::SceneObject& SavePoints(platform::World& world, platform::SceneObject* parent,
                                  const std::string& name,
                                  std::initializer_list<platform::Vec3> points);

}  // namespace content::house
