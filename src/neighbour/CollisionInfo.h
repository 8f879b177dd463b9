#pragma once

#include "platform/Physics.h"

// What a ray-cast hit hands to the handlers of an event that reports it.
struct CollisionInfo {
    platform::RaycastHit Hit;
};
