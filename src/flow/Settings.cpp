/*
 * Keeps two stored switches, their button pairs and one shared music source in step. Awake replays
 * the stored choices through Show, and the four handlers call Show and then store the new state.
 * Each handler is named after the button pressed, not the state it leads to: the "on" button is
 * visible while the switch is on, so pressing it switches off.
 */
#include "flow/Settings.h"

#include <tuple>

#include "ads/MainGameManager.h"

void Settings::Describe(platform::ClassBuilder<Settings>& c) {
    c.Field("soundOnButton", &Settings::soundOnButton);
    c.Field("soundOffButton", &Settings::soundOffButton);
    c.Field("musicOnButton", &Settings::musicOnButton);
    c.Field("musicOffButton", &Settings::musicOffButton);
    c.Field("bgMusic", &Settings::bgMusic);
    c.Op("SoundOnButton", &Settings::SoundOnButton);
    c.Op("SoundOffButton", &Settings::SoundOffButton);
    c.Op("MusicOnButton", &Settings::MusicOnButton);
    c.Op("MusicOffButton", &Settings::MusicOffButton);
    c.Op("BackButton", &Settings::BackButton);
}

// Music is applied after sound, so it decides the background music when both are set.
void Settings::Awake() {
    // The order counts because both passes set bgMusic: with "Sound" at 1 and "Music" at 2, the
    // first pass disables it and the second enables it again.
    for (auto [key, on, off] : {std::tuple{"Sound", &soundOnButton, &soundOffButton},
                                {"Music", &musicOnButton, &musicOffButton}}) {
        int chosen = world().prefs().GetInt(key, 0);
        // A key at 0 was never chosen, so its buttons and the music stay as the scene has them.
        if (chosen == kOff || chosen == kOn) Show(*on, *off, chosen == kOn);
    }
}

void Settings::Show(platform::ObjectRef& onButton, platform::ObjectRef& offButton, bool on) {
    onButton->SetActive(on);
    offButton->SetActive(!on);
    // The music source is optional, while both buttons of the pair must be set.
    if (bgMusic) bgMusic->SetEnabled(on);
}

void Settings::SoundOnButton() {
    Show(soundOnButton, soundOffButton, false);
    world().prefs().SetInt("Sound", kOff);
}

void Settings::SoundOffButton() {
    Show(soundOnButton, soundOffButton, true);
    world().prefs().SetInt("Sound", kOn);
}

void Settings::MusicOnButton() {
    Show(musicOnButton, musicOffButton, false);
    world().prefs().SetInt("Music", kOff);
}

void Settings::MusicOffButton() {
    Show(musicOnButton, musicOffButton, true);
    world().prefs().SetInt("Music", kOn);
}

// Hides the panel first, then hands over to the main menu, which needs a live MainGameManager.
void Settings::BackButton() {
    object().SetActive(false);
    MainGameManager::instance->MainMenuStart();
}
