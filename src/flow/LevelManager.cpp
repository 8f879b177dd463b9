#include "flow/LevelManager.h"

#include <cstdint>

#include "flow/Preferences.h"

namespace {

// Each level draws from a sequence of its own, begun afresh from the run's seed and the level's
// number whenever the level starts, so nothing a level draws depends on what was played before
// it in the same run. Level 1 plays on the seed as given.
uint64_t LevelSeed(uint64_t runSeed, int level) {
    constexpr uint64_t kLevelStride = 0x9E3779B97F4A7C15ull;  // odd: every level its own seed
    return runSeed + static_cast<uint64_t>(level - 1) * kLevelStride;
}

}  // namespace

void LevelManager::Describe(platform::ClassBuilder<LevelManager>& c) {
    c.Field("Player", &LevelManager::Player);
    c.Field("respawnPlayer", &LevelManager::respawnPlayer);
    c.Field("curLevel", &LevelManager::curLevel);
    c.Field("testLevel", &LevelManager::testLevel);
    c.Field("testLevelNum", &LevelManager::testLevelNum);
}

void LevelManager::StartLevel() {
    if (testLevel) {
        curLevel = testLevelNum;
        Preferences::Instance->SetLevel(testLevelNum);
    } else {
        curLevel = Preferences::Instance->Level();
    }
    // A stored level outside the level list (a hand-edited or foreign save) would index past
    // the roots; it is brought back into range and reported, and the game plays that level and
    // stores it, so the stored level is the one being played.
    int count = static_cast<int>(Levels.size());
    if (curLevel < 1 || curLevel > count) {
        int fixed = curLevel < 1 ? 1 : count;
        world().log().Write("level " + std::to_string(curLevel) +
                            " does not exist; playing level " + std::to_string(fixed));
        curLevel = fixed;
        Preferences::Instance->SetLevel(fixed);
    }
    if (Player && respawnPlayer) {
        platform::SceneObject& spawn = *playerSpawns[curLevel - 1];
        Player->SetPosition(spawn.position());
        Player->SetRotation(spawn.rotation());
    }
    world().random().Seed(LevelSeed(world().seed(), curLevel));
    Levels[curLevel - 1]->SetActive(true);
}
