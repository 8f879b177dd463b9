/*
 * Settles which quality a run draws at and what that quality switches on. ChooseQuality takes the
 * first answer it finds, and PresetOf turns a quality into the renderer's switches.
 */
#include "platform/window/RenderQuality.h"

#include "platform/PreferenceStore.h"
#include "platform/UserSettings.h"

namespace platform::window {

QualityPreset PresetOf(Quality quality) {
    switch (quality) {
        case Quality::Low:
            return {0, false, false, 0, false, false};
        case Quality::Medium:
            return {256, true, false, 0, true, true};
        case Quality::High:
            return {256, true, true, 4, true, true};
    }
    // Reached only by a value cast from a number that is no enumerator; it draws as Low does.
    return {0, false, false, 0, false, false};
}

bool IsSoftwareRenderer(std::string_view renderer) {
    // Matches case-sensitively and anywhere in the name; an empty name matches none, so
    // DefaultQualityFor gives High.
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software"}) {
        if (renderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

Quality DefaultQualityFor(std::string_view renderer) {
    return IsSoftwareRenderer(renderer) ? Quality::Low : Quality::High;
}

Quality ChooseQuality(const PreferenceStore& prefs, std::optional<Quality> forRun,
                      Quality driverDefault) {
    if (forRun) return *forRun;
    if (!prefs.HasKey(setting::kGraphicsQuality.key)) return driverDefault;
    return static_cast<Quality>(ReadSetting(prefs, setting::kGraphicsQuality));
}

std::optional<Quality> ParseQuality(std::string_view name) {
    if (name == "low") return Quality::Low;
    if (name == "medium") return Quality::Medium;
    if (name == "high") return Quality::High;
    return std::nullopt;
}

}  // namespace platform::window
