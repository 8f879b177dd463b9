#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/HighlightPalette.h"
#include "content/house/HouseParts.h"
#include "platform/Scene.h"
#include "support/GamePlayWorld.h"

using namespace platform;
using content::HighlightPalette;
namespace palette = content::house::palette;

namespace {

// How a colour looks to an eye: the typical one, and the two with no working red or green
// cones, by the standard full-strength simulation of those two (Machado, Oliveira and
// Fernandes, 2009) on linear light.
using Matrix = std::array<std::array<float, 3>, 3>;
constexpr Matrix kTypical{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kNoRed{{{0.152286f, 1.052583f, -0.204868f},
                         {0.114503f, 0.786281f, 0.099216f},
                         {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kNoGreen{{{0.367322f, 0.860646f, -0.227968f},
                           {0.280085f, 0.672501f, 0.047413f},
                           {-0.011820f, 0.042940f, 0.968881f}}};

struct Eye {
    const char* name;
    const Matrix& seen;
};
constexpr Eye kEyes[] = {{"typical", kTypical}, {"no red", kNoRed}, {"no green", kNoGreen}};

float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// CIE L*a*b* of a colour (sRGB, as the materials give it) as the eye sees it.
std::array<float, 3> Lab(const Color& c, const Matrix& eye) {
    float in[3] = {Linear(c.x), Linear(c.y), Linear(c.z)};
    float rgb[3];
    for (int i = 0; i < 3; ++i) {
        float v = eye[i][0] * in[0] + eye[i][1] * in[1] + eye[i][2] * in[2];
        rgb[i] = std::clamp(v, 0.0f, 1.0f);
    }
    float x = (0.4124f * rgb[0] + 0.3576f * rgb[1] + 0.1805f * rgb[2]) / 0.95047f;
    float y = 0.2126f * rgb[0] + 0.7152f * rgb[1] + 0.0722f * rgb[2];
    float z = (0.0193f * rgb[0] + 0.1192f * rgb[1] + 0.9505f * rgb[2]) / 1.08883f;
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

float Difference(const Color& a, const Color& b, const Matrix& eye) {
    auto p = Lab(a, eye), q = Lab(b, eye);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

float Brightness(const Color& a, const Color& b, const Matrix& eye) {
    return std::abs(Lab(a, eye)[0] - Lab(b, eye)[0]);
}

// Every floor a highlight lies on, and the walls an outline or a beam of light stands against.
const std::vector<Color> kFloors{palette::kWoodFloor,  palette::kUpperFloor, palette::kTiles,
                                 palette::kStoreFloor, palette::kLawn,       palette::kPath};
const std::vector<Color> kFloorsAndWalls{
    palette::kWoodFloor, palette::kUpperFloor, palette::kTiles,     palette::kStoreFloor,
    palette::kLawn,      palette::kPath,       palette::kOuterWall, palette::kInnerWall};

struct Highlight {
    const char* name;
    Color colour;
    const std::vector<Color>* around;
};

std::vector<Highlight> HighlightsOf(const HighlightPalette& p) {
    return {
        {"outline", p.outline, &kFloorsAndWalls}, {"goal aura", p.goal, &kFloors},
        {"mark aura", p.mark, &kFloors},          {"footprint", p.footprint, &kFloors},
        {"save point", p.savePoint, &kFloors},    {"save beam", p.savePointBeam, &kFloorsAndWalls}};
}

// Apart enough to tell at a glance, in the CIE 1976 difference (about 2.3 is the smallest a
// trained eye sees side by side), and apart in lightness alone for the pairs.
constexpr float kFromSurroundings = 25, kFromEachOther = 30, kInBrightness = 12;

struct Worst {
    float surroundings = 1e9f, pair = 1e9f, brightness = 1e9f;
    std::string where;
};

Worst Measure(const HighlightPalette& palette) {
    Worst w;
    std::vector<Highlight> all = HighlightsOf(palette);
    for (const Eye& eye : kEyes) {
        for (const Highlight& h : all) {
            for (const Color& surface : *h.around) {
                float d = Difference(h.colour, surface, eye.seen);
                if (d < w.surroundings) w.surroundings = d;
            }
        }
        // The beam is the save point's own light, shown with it: it need not differ from it.
        for (size_t i = 0; i + 1 < all.size(); ++i) {
            for (size_t j = i + 1; j + 1 < all.size(); ++j) {
                float d = Difference(all[i].colour, all[j].colour, eye.seen);
                float l = Brightness(all[i].colour, all[j].colour, eye.seen);
                if (d < w.pair || l < w.brightness)
                    w.where = std::string(all[i].name) + " and " + all[j].name + ", " + eye.name;
                w.pair = std::min(w.pair, d);
                w.brightness = std::min(w.brightness, l);
            }
        }
    }
    return w;
}

}  // namespace

TEST(HighlightPalette, the_colour_safe_palette_stays_distinct_for_eyes_weak_in_red_or_green) {
    Worst safe = Measure(content::ColourSafeHighlights());
    EXPECT_GE(safe.surroundings, kFromSurroundings);
    EXPECT_GE(safe.pair, kFromEachOther) << safe.where;
    EXPECT_GE(safe.brightness, kInBrightness) << safe.where;
    // The game's own palette is bright throughout: an outline, an aura and a save point stand
    // at one lightness, and without green the outline and the warm aura run together.
    Worst standard = Measure(content::StandardHighlights());
    EXPECT_LT(standard.pair, kFromEachOther);
    EXPECT_LT(standard.brightness, kInBrightness);
}

TEST(HighlightPalette, the_setting_picks_the_palette_of_the_scene_it_builds) {
    for (int safe : {0, 1}) {
        SCOPED_TRACE(safe ? "colour-safe" : "standard");
        World world(testsupport::QuietWorld());
        world.prefs().SetInt("colourSafeHighlights", safe);
        testsupport::LoadGamePlayAt(world, 6);
        const HighlightPalette& expected =
            safe ? content::ColourSafeHighlights() : content::StandardHighlights();
        SceneObject* ring = world.Find("Level6/MagicEuraForOil/Ring");
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->GetComponent<MeshRenderer>()->color, expected.mark);
        for (auto* outline : world.FindComponents<OutlineHighlight>(true))
            EXPECT_EQ(outline->color, expected.outline) << outline->object().name();
        SceneObject* print = world.Find("Level6/OilSteps/FootPrint");
        ASSERT_NE(print, nullptr);
        EXPECT_EQ(print->GetComponent<MeshRenderer>()->color, expected.footprint);
    }
}
