#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

#include "HouseFixture.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshCache.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using nav::NavMeshCache;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

nav::NavGeometry Floor() {
    nav::NavGeometry g;
    g.AddBox(Mat4(1.0f), Vec3(0, -0.1f, 0), Vec3(8, 0.2f, 8));
    return g;
}

// A cache folder of the test's own, and runs of the game that use it: each run is a fresh world,
// as a new start of the game would be.
struct nav_cache : ::testing::Test {
    fs::path dir;

    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("prankhouse-navcache-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a killed process with the same id may have left. The folder is not made
        // here, so the cache has to create it.
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    struct Run {
        int builds = 0;
        int diskHits = 0;
        std::vector<Vec3> path;
        std::vector<std::string> log;
    };
    // The world dies on return, so the Run carries copies of all that the tests look at.
    Run Start(const char* scene = "House") {
        WorldConfig c;
        c.echoLog = false;
        c.cacheDir = dir;
        World w(std::move(c));
        w.RegisterScene("House", navtest::BuildHouse);
        w.RegisterScene("FurnishedHouse", navtest::BuildFurnishedHouse);
        NavigationSystem& nav = w.System<NavigationSystem>();
        w.LoadSceneNow(scene);
        Run r;
        r.builds = nav.buildCount();
        r.diskHits = nav.diskHits();
        nav.CalculatePath({-5, 0, 3}, {20, 3, 0}, r.path);
        r.log = w.log().Lines();
        return r;
    }
    // The one stored mesh file.
    fs::path StoredFile() {
        // Iteration order is unspecified, so with several meshes any one may be returned. A
        // temporary name ending in .bin.tmp-Ab12Cd has the extension .tmp-Ab12Cd and is skipped. A
        // missing folder throws.
        for (auto& e : fs::directory_iterator(dir)) {
            if (e.path().extension() == ".bin") return e.path();
        }
        return {};
    }
};

bool Mentions(const std::vector<std::string>& log, const std::string& text) {
    for (auto& line : log) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

TEST_F(nav_cache, a_mesh_built_once_is_read_back_at_the_next_start_and_walks_the_same_paths) {
    Run first = Start();
    EXPECT_EQ(first.builds, 1);
    EXPECT_EQ(first.diskHits, 0);
    ASSERT_FALSE(first.path.empty());
    ASSERT_FALSE(StoredFile().empty());
    Run second = Start();
    EXPECT_EQ(second.builds, 0);
    EXPECT_EQ(second.diskHits, 1);
    EXPECT_EQ(second.path, first.path);
    // front() is evaluated only when the check fails, which means there is a line to show.
    EXPECT_TRUE(second.log.empty()) << second.log.front();
    // Other geometry has a file of its own.
    EXPECT_EQ(Start("FurnishedHouse").builds, 1);
    EXPECT_EQ(Start().diskHits, 1);
}

TEST_F(nav_cache, a_damaged_or_foreign_file_is_built_again_and_replaced) {
    // Offsets in the file: a 48-byte header of ours, then the library's mesh header.
    constexpr size_t kHeader = 48, kFormat = 8, kKey = 24, kPayloadHash = 40;
    // Then the tiling (32 bytes) and the first tile's size; the first tile begins with the
    // library's mesh header.
    constexpr size_t kMesh = kHeader + 32 + 4;
    constexpr size_t kVertCount = kMesh + 7 * 4;
    // The mesh header's floats follow its fifteen counts; the vertices follow the header.
    constexpr size_t kWalkerRadius = kMesh + 64, kBoxMin = kMesh + 72;
    constexpr size_t kFirstVertex = kMesh + 100;
    auto PutFloat = [](std::string& b, size_t at, float value) {
        std::memcpy(&b[at], &value, sizeof value);
    };
    // The mesh header's counts, and where the detail records begin: after the corners (12 bytes
    // each), the polygons (32) and the links (12).
    auto Count = [](const std::string& b, int index) {
        int32_t n = 0;
        std::memcpy(&n, &b[kMesh + 4 * index], sizeof n);
        return static_cast<size_t>(n);
    };
    auto PolygonAt = [&](const std::string& b, size_t p) {
        return kFirstVertex + 12 * Count(b, 7) + 32 * p;
    };
    auto DetailsAt = [&](const std::string& b) {
        return kFirstVertex + 12 * Count(b, 7) + 32 * Count(b, 6) + 12 * Count(b, 8);
    };
    // Damage that passes the checksum, as a file made by hand would: the digest is made again.
    auto rehash = [](std::string& b) {
        uint64_t h = nav::HashBytes(b.data() + kHeader, b.size() - kHeader);
        std::memcpy(&b[kPayloadHash], &h, sizeof h);
    };
    // Where each tile's bytes begin and how many there are: the tiling's count, then for each
    // tile its size and its bytes.
    struct TileSpan {
        size_t at, size;
    };
    auto Tiles = [](const std::string& b) {
        int32_t count = 0;
        std::memcpy(&count, &b[kHeader + 28], sizeof count);
        std::vector<TileSpan> tiles;
        for (size_t at = kHeader + 32; tiles.size() < static_cast<size_t>(count);) {
            uint32_t size = 0;
            std::memcpy(&size, &b[at], sizeof size);
            tiles.push_back({at + 4, size});
            at += 4 + size;
        }
        return tiles;
    };
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        const char* problem;
    } cases[] = {
        {"cut short", [](std::string& b) { b.resize(b.size() / 2); }, "length"},
        {"empty", [](std::string& b) { b.clear(); }, "shorter than its header"},
        {"a byte flipped", [](std::string& b) { b[b.size() / 2] ^= 0x10; }, "checksum"},
        {"not ours", [](std::string& b) { b.replace(0, 8, "GIF89a!!"); }, "not a navigation"},
        {"another version", [](std::string& b) { b[kFormat] = 9; }, "another version"},
        {"another key", [](std::string& b) { b[kKey] ^= 1; }, "other geometry"},
        // The tiles: where each lies, and how they make a grid.
        {"a tile that says it lies elsewhere",
         [&](std::string& b) {
             b[kMesh + 8] = 3;  // its column in the grid
             rehash(b);
         },
         "a tile does not lie where its place in the grid says"},
        {"a grid of tiles of no width",
         [&](std::string& b) {
             PutFloat(b, kHeader + 12, 0);
             rehash(b);
         },
         "not a grid of a few tiles inside the house"},
        {"more after the last tile",
         [&](std::string& b) {
             b += "trailing";
             uint64_t size = b.size() - kHeader;
             std::memcpy(&b[32], &size, sizeof size);
             rehash(b);
         },
         "more after its last tile"},
        // Every tile is checked, not only the first.
        {"a corner of the last tile that is not a number",
         [&](std::string& b) {
             const std::vector<TileSpan> tiles = Tiles(b);
             ASSERT_GE(tiles.size(), 2u);
             PutFloat(b, tiles.back().at + 100, std::numeric_limits<float>::quiet_NaN());
             rehash(b);
         },
         "corner 0 is not a number inside the mesh's box"},
        {"the first tile stored twice",
         [&](std::string& b) {
             const std::vector<TileSpan> tiles = Tiles(b);
             ASSERT_GE(tiles.size(), 2u);
             const std::string first = b.substr(tiles[0].at - 4, tiles[0].size + 4);
             b.replace(tiles[1].at - 4, tiles[1].size + 4, first);
             uint64_t size = b.size() - kHeader;
             std::memcpy(&b[32], &size, sizeof size);
             rehash(b);
         },
         "two tiles lie in one place"},
        {"counts that do not fit",
         [&](std::string& b) {
             b[kVertCount + 2] = 0x7f;
             rehash(b);
         },
         "no usable mesh"},
        // Numbers with a right checksum that no build makes: the crowd's arithmetic took them.
        {"a corner that is not a number",
         [&](std::string& b) {
             PutFloat(b, kFirstVertex, std::numeric_limits<float>::quiet_NaN());
             rehash(b);
         },
         "corner 0 is not a number inside the mesh's box"},
        {"a corner a kilometre away",
         [&](std::string& b) {
             PutFloat(b, kFirstVertex + 4, 1000);
             rehash(b);
         },
         "corner 0 is not a number inside the mesh's box"},
        {"a box that is not in the house",
         [&](std::string& b) {
             PutFloat(b, kBoxMin, -std::numeric_limits<float>::infinity());
             rehash(b);
         },
         "the mesh's box is not a box inside the house"},
        {"a walker of no size",
         [&](std::string& b) {
             PutFloat(b, kWalkerRadius, std::numeric_limits<float>::quiet_NaN());
             rehash(b);
         },
         "walker or grid is not the one it was built for"},
        {"a polygon without detail triangles",
         [&](std::string& b) {
             b[DetailsAt(b) + 9] = 0;  // the first record: two offsets, two counts
             rehash(b);
         },
         "no usable mesh"},
        // A walk across the mesh goes round in circles where these do not hold.
        {"neighbours that disagree on their edge",
         [&](std::string& b) {
             for (size_t p = 0; p < Count(b, 14); ++p) {
                 const size_t neis = PolygonAt(b, p) + 16;
                 for (size_t k = 0; k < 6; ++k) {
                     uint16_t nei = 0;
                     std::memcpy(&nei, &b[neis + 2 * k], sizeof nei);
                     if (nei == 0 || nei & 0x8000) continue;
                     nei = static_cast<uint16_t>(nei % Count(b, 14) + 1);  // another polygon
                     std::memcpy(&b[neis + 2 * k], &nei, sizeof nei);
                     rehash(b);
                     return;
                 }
             }
         },
         "and a neighbour disagree on their edge"},
        {"a polygon with a dent",
         [&](std::string& b) {
             for (size_t p = 0; p < Count(b, 14); ++p) {
                 const size_t poly = PolygonAt(b, p);
                 const size_t corners = static_cast<unsigned char>(b[poly + 30]);
                 if (corners < 4) continue;
                 // Its second corner pulled in to the middle of the other three.
                 uint16_t v[4];
                 std::memcpy(v, &b[poly + 4], sizeof v);
                 float middle[3] = {0, 0, 0};
                 for (int c : {0, 2, 3}) {
                     for (int k = 0; k < 3; ++k) {
                         float x = 0;
                         std::memcpy(&x, &b[kFirstVertex + 12 * v[c] + 4 * k], sizeof x);
                         middle[k] += x / 3;
                     }
                 }
                 std::memcpy(&b[kFirstVertex + 12 * v[1]], middle, sizeof middle);
                 rehash(b);
                 return;
             }
         },
         "is not convex"},
        {"a bounding tree that would step backwards",
         [&](std::string& b) {
             // After the detail records (12 bytes), corners (12) and triangles (4), the tree's
             // first node: two corners of three 16-bit numbers, then its index or skip.
             const size_t nodes =
                 DetailsAt(b) + 12 * Count(b, 9) + 12 * Count(b, 10) + 4 * Count(b, 11);
             const int32_t backwards = std::numeric_limits<int32_t>::min();
             std::memcpy(&b[nodes + 12], &backwards, sizeof backwards);
             rehash(b);
         },
         "the bounding tree points outside the mesh"},
        {"a polygon corner past the vertices",
         [&](std::string& b) {
             int32_t verts = 0;
             std::memcpy(&verts, &b[kVertCount], sizeof verts);
             // The first polygon follows the 100-byte mesh header and the vertices; its corner
             // indexes come after its first link.
             const size_t corner = kMesh + 100 + static_cast<size_t>(verts) * 12 + 4;
             b[corner] = b[corner + 1] = char(0xff);
             rehash(b);
         },
         "no usable mesh"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir);
        Start();
        const fs::path file = StoredFile();
        std::string bytes = ReadBytes(file);
        c.damage(bytes);
        WriteBytes(file, bytes);
        Run damaged = Start();
        EXPECT_EQ(damaged.builds, 1) << c.name;
        EXPECT_EQ(damaged.diskHits, 0) << c.name;
        EXPECT_FALSE(damaged.path.empty()) << c.name;
        EXPECT_TRUE(Mentions(damaged.log, c.problem))
            << c.name << ": " << (damaged.log.empty() ? "nothing logged" : damaged.log.front());
        EXPECT_EQ(Start().diskHits, 1) << c.name << ": the file was not replaced";
    }
}

TEST_F(nav_cache, something_other_than_a_file_in_its_place_is_passed_over_without_waiting) {
    Start();
    const fs::path file = StoredFile();
    fs::remove(file);
    // A pipe would hold up a reader that waited for a writer.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    Run run = Start();
    EXPECT_EQ(run.builds, 1);
    EXPECT_TRUE(Mentions(run.log, "not a regular file"));
    EXPECT_EQ(Start().diskHits, 1) << "the pipe was replaced by a mesh file";
}

TEST_F(nav_cache, a_folder_that_cannot_be_written_costs_only_the_build) {
    fs::create_directories(dir);
    WriteBytes(dir / "file", "not a folder");
    dir = dir / "file" / "cache";  // under a file: nothing can be made there, even by root
    Run run = Start();
    EXPECT_EQ(run.builds, 1);
    EXPECT_FALSE(run.path.empty());
    EXPECT_TRUE(Mentions(run.log, "cannot write"));
    EXPECT_EQ(Start().builds, 1);
    // Two levels up is the test's own folder again, which TearDown then deletes. The checks above
    // do not end the test when they fail, so this line is still reached.
    dir = dir.parent_path().parent_path();
}

TEST_F(nav_cache, games_starting_together_never_read_a_half_written_file) {
    std::string error;
    auto mesh = nav::NavMesh::Build(Floor(), {}, {}, error);
    ASSERT_NE(mesh, nullptr) << error;
    const NavMeshCache cache(dir);
    ASSERT_TRUE(cache.Store(7, *mesh, error)) << error;
    std::atomic<int> damaged{0}, loaded{0};
    auto writer = [&] {
        std::string e;
        for (int i = 0; i < 200; ++i) cache.Store(7, *mesh, e);
    };
    auto reader = [&] {
        for (int i = 0; i < 200; ++i) {
            auto found = cache.Load(7, {}, Floor().bounds());
            if (found.outcome == NavMeshCache::Outcome::Damaged) ++damaged;
            if (found.outcome == NavMeshCache::Outcome::Loaded) ++loaded;
        }
    };
    std::thread threads[] = {std::thread(writer), std::thread(writer), std::thread(reader),
                             std::thread(reader)};
    for (auto& t : threads) t.join();
    EXPECT_EQ(damaged, 0);
    EXPECT_EQ(loaded, 400);
    size_t files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 1u) << "no temporary file is left behind";
}

