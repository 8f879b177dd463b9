#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/ErrorLog.h"
#include "platform/PreferenceStore.h"
#include "platform/UserSettings.h"
#include "platform/window/RenderQuality.h"
#include "platform/window/SurfacePatterns.h"

using namespace platform;
using namespace platform::window;

// Every pattern tiles: the texels either side of each edge are as alike as neighbours inside,
// so a wall shows no seam where one repeat meets the next; and its mean leaves the tint as it
// is, so a floor seen from across the room keeps the colour it was given.
TEST(SurfacePatterns, tile_without_a_seam_and_keep_the_tint) {
    constexpr int kSize = 64;
    for (int s = 0; s < kSurfaceCount; ++s) {
        std::vector<uint8_t> t = MakeSurfacePattern(static_cast<Surface>(s), kSize);
        ASSERT_EQ(t.size(), static_cast<size_t>(kSize * kSize));
        double sum = 0, inside = 0, across = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) sum += t[y * kSize + x];
            inside += std::abs(t[y * kSize + kSize / 2] - t[y * kSize + kSize / 2 - 1]);
            across += std::abs(t[y * kSize] - t[y * kSize + kSize - 1]);
        }
        double mean = sum / (kSize * kSize);
        EXPECT_NEAR(mean, 204, 26) << "surface " << s;
        // A board's end or a tile's joint may lie on the edge, as one lies inside: allow some.
        EXPECT_LE(across, inside * 2 + kSize * 12) << "surface " << s;
    }
}

TEST(RenderQuality, the_run_outranks_the_stored_preset_which_outranks_the_driver) {
    ErrorLog log;
    PreferenceStore prefs{{}, log};
    EXPECT_EQ(DefaultQualityFor("llvmpipe (LLVM 15.0.6, 256 bits)"), Quality::Low);
    EXPECT_EQ(DefaultQualityFor("Mesa Intel(R) UHD Graphics 620"), Quality::High);
    EXPECT_EQ(ChooseQuality(prefs, std::nullopt, Quality::High), Quality::High);
    prefs.SetInt(setting::kGraphicsQuality.key, 1);
    EXPECT_EQ(ChooseQuality(prefs, std::nullopt, Quality::High), Quality::Medium);
    EXPECT_EQ(ChooseQuality(prefs, Quality::Low, Quality::High), Quality::Low);
    prefs.SetInt(setting::kGraphicsQuality.key, 9);  // out of range: the nearest preset
    EXPECT_EQ(ChooseQuality(prefs, std::nullopt, Quality::Low), Quality::High);
}
