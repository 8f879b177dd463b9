/*
 * Passes a trigger zone's contacts on to the running level's scenario, which decides what they
 * mean.
 */
#include "neighbour/CheckPlayerInMagicEura.h"

#include "events/RunningLevel.h"

void CheckPlayerInMagicEura::Describe(platform::ClassBuilder<CheckPlayerInMagicEura>& c) {
    c.Field("CameraLockTextBox", &CheckPlayerInMagicEura::CameraLockTextBox);
    c.Field("MedicineForLevel14", &CheckPlayerInMagicEura::MedicineForLevel14);
    c.Field("num", &CheckPlayerInMagicEura::num);
}

void CheckPlayerInMagicEura::OnTriggerEnter(platform::SceneObject& other) {
    if (!other.CompareTag("Player")) return;
    levels::Tell(&LevelScenario::ZoneEntered, *this);
}

// No tag is checked on the way out, so ZoneLeft alone does not tell a scenario that it was the
// player who left.
void CheckPlayerInMagicEura::OnTriggerExit(platform::SceneObject&) {
    levels::Tell(&LevelScenario::ZoneLeft, *this);
}
