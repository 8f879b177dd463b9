/*
 * Both kinds of contact report the loss straight to the game manager, and only for an object
 * tagged "Player"; other objects touch the rays without effect.
 */
#include "neighbour/CameraRaysDetected.h"

#include "flow/GameManager.h"

void CameraRaysDetected::Describe(platform::ClassBuilder<CameraRaysDetected>&) {}

void CameraRaysDetected::OnTriggerEnter(platform::SceneObject& other) {
    if (other.CompareTag("Player")) GameManager::instance->GameOver();
}

void CameraRaysDetected::OnCollisionEnter(platform::SceneObject& other) {
    if (other.CompareTag("Player")) GameManager::instance->GameOver();
}
