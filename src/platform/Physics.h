#pragma once

// The physics a game component may use: colliders, bodies, the character controller, ray casts.
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Raycast.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
