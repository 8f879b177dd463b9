#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Console.h"
#include "content/Scenes.h"
#include "support/GamePlayWorld.h"

using namespace platform;

namespace {

// Folds every object's name, activity and pose and every stored value into one number.
uint64_t StateHash(const World& world) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t n) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    for (auto& o : world.objects()) {
        mix(o->name().data(), o->name().size());
        bool active = o->activeInHierarchy();
        mix(&active, sizeof active);
        Vec3 p = o->position();
        Quat q = o->rotation();
        mix(&p, sizeof p);
        mix(&q, sizeof q);
    }
    for (auto& [key, value] : const_cast<World&>(world).prefs().values()) {
        mix(key.data(), key.size());
        mix(&value, sizeof value);
    }
    return h;
}

uint64_t PlayAndHash(const std::string& script) {
    WorldConfig c;
    c.echoLog = false;
    c.seed = 42;
    c.network = NetworkMode::On;
    testsupport::WithEnglishTables(c);  // the hint panel's steps are words of the tables
    World world(std::move(c));
    content::RegisterScenes(world);
    content::CreateRunServices(world);
    std::ostringstream out, err;
    app::Console console(world, 1.0f / 60, out, err);
    std::istringstream in(script);
    EXPECT_EQ(console.Run(in, "determinism"), 0) << err.str();
    return StateHash(world);
}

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
        ASSERT_FALSE(script.empty());
        EXPECT_EQ(PlayAndHash(script), PlayAndHash(script));
    }
}
