#pragma once

#include "content/Scenes.h"
#include "platform/Scene.h"
#include "platform/World.h"

namespace testsupport {

// The game's own text tables, in English whatever the system's language: a test reads the
// words as the tables give them.
inline void WithEnglishTables(platform::WorldConfig& c) {
    c.textFolder = PRANKHOUSE_SOURCE_DIR "/data/text";
    c.language = "en";
}

// A world for tests: quiet log, preferences in memory, the network as given.
inline platform::WorldConfig QuietWorld(
    platform::NetworkMode network = platform::NetworkMode::Off) {
    platform::WorldConfig c;
    c.echoLog = false;
    c.network = network;
    return c;
}

// The real gameplay scene at `level`, two frames in, its briefing read and closed as a player
// closes it (the game holds still until then).
inline void LoadGamePlayAt(platform::World& world, int level) {
    content::RegisterScenes(world);
    world.prefs().SetInt("level", level);
    world.prefs().SetInt("levelUnlock", level);
    content::CreateRunServices(world);
    world.LoadSceneNow("GamePlay");
    for (int i = 0; i < 2; ++i) world.Step(1.0f / 60);
    if (platform::SceneObject* close = world.FindActive("btnCloseBriefing"))
        close->Require<platform::Button>().Press();
}

}  // namespace testsupport
