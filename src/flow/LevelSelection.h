#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"

// The level strip: one button per level, open up to the highest unlocked level and locked
// beyond it. It applies the level bundles bought in the shop, scrolls towards the player's
// progress and starts the chosen level after a loading pause.
class LevelSelection : public platform::Behaviour<LevelSelection> {
  public:
    static constexpr const char* kClassName = "LevelSelection";
    static void Describe(platform::ClassBuilder<LevelSelection>& c);

    std::string BtnClickClip;
    // Element i is level i + 1; each button has a child "lock" with an image.
    std::vector<platform::Ref<platform::Button>> levels;
    std::string lockSprite;
    bool multipleLocks = false;
    std::vector<std::string> multipleLockSprite;  // indexed like `levels`
    platform::ObjectRef loading;
    platform::Ref<platform::ScrollContent> Content;

    static constexpr float kLoadingSeconds = 5;  // scaled seconds from the choice to the level
    static constexpr float kBackSeconds = 1;

    void Start() override;

    void btnSelectLevel(int levelNum);
    void btn_back();
    void Back();

  private:
    void SetUpButton(int index, int unlocked);
    void PlaceStrip(int unlocked);
    platform::TimedSequence LoadLevelAfterPause();

    platform::Ref<platform::AudioSource> srcBtnClick;
};
