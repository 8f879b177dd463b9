#pragma once

// The few ways the player's components reach the level that is being played. Each call into a
// level's scenario first tests the level number; a room without the gameplay scene's managers
// (the test room) has no scenario, prompts or game manager, and these calls then do nothing.
namespace gamehooks {

// The level number the player chose (1-based); 0 without preferences.
int CurrentLevel();
// The level the gameplay scene is running; 0 outside the gameplay scene.
int RunningLevel();

// The scenario of `level`, when that level is the current one and its scenario is in the scene.
template <class Scenario>
Scenario* ScenarioAt(int level) {
    return CurrentLevel() == level ? Scenario::instance : nullptr;
}

void Prompt2();
void Prompt3();
void Prompt4();
void CompleteLevel();
void FailLevel();

}  // namespace gamehooks
