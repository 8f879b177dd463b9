/*
 * Plays the gameplay scene after choosing a level in different ways and checks that one level root
 * is active and that the stored and current levels agree. Each WayIn row supplies flags and a
 * script; the flags are parsed and stored as the start level before the script runs, so a script
 * can still change the level before a load.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/Console.h"
#include "app/Game.h"
#include "content/Scenes.h"
#include "flow/LevelManager.h"

using namespace platform;

namespace {

// However the level was chosen, the gameplay scene plays that one level and no other, and the
// stored level is the level being played.
struct WayIn {
    // Names both the script in console errors and the generated test, so it must be unique and
    // hold only letters, digits and underscores.
    const char* name;
    std::vector<std::string> flags;
    const char* script;
    int level;
};

class StartLevel : public ::testing::TestWithParam<WayIn> {};

std::vector<int> ActiveRoots(const World& world) {
    std::vector<int> active;
    for (int n = 1; n <= content::kLevelCount; ++n) {
        // A missing root is skipped like an inactive one, and the result is in ascending level
        // order.
        SceneObject* root = world.Find("Level" + std::to_string(n));
        if (root && root->activeInHierarchy()) active.push_back(n);
    }
    return active;
}

TEST_P(StartLevel, plays_exactly_the_chosen_level_and_stores_it) {
    const WayIn& way = GetParam();
    std::string error;
    std::vector<std::string> args{"--headless"};
    args.insert(args.end(), way.flags.begin(), way.flags.end());
    auto options = app::ParseOptions(args, error);
    ASSERT_TRUE(options) << error;

    WorldConfig c;
    c.echoLog = false;
    World world(std::move(c));
    content::RegisterScenes(world);
    content::CreateRunServices(world);
    // No row expects level 1, so a choice that had no effect fails instead of matching by chance.
    world.prefs().SetInt("level", 1);  // what an earlier run left
    app::StoreStartLevel(world, *options);
    std::ostringstream out, err;
    app::Console console(world, 1.0f / 60, out, err);
    std::istringstream script(way.script);
    ASSERT_EQ(console.Run(script, way.name), 0) << err.str();

    EXPECT_EQ(ActiveRoots(world), std::vector<int>{way.level});
    EXPECT_EQ(world.prefs().GetInt("level"), way.level);
    EXPECT_EQ(world.FindComponent<LevelManager>()->curLevel, way.level);
}

// The last row stores 40, above the highest level, and expects it to be brought down to 25, both
// in play and in storage.
INSTANTIATE_TEST_SUITE_P(
    WaysIn, StartLevel,
    ::testing::Values(
        WayIn{"level_flag", {"--level", "3"}, "load GamePlay\nframes 3\n", 3},
        WayIn{"autoplay_flag", {"--autoplay", "4"}, "load GamePlay\nframes 3\n", 4},
        WayIn{"script_before_the_first_load", {}, "pref set level 5\nload GamePlay\nframes 3\n", 5},
        WayIn{"script_between_two_loads",
              {},
              "pref set level 2\nload GamePlay\nframes 3\npref set level 7\nload "
              "GamePlay\nframes 3\n",
              7},
        WayIn{"stored_level_out_of_range", {}, "pref set level 40\nload GamePlay\nframes 3\n", 25}),
    [](const ::testing::TestParamInfo<WayIn>& info) { return std::string(info.param.name); });

}  // namespace
