/*
 * Reports the player's entry to the current scenario; without one, nothing happens.
 */
#include "levels/Level6_Cutscene2On.h"

#include "events/RunningLevel.h"

void Level6_Cutscene2On::OnTriggerEnter(platform::SceneObject& other) {
    if (!other.CompareTag("Player")) return;
    levels::Tell(&LevelScenario::HidingPlaceEntered);
}