TEST_F(nav_cache, old_meshes_and_abandoned_temporary_files_are_cleared_away) {
    std::string error;
    auto mesh = nav::NavMesh::Build(Floor(), {}, {}, error);
    ASSERT_NE(mesh, nullptr) << error;
    const NavMeshCache cache(dir);
    ASSERT_TRUE(cache.Store(1, *mesh, error)) << error;
    const fs::path abandoned = dir / "navmesh-0000000000000001.bin.tmp-Ab12Cd";
    const fs::path inProgress = dir / "navmesh-0000000000000002.bin.tmp-Ef34Gh";
    WriteBytes(abandoned, "half");
    WriteBytes(inProgress, "half");
    using namespace std::chrono;
    // The file clock has its own epoch, so the calendar date is converted. Age is what sets this
    // file apart from inProgress, which was written just now.
    fs::last_write_time(abandoned, file_clock::from_sys(sys_seconds(sys_days{year{2001} / 1 / 1})));
    // Three more than are kept, so the cache has to delete some. Key 1 is already stored, which is
    // why the loop starts at 2.
    const int stores = NavMeshCache::kKeptFiles + 3;
    for (int key = 2; key <= stores; ++key) ASSERT_TRUE(cache.Store(key, *mesh, error)) << error;
    int meshes = 0;
    for (auto& e : fs::directory_iterator(dir)) meshes += e.path().extension() == ".bin";
    EXPECT_EQ(meshes, NavMeshCache::kKeptFiles);
    EXPECT_TRUE(fs::exists(cache.FileFor(stores)));
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(inProgress)) << "another game may still be writing it";
}
