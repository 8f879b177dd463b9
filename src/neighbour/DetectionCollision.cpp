/*
 * Turns gravity on for its own rigidbody at any contact; later contacts change nothing.
 */
#include "neighbour/DetectionCollision.h"

#include "platform/Physics.h"

void DetectionCollision::Describe(platform::ClassBuilder<DetectionCollision>&) {}

void DetectionCollision::OnCollisionEnter(platform::SceneObject&) {
    object().GetComponent<platform::Rigidbody>()->useGravity = true;
}
