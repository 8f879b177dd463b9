#pragma once

#include "platform/World.h"

namespace content {

// Registers every scene of the game by name.
void RegisterScenes(platform::World& world);

// The objects that live for the whole run (preferences, the advertising layer); created once at
// launch, before the first scene, and kept through every load.
void CreateRunServices(platform::World& world);

void BuildGamePlayScene(platform::World& world);
void BuildTestRoom(platform::World& world);
// The test room's targets for the hit reactions.
void BuildTestRoomTargets(platform::World& world);

constexpr int kLevelCount = 25;

}  // namespace content
