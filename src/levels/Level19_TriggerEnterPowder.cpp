/*
 * Reports the player's entry with its own object, which the level later switches off.
 */
#include "levels/Level19_TriggerEnterPowder.h"

#include "events/RunningLevel.h"

void Level19_TriggerEnterPowder::OnTriggerEnter(platform::SceneObject& other) {
    if (!other.CompareTag("Player")) return;
    levels::Tell(&LevelScenario::PowderPlaceEntered, object());
}
