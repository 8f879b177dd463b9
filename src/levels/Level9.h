#pragma once

#include "platform/Scene.h"

// The scenario of level 9. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance.
class Level9 : public platform::Behaviour<Level9> {
  public:
    static constexpr const char* kClassName = "Level9";
    static inline Level9* instance = nullptr;
    static void Describe(platform::ClassBuilder<Level9>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Cutscene1;
    platform::ObjectRef GotoFealFearPointEnemy;
    float Cutscene1Offtime = 3;  // seconds
    int TimeEnemyHit = 0;

    void Awake() override { instance = this; }
    void Start() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    // After a missed plate: the neighbour, frozen while the message showed, comes running.
    void MissedPan();
};
