#pragma once

#include <optional>
#include <string_view>

namespace platform {
class PreferenceStore;
}

namespace platform::window {

// The graphics presets of the settings screen, stored as `graphicsQuality` 0, 1, 2.
enum class Quality { Low, Medium, High };

// What a preset draws. Low keeps the per-vertex light a software rasteriser can hold at its
// frame rate, with plain surfaces and the house's plain boxes; the others light every pixel in
// linear light with a tone map, show each surface's pattern and darken the house's corners, and
// high adds shadows and anti-aliasing.
struct QualityPreset {
    int patternSize;  // texels a side of each surface pattern; 0 for none
    bool perPixel;
    bool shadows;
    int samples;  // anti-aliasing samples a pixel; 0 for none
    // The static house drawn with its corners darkened, which takes it several times the
    // triangles: a software rasteriser shades vertices on one thread and pays a fifth more frame.
    bool occlusion;
    // What lies behind window glass is drawn through it. Without, the glass shows the sky, and
    // a software rasteriser is spared the rooms behind every window of a house seen close up.
    bool throughGlass;
};

QualityPreset PresetOf(Quality quality);

// Low on a software rasteriser, high on a graphics card: `renderer` is the driver's own name.
Quality DefaultQualityFor(std::string_view renderer);
bool IsSoftwareRenderer(std::string_view renderer);

// The preset in force: the one asked for on the command line for this run, else the stored one,
// else the driver's default.
Quality ChooseQuality(const PreferenceStore& prefs, std::optional<Quality> forRun,
                      Quality driverDefault);

// "low", "medium", "high"; nullopt for anything else.
std::optional<Quality> ParseQuality(std::string_view name);

}  // namespace platform::window
