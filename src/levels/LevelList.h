#pragma once

#include <utility>

#include "levels/LevelScenario.h"

// The 25 levels as the shared components see them: which level is being played, its scenario,
// and the few plain facts that set it apart. Level numbers are 1-based.
namespace levels {

inline constexpr int kLevelCount = 25;

struct LevelTraits {
    const char* scenarioClass;       // the scenario component on the level's root
    const char* attackTrigger;       // the neighbour's animator trigger as he catches the player
    bool keepsPoseAtSimpleDoor;      // an ordinary door leaves the held item's pose on the hands
    bool keepsItemAtSimpleDoor;      // ... and the item itself in the hand
    bool endsWithAppleOrCola;        // taking an apple or a cola completes the level
    bool catchesOnFirstContactOnly;  // a touch that lingers does not catch
    bool promptFourWithOthers;       // showing any prompt hides prompt 4 too
    bool closeHidesPromptFour;       // closing the prompts hides prompt 4 too
    bool silentCheckPoints;          // the save points make no sound
    bool waterStreamWets;            // the water gun's stream meets what it sprays
    bool bubbleCarriesOff;           // a bubble that meets the neighbour takes him up
    bool fallsInBubble;              // ... and he falls over in it
};

// The level being played: the stored level, which the level manager keeps in range and equal
// to the level whose root it switched on. 0 where the run has no preferences.
int CurrentLevel();

// The facts of `level`; a level outside 1..25 has none set (and no attack trigger).
const LevelTraits& Traits(int level);
const LevelTraits& CurrentTraits();

// The scenario of `level` when that level's root is live in the scene, else null (the test
// room, the menus, another level's scenario).
LevelScenario* ScenarioOf(int level);
LevelScenario* CurrentScenario();

// Tells the level being played that something happened: `levels::Tell(&LevelScenario::MapTaken)`.
// Outside the gameplay scene there is nobody to tell.
template <class... Params, class... Args>
void Tell(void (LevelScenario::*event)(Params...), Args&&... args) {
    if (LevelScenario* level = CurrentScenario()) (level->*event)(std::forward<Args>(args)...);
}

}  // namespace levels
