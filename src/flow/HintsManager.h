#pragma once

#include "platform/Scene.h"

// The hint messages and the paid hints. So far the messages the fixtures switch on, and the
// hint operations the reward dispatcher calls; the paid hints themselves come with their screen.
class HintsManager : public platform::Behaviour<HintsManager> {
  public:
    static constexpr const char* kClassName = "HintsManager";
    static inline platform::Published<HintsManager> Instance;
    static void Describe(platform::ClassBuilder<HintsManager>& c);

    platform::ObjectRef WrongKeyMsg;
    platform::ObjectRef PickKeyMsg;
    platform::ObjectRef YouMissedPan;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    void KeyHint() {}
    void WaterGunHint() {}
    void NapkinHint() {}
    void BottleHint() {}
    void Level4SavePointHint() {}
    void TorchHint() {}
    void CellsHint() {}
    void OilPumpHint() {}
    void AppleLvl6Hint() {}
    void AppleLvl8Hint() {}
    void PlateLvl9Hint() {}

    // Reward codes 2 to 12, in the order of the operations above.
    void GrantHint(int rewardCode);
};
