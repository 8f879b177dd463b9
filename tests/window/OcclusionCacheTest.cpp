/*
 * Checks that a baked house is kept on disk between runs of the game, and that a changed house, a
 * spoiled file or an unwritable folder leads to a new bake, not to wrong shading. Start plays one
 * run: it builds a small room in a fresh world, bakes it with a fresh OcclusionBake and returns
 * copies of the meshes, counters and log, so what one run passes to the next goes through the
 * folder. The last two tests drive the bake and the cache directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "OcclusionSolids.h"
#include "platform/CacheFile.h"
#include "platform/Physics.h"
#include "platform/window/OcclusionBake.h"
#include "platform/window/OcclusionCache.h"
#include "support/GamePlayWorld.h"

using namespace platform;
using namespace platform::window;
using occlusiontest::Solid;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held, and closes it by the end of the statement so that the next run
// reads it whole. The folder must exist already, as opening a stream does not make one.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A room's floor with a wall along its far side and a cupboard standing on it; `change` makes
// another house of it.
using Change = std::function<void(World&)>;
void BuildRoom(World& world, const Change& change) {
    Solid(world, "Floor", Vec3(0, -0.1f, 0), Vec3(6, 0.2f, 6));
    Solid(world, "Wall", Vec3(0, 1.3f, -2.9f), Vec3(6, 2.6f, 0.2f));
    Solid(world, "Cupboard", Vec3(1.5f, 0.5f, 1), Vec3(1, 1, 0.6f));
    if (change) change(world);
}

// Compares exactly, with no tolerance: what comes back from disk must equal what was baked. A NaN
// in either mesh makes them differ, since it equals nothing, not even itself.
bool SameMesh(const Mesh& a, const Mesh& b) {
    return a.positions == b.positions && a.normals == b.normals && a.indices == b.indices &&
           a.occlusion == b.occlusion;
}

bool Mentions(const std::vector<std::string>& log, const std::string& text) {
    for (const auto& line : log) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

// A cache folder of the test's own, and runs of the game that use it: each run is a fresh world
// and a fresh renderer's bake, as a new start of the game would be.
struct occlusion_cache : ::testing::Test {
    fs::path dir;

    void SetUp() override {
        // The process number keeps test programs running side by side apart, and the test's name
        // keeps the tests of one program apart. The folder is still cleared first, as a crashed
        // run leaves its files behind.
        dir = fs::temp_directory_path() /
              ("prankhouse-occlusion-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    struct Run {
        int bakes = 0;
        int diskHits = 0;
        std::vector<Mesh> meshes;  // as the renderers were given them, in the house's order
        std::vector<std::string> log;
    };
    // The bake object is new each time and remembers no earlier house, so a run that reports no
    // bakes must have taken its meshes from the folder. The counters count houses, not boxes: the
    // first start shades three boxes and reports one bake. The results are copied out because the
    // world is destroyed on return.
    Run Start(const Change& change = {}) {
        WorldConfig c = testsupport::QuietWorld();
        c.cacheDir = dir;
        World world(std::move(c));
        BuildRoom(world, change);
        OcclusionBake bake;
        bake.Apply(world);
        Run r;
        r.bakes = bake.bakeCount();
        r.diskHits = bake.diskHits();
        for (const auto& o : world.objects()) {
            const auto* look = o->GetComponent<MeshRenderer>();
            if (look && look->baked) r.meshes.push_back(*look->baked);
        }
        r.log = world.log().Lines();
        return r;
    }
    // Lists whatever lies in the folder, temporary files included, in no set order, so front()
    // names a known file only when there is exactly one. It throws if the folder does not exist.
    std::vector<fs::path> StoredFiles() const {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
        return files;
    }
};

bool SameMeshes(const std::vector<Mesh>& a, const std::vector<Mesh>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!SameMesh(a[i], b[i])) return false;
    }
    return true;
}

}  // namespace

TEST_F(occlusion_cache, a_house_baked_once_is_read_back_at_the_next_start_with_the_same_openness) {
    Run first = Start();
    EXPECT_EQ(first.bakes, 1);
    EXPECT_EQ(first.diskHits, 0);
    ASSERT_EQ(first.meshes.size(), 3u);
    ASSERT_EQ(StoredFiles().size(), 1u);
    Run second = Start();
    EXPECT_EQ(second.bakes, 0);
    EXPECT_EQ(second.diskHits, 1);
    EXPECT_TRUE(SameMeshes(second.meshes, first.meshes));
    EXPECT_TRUE(second.log.empty()) << second.log.front();
}

// Each change is run against a folder that already holds the unchanged room, whose file must not
// be taken for it. Two files afterwards, and a disk hit for each house, show that neither
// overwrote the other.
TEST_F(occlusion_cache, a_changed_house_is_baked_again_and_keeps_a_file_of_its_own) {
    struct Case {
        const char* name;
        Change change;
    } cases[] = {
        {"a box moved",  // against the wall
         [](World& w) { w.Find("Cupboard")->SetPosition(Vec3(1.5f, 0.5f, -2.45f)); }},
        {"a box resized", [](World& w) { w.Find("Cupboard")->SetLocalScale(Vec3(1, 1.2f, 0.6f)); }},
        {"a box added",
         [](World& w) { Solid(w, "Chest", Vec3(-2, 0.25f, -2.5f), Vec3(1, 0.5f, 0.5f)); }},
        // Still a solid, but no longer one that darkens: a box turned into a trigger.
        {"a box no longer solid",
         [](World& w) { w.Find("Cupboard")->GetComponent<BoxCollider>()->isTrigger = true; }},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir);
        const Run original = Start();
        const Run changed = Start(c.change);
        EXPECT_EQ(changed.bakes, 1) << c.name;
        EXPECT_EQ(changed.diskHits, 0) << c.name;
        // Guards the case itself: if the change left the openness as it was, shading from the
        // wrong file could not be told from a right one.
        EXPECT_FALSE(SameMeshes(changed.meshes, original.meshes)) << c.name;
        EXPECT_EQ(StoredFiles().size(), 2u) << c.name;
        EXPECT_EQ(Start(c.change).diskHits, 1) << c.name;
        const Run again = Start();
        EXPECT_EQ(again.diskHits, 1) << c.name << ": the first house lost its file";
        EXPECT_TRUE(SameMeshes(again.meshes, original.meshes)) << c.name;
    }
}

// Each case bakes the room, spoils its one file and runs twice more. The first of those runs must
// refuse the file, log why and bake afresh; the second must find a good file in its place.
TEST_F(occlusion_cache, a_damaged_or_foreign_file_is_baked_again_and_replaced) {
    // A 48-byte header of ours (magic, format, bake version, layout, key, payload size and
    // checksum), then the count of meshes and, for each, its vertex and index counts, positions,
    // normals, openness and indices.
    constexpr size_t kHeader = 48, kFormat = 8, kBake = 12, kKey = 24, kPayloadSize = 32,
                     kPayloadHash = 40;
    // The mesh count takes the 4 bytes at 48, the first mesh's vertex and index counts the 8 bytes
    // at 52, so its positions start at 60.
    constexpr size_t kCount = kHeader, kFirstMesh = kHeader + 4, kFirstPosition = kFirstMesh + 8;
    auto Vertices = [](const std::string& b) {
        uint32_t n = 0;
        std::memcpy(&n, &b[kFirstMesh], sizeof n);
        return static_cast<size_t>(n);
    };
    // Positions and normals are three 4-byte floats each, 24 bytes a vertex: with 100 vertices the
    // first openness would be at 60 + 2400 = 2460.
    auto FirstOpenness = [&](const std::string& b) { return kFirstPosition + 24 * Vertices(b); };
    auto PutFloat = [](std::string& b, size_t at, float value) {
        std::memcpy(&b[at], &value, sizeof value);
    };
    // Damage that passes the checksum, as a file made by hand would: the digest is made again.
    auto rehash = [](std::string& b) {
        // Size and digest cover only what follows the header, so the cases that change a header
        // field need no rehash. The file must still hold its 48 header bytes, or this unsigned
        // subtraction would wrap round.
        const uint64_t size = b.size() - kHeader;
        const uint64_t h = DigestBytes(b.data() + kHeader, size);
        std::memcpy(&b[kPayloadSize], &size, sizeof size);
        std::memcpy(&b[kPayloadHash], &h, sizeof h);
    };
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        const char* problem;
    } cases[] = {
        {"cut short", [](std::string& b) { b.resize(b.size() / 2); }, "length"},
        {"empty", [](std::string& b) { b.clear(); }, "shorter than its header"},
        {"a byte flipped", [](std::string& b) { b[b.size() / 2] ^= 0x10; }, "checksum"},
        {"not ours", [](std::string& b) { b.replace(0, 8, "GIF89a!!"); }, "not an occlusion"},
        {"another format", [](std::string& b) { b[kFormat] = 9; }, "another version"},
        {"another version of the bake", [](std::string& b) { b[kBake] = 9; }, "another version"},
        {"another key", [](std::string& b) { b[kKey] ^= 1; }, "another house"},
        // Right checksums on numbers no bake gives.
        {"meshes for another house",
         [&](std::string& b) {
             // The room has three boxes, so five meshes cannot be its own. This is the count's
             // lowest byte on a little-endian machine, which turns 3 into 5.
             b[kCount] = 5;
             rehash(b);
         },
         "another house"},
        {"a count that runs past the end",
         [&](std::string& b) {
             // The highest byte of the vertex count, again little-endian: the count becomes at
             // least 0x7f000000, over two thousand million vertices, far more than the file has
             // bytes for.
             b[kFirstMesh + 3] = 0x7f;
             rehash(b);
         },
         "runs past the end"},
        {"a corner that is not a number",
         [&](std::string& b) {
             // Every ordering comparison with a NaN is false, so a check that asked only whether a
             // corner is too low or too high would let this one through.
             PutFloat(b, kFirstPosition, std::numeric_limits<float>::quiet_NaN());
             rehash(b);
         },
         "corner outside its cube"},
        {"a normal of no length",
         [&](std::string& b) {
             for (int k = 0; k < 3; ++k) PutFloat(b, kFirstPosition + 12 * Vertices(b) + 4 * k, 0);
             rehash(b);
         },
         "not a direction"},
        {"an openness past 1",
         [&](std::string& b) {
             PutFloat(b, FirstOpenness(b), 2);
             rehash(b);
         },
         "openness outside 0 to 1"},
        {"an openness that is not a number",
         [&](std::string& b) {
             PutFloat(b, FirstOpenness(b), std::numeric_limits<float>::quiet_NaN());
             rehash(b);
         },
         "openness outside 0 to 1"},
        {"a triangle corner past the vertices",
         [&](std::string& b) {
             // Reads as 0x7fffffff in little-endian order. The text has no zero byte in it, so all
             // four bytes are taken and the file keeps its length.
             b.replace(b.size() - 4, 4, "\xff\xff\xff\x7f");  // the last mesh's last index
             rehash(b);
         },
         "names a corner it does not have"},
        {"more after the last mesh",
         [&](std::string& b) {
             // After the rehash the header agrees with the longer payload, so the eight extra
             // bytes show only once the last mesh has been read.
             b += "trailing";
             rehash(b);
         },
         "more after its last mesh"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir);
        const Run fresh = Start();
        ASSERT_EQ(StoredFiles().size(), 1u) << c.name;
        const fs::path file = StoredFiles().front();
        std::string bytes = ReadBytes(file);
        c.damage(bytes);
        WriteBytes(file, bytes);
        const Run damaged = Start();
        EXPECT_EQ(damaged.bakes, 1) << c.name;
        EXPECT_EQ(damaged.diskHits, 0) << c.name;
        EXPECT_TRUE(SameMeshes(damaged.meshes, fresh.meshes)) << c.name << ": shaded from the file";
        EXPECT_TRUE(Mentions(damaged.log, c.problem))
            << c.name << ": " << (damaged.log.empty() ? "nothing logged" : damaged.log.front());
        const Run after = Start();
        EXPECT_EQ(after.diskHits, 1) << c.name << ": the file was not replaced";
        EXPECT_TRUE(after.log.empty()) << c.name;
    }
}

TEST_F(occlusion_cache, a_folder_that_cannot_be_written_is_reported_once_and_the_house_is_baked) {
    fs::create_directories(dir);
    WriteBytes(dir / "file", "not a folder");
    WorldConfig c = testsupport::QuietWorld();
    c.cacheDir = dir / "file" / "cache";  // under a file: nothing can be made there, even by root
    World world(std::move(c));
    BuildRoom(world, {});
    OcclusionBake bake;
    EXPECT_EQ(bake.Apply(world), 3);
    // Another house in the same run: baked too, and the folder not reported again.
    world.Find("Cupboard")->SetPosition(Vec3(-1.5f, 0.5f, 1));
    EXPECT_EQ(bake.Apply(world), 3);
    // The moved cupboard makes it another house, so the first bake cannot be used again. That
    // gives a second failed write, without which a single report would prove nothing.
    EXPECT_EQ(bake.bakeCount(), 2);
    EXPECT_TRUE(world.Find("Floor")->GetComponent<MeshRenderer>()->baked);
    int reports = 0;
    for (const auto& line : world.log().Lines())
        reports += line.find("cannot write") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(occlusion_cache, old_houses_and_abandoned_temporary_files_are_cleared_away) {
    const OcclusionCache cache(dir, OcclusionBake::kVersion);
    const OcclusionCache::Meshes house = {std::make_shared<const Mesh>(BakeCube(Mat4(1), {}))};
    std::string error;
    // The first store makes the folder that the files written by hand below need. It comes before
    // them, so clearing the abandoned one is left to the stores in the loop.
    ASSERT_TRUE(cache.Store(1, house, error)) << error;
    // A temporary of a writer that has gone, and one of a writer still running (the first
    // process of the system never ends).
    const fs::path abandoned = cache.FileFor(1).string() + ".tmp-2147483600";
    const fs::path inProgress = cache.FileFor(2).string() + ".tmp-1";
    WriteBytes(abandoned, "half");
    WriteBytes(inProgress, "half");
    // The navigation meshes share the folder and are not this cache's to clear.
    const fs::path navigation = dir / "navmesh-0000000000000001.bin";
    WriteBytes(navigation, "a mesh");
    const int stores = OcclusionCache::kKeptFiles + 3;
    for (int key = 2; key <= stores; ++key) ASSERT_TRUE(cache.Store(key, house, error)) << error;
    int houses = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // Both conditions are needed: the navigation mesh ends in .bin too, and a temporary file
        // begins like a house's file but ends in its writer's process number.
        houses += name.rfind("occlusion-", 0) == 0 && e.path().extension() == ".bin";
    }
    EXPECT_EQ(houses, OcclusionCache::kKeptFiles);
    EXPECT_TRUE(fs::exists(cache.FileFor(stores)));
    EXPECT_EQ(cache.Load(stores, 1).outcome, OcclusionCache::Outcome::Loaded);
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(inProgress)) << "another game may still be writing it";
    EXPECT_TRUE(fs::exists(navigation));
}
