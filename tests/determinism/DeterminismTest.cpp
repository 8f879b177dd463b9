#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "app/Console.h"
#include "content/Scenes.h"
#include "support/GamePlayWorld.h"

using namespace platform;

namespace {

// Folds every object's name, activity and pose and every stored value into one number. The
// objects count in any order: a run that has played other scenes before keeps the objects that
// outlive scenes elsewhere in its list, and where an object is listed is no part of the state.
uint64_t StateHash(const World& world) {
    auto fnv = [](uint64_t h, const void* data, size_t n) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
        return h;
    };
    constexpr uint64_t kStart = 1469598103934665603ull;
    uint64_t objects = 0;
    for (auto& o : world.objects()) {
        uint64_t h = fnv(kStart, o->name().data(), o->name().size());
        bool active = o->activeInHierarchy();
        Vec3 p = o->position();
        Quat q = o->rotation();
        h = fnv(h, &active, sizeof active);
        h = fnv(h, &p, sizeof p);
        h = fnv(h, &q, sizeof q);
        objects += h;
    }
    uint64_t h = fnv(kStart, &objects, sizeof objects);
    for (auto& [key, value] : const_cast<World&>(world).prefs().values()) {
        h = fnv(h, key.data(), key.size());
        h = fnv(h, &value, sizeof value);
    }
    return h;
}

WorldConfig Config() {
    WorldConfig c;
    c.echoLog = false;
    c.seed = 1;  // the seed the walkthroughs are written for, as their own tests run them
    c.network = NetworkMode::On;
    testsupport::WithEnglishTables(c);  // the hint panel's steps are words of the tables
    return c;
}

// Plays `script` on `world` as it stands and hashes what it ends in.
uint64_t PlayOnAndHash(World& world, const std::string& script) {
    std::ostringstream out, err;
    app::Console console(world, 1.0f / 60, out, err);
    std::istringstream in(script);
    EXPECT_EQ(console.Run(in, "determinism"), 0) << err.str();
    return StateHash(world);
}

uint64_t PlayAndHash(const std::string& script) {
    World world(Config());
    content::RegisterScenes(world);
    content::CreateRunServices(world);
    return PlayOnAndHash(world, script);
}

// A file that cannot be opened gives an empty string, which the caller refuses.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// Every walkthrough, each played twice in fresh runs with the same seed.
TEST(Determinism, every_walkthrough_with_the_same_seed_ends_in_the_same_state) {
    std::filesystem::path dir = PRANKHOUSE_SOURCE_DIR "/walkthroughs";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".txt") continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::string script = ReadFile(entry.path().string());
        // Two runs of an empty script would agree without testing anything.
        ASSERT_FALSE(script.empty());
        EXPECT_EQ(PlayAndHash(script), PlayAndHash(script));
    }
}

// What a level ends in does not hang on what was played before it in the same run: the levels'
// walkthroughs played one after another in one world, as the whole game's autoplay plays them,
// each end as they do played alone.
TEST(Determinism, each_level_played_after_the_ones_before_it_ends_as_it_does_alone) {
    std::vector<std::pair<std::string, std::string>> levels;  // name, walkthrough
    for (int level = 1; level <= content::kLevelCount; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "level%02d.txt", level);
        std::string script = ReadFile(PRANKHOUSE_SOURCE_DIR "/walkthroughs/" + std::string(name));
        ASSERT_FALSE(script.empty()) << name;
        levels.emplace_back(name, script);
    }
    // One world at a time: the game's components publish themselves for the world that is live.
    std::vector<uint64_t> alone;
    for (const auto& [name, script] : levels) alone.push_back(PlayAndHash(script));
    World campaign(Config());
    content::RegisterScenes(campaign);
    content::CreateRunServices(campaign);
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i].first);
        EXPECT_EQ(PlayOnAndHash(campaign, levels[i].second), alone[i]);
    }
}
