#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"

// One row of the player's own settings (look, volumes, brightness, motion, text and touch
// layout): its buttons step the stored value within the setting's range and the label shows it.
// A change is stored at once, and the parts of the game that read it follow on the next frame.
class SettingStepper : public platform::Behaviour<SettingStepper> {
  public:
    static constexpr const char* kClassName = "SettingStepper";
    static void Describe(platform::ClassBuilder<SettingStepper>& c);

    std::string key;  // the setting's preference key
    int step = 10;    // per press, in the setting's own units
    platform::Ref<platform::TextLabel> valueLabel;
    platform::Ref<platform::Button> toggleButton;  // an on/off row shows its value on it
    // A row whose values are choices rather than amounts shows each by its text key, the first
    // for the setting's least value.
    std::vector<std::string> valueKeys;

    void OnEnable() override { Show(); }

    void Decrease() { Change(-step); }
    void Increase() { Change(step); }
    // For the on/off settings: the other one of the two.
    void Toggle();
    int Value() const;

  private:
    const platform::UserSetting* Setting() const;
    void Change(int by);
    void Show();
};
