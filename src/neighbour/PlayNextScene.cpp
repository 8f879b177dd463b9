/*
 * Tells the running level that the player has stepped in, then deactivates its own object against
 * repeats.
 */
#include "neighbour/PlayNextScene.h"

#include "events/RunningLevel.h"

void PlayNextScene::Describe(platform::ClassBuilder<PlayNextScene>&) {}

void PlayNextScene::OnTriggerEnter(platform::SceneObject& other) {
    if (!other.CompareTag("Player")) return;
    levels::Tell(&LevelScenario::NextSceneTriggered);
    object().SetActive(false);
}
