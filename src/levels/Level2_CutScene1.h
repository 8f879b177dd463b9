#pragma once

#include "platform/Scene.h"

// The scenario of level 2. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance.
class Level2_CutScene1 : public platform::Behaviour<Level2_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level2_CutScene1";
    static inline Level2_CutScene1* instance = nullptr;
    static void Describe(platform::ClassBuilder<Level2_CutScene1>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Cutscene1;
    platform::ObjectRef waterGun_FootStep;
    platform::ObjectRef waterGun;
    platform::ObjectRef GotoFealFearPointEnemy;
    platform::ObjectRef ClosedMainDoor;
    platform::ObjectRef OpenMainDoor;
    float Cutscene1Offtime = 3;  // seconds

    void Awake() override { instance = this; }
    void Start() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void Dialog1Close() {}
    void CutScene2() {}
    // The main door opens and the neighbour's way out is marked.
    void OpenDoorsMain();
};
