#pragma once

#include "platform/Scene.h"

// The settings panel's sound and music switches. Each pair of buttons shows the one that
// switches the other way; both act on the background music.
class Settings : public platform::Behaviour<Settings> {
  public:
    static constexpr const char* kClassName = "Settings";
    static void Describe(platform::ClassBuilder<Settings>& c);

    platform::ObjectRef soundOnButton;
    platform::ObjectRef soundOffButton;
    platform::ObjectRef musicOnButton;
    platform::ObjectRef musicOffButton;
    platform::Ref<platform::AudioSource> bgMusic;

    // "Sound" and "Music": 0 never chosen, 1 switched off, 2 switched on.
    static constexpr int kOff = 1, kOn = 2;

    void Awake() override;

    void SoundOnButton();
    void SoundOffButton();
    void MusicOnButton();
    void MusicOffButton();
    void BackButton();

  private:
    void Show(platform::ObjectRef& onButton, platform::ObjectRef& offButton, bool on);
};
