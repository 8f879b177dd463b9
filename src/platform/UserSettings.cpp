/*
 * Keeps the table of the player's settings and reads and repairs their values in the preference
 * store. Reading clamps the result but leaves the store as it is; only the two repair functions
 * write to it, through one shared check. A setting left out of the table is neither found by key
 * nor brought back into range by ClampStoredSettings.
 */
#include "platform/UserSettings.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/ErrorLog.h"
#include "platform/PreferenceStore.h"

namespace platform {

namespace {
constexpr std::array kAll{
    setting::kLookSensitivity,      setting::kInvertLook,      setting::kMasterVolume,
    setting::kMusicVolume,          setting::kEffectsVolume,   setting::kBrightness,
    setting::kReduceMotion,         setting::kPromptTextSize,  setting::kTouchButtonSize,
    setting::kTouchOpacity,         setting::kGraphicsQuality, setting::kCaptions,
    setting::kColourSafeHighlights,
};
}  // namespace

std::span<const UserSetting> AllUserSettings() {
    return kAll;
}

const UserSetting* FindUserSetting(std::string_view key) {
    for (const UserSetting& s : kAll) {
        if (key == s.key) return &s;
    }
    return nullptr;
}

int ReadSetting(const PreferenceStore& store, const UserSetting& setting) {
    return std::clamp(static_cast<int>(store.GetInt(setting.key, setting.fallback)),
                      setting.minimum, setting.maximum);
}

float ReadSettingScale(const PreferenceStore& store, const UserSetting& setting) {
    // A brightness of 150 gives 1.5.
    return ReadSetting(store, setting) / 100.0f;
}

int ClampStoredSettings(PreferenceStore& store, ErrorLog& log) {
    int fixed = 0;
    for (const UserSetting& s : kAll)
        fixed += BringStoredValueIntoRange(store, log, s.key, s.minimum, s.maximum);
    return fixed;
}

bool BringStoredValueIntoRange(PreferenceStore& store, ErrorLog& log, const char* key, int minimum,
                               int maximum, std::optional<int> replacement) {
    // An absent key must stay absent so that its reader still gets the fallback.
    if (!store.HasKey(key)) return false;
    int stored = store.GetInt(key, minimum);
    if (stored >= minimum && stored <= maximum) return false;
    // A brightness of 500 becomes 200, the nearest end of 50..200; a replacement is taken as
    // given, so the caller must pick one in range.
    int allowed = replacement ? *replacement : std::clamp(stored, minimum, maximum);
    log.Write(std::string("preferences: ") + key + " " + std::to_string(stored) + " is outside " +
              std::to_string(minimum) + ".." + std::to_string(maximum) + "; using " +
              std::to_string(allowed));
    store.SetInt(key, allowed);
    return true;
}

}  // namespace platform
