/*
 * Keeps the shared door flag in PlayerInteractions in step with the neighbour: false when he
 * enters the trigger, true when he leaves. Other objects do not change it.
 */
#include "neighbour/DetectEnemy1.h"

#include "player/PlayerInteractions.h"

void DetectEnemy1::Describe(platform::ClassBuilder<DetectEnemy1>& c) {
    c.Field("isTouchPlayer", &DetectEnemy1::isTouchPlayer);
}

void DetectEnemy1::OnTriggerEnter(platform::SceneObject& other) {
    if (other.CompareTag("Enemy")) PlayerInteractions::instance->IsLevel7DoorClosed = false;
}

void DetectEnemy1::OnTriggerExit(platform::SceneObject& other) {
    if (other.CompareTag("Enemy")) PlayerInteractions::instance->IsLevel7DoorClosed = true;
}
