#pragma once

#include "events/LevelTraits.h"
#include "platform/World.h"

namespace content {

// Registers every scene of the game by name.
void RegisterScenes(platform::World& world);

// What a run carries beyond the player's own game.
struct RunServices {
    bool timeScaleKeys = false;  // the testers' keys 7, 8, 9 and 0 that change the time scale
};

// The objects that live for the whole run (preferences, the advertising layer); created once at
// launch, before the first scene, and kept through every load. Stored settings outside their
// ranges are brought back into them here, and stored key bindings that name no key are put
// back to their defaults, each with a warning.
void CreateRunServices(platform::World& world, const RunServices& services = {});

// The scene every run starts in.
inline constexpr const char* kFirstScene = "Splash";

void BuildSplashScene(platform::World& world);
void BuildMainMenu(platform::World& world);
void BuildLevelSelection(platform::World& world);
void BuildLoadingScene(platform::World& world);
void BuildGamePlayScene(platform::World& world);
void BuildTestRoom(platform::World& world);
// The test room's targets for the hit reactions.
void BuildTestRoomTargets(platform::World& world);

inline constexpr int kLevelCount = levels::kLevelCount;

}  // namespace content
