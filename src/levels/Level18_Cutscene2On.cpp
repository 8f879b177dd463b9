/*
 * Forwards entries tagged Player to the running level and keeps no state.
 */
#include "levels/Level18_Cutscene2On.h"

#include "events/RunningLevel.h"

void Level18_Cutscene2On::OnTriggerEnter(platform::SceneObject& other) {
    if (!other.CompareTag("Player")) return;
    levels::Tell(&LevelScenario::HidingPlaceEntered);
}
