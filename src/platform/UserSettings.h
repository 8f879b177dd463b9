#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace platform {

class ErrorLog;
class PreferenceStore;

// One of the player's own settings, kept as a whole number in the preference store beside the
// game's keys. The engine layer reads them where they act (look, sound, light, text, touch).
struct UserSetting {
    const char* key;
    int minimum;
    int maximum;
    int fallback;  // what an absent key reads as
};

namespace setting {
inline constexpr UserSetting kLookSensitivity{"lookSensitivity", 10, 400, 100};  // percent
inline constexpr UserSetting kInvertLook{"invertLook", 0, 1, 0};                 // 1: up is down
inline constexpr UserSetting kMasterVolume{"masterVolume", 0, 100, 100};         // percent
inline constexpr UserSetting kMusicVolume{"musicVolume", 0, 100, 100};           // percent
inline constexpr UserSetting kEffectsVolume{"effectsVolume", 0, 100, 100};       // percent
inline constexpr UserSetting kBrightness{"brightness", 50, 200, 100};  // percent of scene light
inline constexpr UserSetting kReduceMotion{"reduceMotion", 0, 1, 0};   // 1: no camera shake
inline constexpr UserSetting kPromptTextSize{"promptTextSize", 75, 150, 100};    // percent
inline constexpr UserSetting kTouchButtonSize{"touchButtonSize", 75, 150, 100};  // percent
inline constexpr UserSetting kTouchOpacity{"touchOpacity", 20, 100, 100};        // percent
// 0 low, 1 medium, 2 high; an absent key leaves the choice to the graphics driver.
inline constexpr UserSetting kGraphicsQuality{"graphicsQuality", 0, 2, 0};
inline constexpr UserSetting kCaptions{"captions", 0, 1, 0};  // 1: the sounds that matter as text
// 1: outlines, auras, trails and save points in colours that differ in brightness as well as hue
inline constexpr UserSetting kColourSafeHighlights{"colourSafeHighlights", 0, 1, 0};
}  // namespace setting

// Every setting, in the order the settings screen lists them.
std::span<const UserSetting> AllUserSettings();
const UserSetting* FindUserSetting(std::string_view key);

// The stored value brought into the setting's range; an absent key gives its fallback.
int ReadSetting(const PreferenceStore& store, const UserSetting& setting);
// The stored value as a fraction: percent settings read 1.0 at 100.
float ReadSettingScale(const PreferenceStore& store, const UserSetting& setting);

// Puts every stored setting that lies outside its range back inside it, writing the nearest
// allowed value and saying so in the log. Returns how many were brought back.
int ClampStoredSettings(PreferenceStore& store, ErrorLog& log);

// Puts one stored value that lies outside minimum..maximum back inside, writing `replacement`
// (or, without one, the nearest allowed value) and saying so in the log, naming the key. An
// absent key is left absent. True when the value was brought back.
bool BringStoredValueIntoRange(PreferenceStore& store, ErrorLog& log, const char* key, int minimum,
                               int maximum, std::optional<int> replacement = std::nullopt);

}  // namespace platform
