/*
 * Carries out throw and drop requests that arrive as flags. Update polls isSimpleThrow, which
 * ThrowMe raises at the release event, and isAutoThrow, and either one ends in a copy of the item
 * at the release point. Both paths then clear HandObjectThrow on the controller and tell
 * PlayerInteractions, so both of those must be published by then.
 */
#include "player/ThrowEventCall.h"

#include "player/PlayerInteractions.h"
#include "player/SC_FPSController.h"

using namespace platform;

namespace {
constexpr float kThrowRayLength = 10000;  // metres
constexpr float kSamePoint = 0.00001f;    // metres
}  // namespace

void ThrowEventCall::Describe(ClassBuilder<ThrowEventCall>& c) {
    c.Field("ThrowForce", &ThrowEventCall::ThrowForce);
    c.Field("MainPrefabObject", &ThrowEventCall::MainPrefabObject);
    c.Field("PrefabPositionToThrow", &ThrowEventCall::PrefabPositionToThrow);
    c.Field("ObjectsToThrow", &ThrowEventCall::ObjectsToThrow);
    c.Field("isSimpleThrow", &ThrowEventCall::isSimpleThrow);
    c.Field("isAutoThrow", &ThrowEventCall::isAutoThrow);
}

void ThrowEventCall::Update() {
    // Refreshed in each frame, so an object assigned to ObjectsToThrow from outside does not last
    // until the throw.
    ObjectsToThrow = MainPrefabObject;
    if (isSimpleThrow && SimpleThrow()) isSimpleThrow = false;
    if (isAutoThrow) AutoThrow();
}

bool ThrowEventCall::SimpleThrow() {
    SC_FPSController& controller = *SC_FPSController::instance;
    SceneObject& view = controller.playerCamera->object();
    // The ray starts at the camera, not at the hand, so the item heads for what the middle of the
    // view shows. On a miss nothing has been created yet and the call can be repeated.
    if (!Physics::Raycast(world(), view.position(), view.forward(), kThrowRayLength, hit,
                          &controller.object())) {
        return false;
    }
    SceneObject& release = *PrefabPositionToThrow;
    SceneObject& copy =
        world().Instantiate(*ObjectsToThrow, release.position(), release.rotation());
    copy.SetActive(true);
    Rigidbody& body = *copy.GetComponent<Rigidbody>();
    // Towards the hit point even when it lies behind the hand (the player against a wall).
    Vec3 toHit = hit.point - release.position();
    float distance = glm::length(toHit);
    // Normalising by hand avoids a division by zero when the hit point and the release point
    // coincide; the copy then gets no push. Otherwise the force is the same at each distance: an
    // offset of (0, 0, 4) gives (0, 0, 1) times ThrowForce.
    Vec3 direction = distance > kSamePoint ? toHit / distance : Vec3(0);
    body.AddForce(direction * ThrowForce, ForceMode::Force);

    // Until this is cleared, a held throw key makes the controller set ThrowObjects again.
    controller.HandObjectThrow = false;
    PlayerInteractions& hands = *PlayerInteractions::instance;
    hands.ThrowButton->SetActive(false);
    hands.ThrowObject();
    return true;
}

void ThrowEventCall::AutoThrow() {
    SceneObject& release = *PrefabPositionToThrow;
    SceneObject& copy =
        world().Instantiate(*ObjectsToThrow, release.position(), release.rotation());
    copy.SetActive(true);
    copy.GetComponent<Rigidbody>()->useGravity = true;
    // Multiplying on the right turns the copy about its own x axis, not the world's.
    copy.SetRotation(copy.rotation() * Euler(-90, 0, 0));
    SC_FPSController::instance->HandObjectThrow = false;
    PlayerInteractions::instance->ThrowObjects();
    isAutoThrow = false;
}
