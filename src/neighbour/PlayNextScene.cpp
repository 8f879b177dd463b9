/*
 * Starts the cut scene when the player enters, then switches its own object off against repeats.
 */
#include "neighbour/PlayNextScene.h"

#include "levels/Level4_CutScene1.h"

void PlayNextScene::Describe(platform::ClassBuilder<PlayNextScene>&) {}

void PlayNextScene::OnTriggerEnter(platform::SceneObject& other) {
    if (!other.CompareTag("Player")) return;
    Level4_CutScene1::instance->CutScene2();
    object().SetActive(false);
}
