/*
 * Reports the goal as reached to the running level whenever an object tagged Player enters its
 * trigger.
 */
#include "neighbour/LevelCompletePlayer.h"

#include "events/RunningLevel.h"

void LevelCompletePlayer::Describe(platform::ClassBuilder<LevelCompletePlayer>&) {}

void LevelCompletePlayer::OnTriggerEnter(platform::SceneObject& other) {
    if (!other.CompareTag("Player")) return;
    levels::Tell(&LevelScenario::GoalReached, *this);
}
