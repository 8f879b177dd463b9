#include "flow/LevelManager.h"

#include "flow/Preferences.h"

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
    Levels[curLevel - 1]->SetActive(true);
}
