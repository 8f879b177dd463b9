#pragma once

#include "content/house/HouseParts.h"

// The stand-ins that act in cut scenes, built from primitives: the neighbour and the player.
// Each stands on its object's origin and faces +z.
namespace content::house {

platform::SceneObject& NeighbourStandIn(platform::World& world, platform::SceneObject& parent);
platform::SceneObject& PlayerStandIn(platform::World& world, platform::SceneObject& parent);
// A child of the street, about two thirds of a grown-up's height, in a shirt of `shirt`.
platform::SceneObject& ChildStandIn(platform::World& world, platform::SceneObject& parent,
                                    platform::Color shirt);

}  // namespace content::house
