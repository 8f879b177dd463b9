#pragma once

#include "platform/World.h"

namespace platform {

class Collider;

struct RaycastHit {
    SceneObject* object = nullptr;
    Collider* collider = nullptr;  // null when the hit is a CharacterController
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  // metres from the origin
};

namespace Physics {

// The nearest solid collider along the ray within `maxDistance` metres; trigger volumes, switched
// off colliders and inactive objects are not hit. Colliders of `ignore` and everything under it
// are passed through (a camera casting from inside its own body).
bool Raycast(World& world, const Vec3& origin, const Vec3& direction, float maxDistance,
             RaycastHit& hit, SceneObject* ignore = nullptr);

// Brings every collider moved by code to where its object stands now. Ray casts and moves do
// this once a frame by themselves; code that moves an object and casts at it within the same
// frame calls it in between.
void SyncTransforms(World& world);

}  // namespace Physics

}  // namespace platform
