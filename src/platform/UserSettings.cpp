#include "platform/UserSettings.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/ErrorLog.h"
#include "platform/PreferenceStore.h"

namespace platform {

namespace {
constexpr std::array kAll{
    setting::kLookSensitivity, setting::kInvertLook,      setting::kMasterVolume,
    setting::kMusicVolume,     setting::kEffectsVolume,   setting::kBrightness,
    setting::kReduceMotion,    setting::kPromptTextSize,  setting::kTouchButtonSize,
    setting::kTouchOpacity,    setting::kGraphicsQuality,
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
    return ReadSetting(store, setting) / 100.0f;
}

int ClampStoredSettings(PreferenceStore& store, ErrorLog& log) {
    int fixed = 0;
    for (const UserSetting& s : kAll) {
        if (!store.HasKey(s.key)) continue;
        int stored = store.GetInt(s.key, s.fallback);
        int allowed = std::clamp(stored, s.minimum, s.maximum);
        if (allowed == stored) continue;
        log.Write(std::string("preferences: ") + s.key + " " + std::to_string(stored) +
                  " is outside " + std::to_string(s.minimum) + ".." + std::to_string(s.maximum) +
                  "; using " + std::to_string(allowed));
        store.SetInt(s.key, allowed);
        ++fixed;
    }
    return fixed;
}

}  // namespace platform
