#pragma once

#include <cstddef>
#include <vector>

#include "platform/Scene.h"

// The paid hints: each shows a picture and outlines the item to use, once its rewarded video has
// been watched. Also holds the few message panels that the player's fixtures switch on.
class HintsManager : public platform::Behaviour<HintsManager> {
  public:
    static constexpr const char* kClassName = "HintsManager";
    static inline platform::Published<HintsManager> Instance;
    static void Describe(platform::ClassBuilder<HintsManager>& c);

    // The objects one level's paid hints outline or switch on, in the order the hints name them.
    struct LevelsHint {
        std::vector<platform::ObjectRef> Hints;
    };

    std::vector<LevelsHint> Levels;  // element n - 1 is level n's
    platform::ObjectRef WrongKeyMsg;
    platform::ObjectRef PickKeyMsg;
    platform::ObjectRef HintBtn;  // opens the hint panel; hidden in a level without paid hints
    platform::ObjectRef YouMissedPan;
    platform::ObjectRef KeyHintImage;
    platform::ObjectRef WaterGunHintImage;
    platform::ObjectRef WaterBottleHintImage;
    platform::ObjectRef NapkinHintImage;
    platform::ObjectRef SavePointHintImage;
    platform::ObjectRef TorchHintImage;
    platform::ObjectRef CellsHintImage;
    platform::ObjectRef AppleHintImage;
    platform::ObjectRef OilPumpHintImage;
    platform::ObjectRef FridgeHintImage;
    platform::ObjectRef PlateHintImage;

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    // Arms reward code `i` (2 to 12, fixed by the button) and asks for a rewarded video.
    void HintRewardedAd(int i);

    // Each hint names the level whose objects it points at, whatever level is being played.
    void KeyHint();
    void WaterGunHint();
    void NapkinHint();
    void BottleHint();
    void Level4SavePointHint();
    void TorchHint();
    void CellsHint();
    void OilPumpHint();
    void AppleLvl6Hint();
    void AppleLvl8Hint();
    void PlateLvl9Hint();

    // Hides every hint picture; the outlines stay.
    void Reset();

    // Reward codes 2 to 12, in the order of the hints above; other codes do nothing.
    void GrantHint(int rewardCode);

  private:
    // Element `k` of level `level`'s list; null when the item is gone (already taken) or the
    // level's content never handed that element, which is reported under the hint's name.
    platform::SceneObject* HintObject(int level, size_t k, const char* hint);
    void Highlight(int level, size_t k, const char* hint);
    void SwitchOn(int level, size_t k, const char* hint);
};
