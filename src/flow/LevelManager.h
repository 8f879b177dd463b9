#pragma once

#include <vector>

#include "platform/Scene.h"

// Picks the level to play, switches on its root and puts the player at its spawn point.
class LevelManager : public platform::Behaviour<LevelManager> {
  public:
    static constexpr const char* kClassName = "LevelManager";
    static void Describe(platform::ClassBuilder<LevelManager>& c);

    std::vector<platform::ObjectRef> Levels;  // element n - 1 is level n's root
    platform::ObjectRef Player;
    bool respawnPlayer = false;
    std::vector<platform::ObjectRef> playerSpawns;  // element n - 1 is level n's spawn point
    int curLevel = 0;                               // 1-based
    bool testLevel = false;                         // development switch
    int testLevelNum = 1;

    void Awake() override { StartLevel(); }
    void Start() override { StartLevel(); }

  private:
    void StartLevel();
};
