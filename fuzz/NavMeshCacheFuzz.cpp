// A stored navigation mesh made of any bytes: reading it must never crash or read out of bounds,
// and a mesh it accepts must stand up to what the game does with one (nearest points, paths,
// rays, a crowd walking) without a fault. The checksum would turn away almost every mutation
// before the mesh's own checks, so most inputs go past it: the first byte chooses
//   0: the input is the packed mesh itself;
//   1: the input is a list of patches (a 16-bit offset, four bytes) over a mesh built here in
//      tiles, so that damage lands in a mesh that is otherwise whole;
//   2: the input is a whole cache file, read from disk as the game reads one.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "FuzzChecks.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshCache.h"

using namespace platform;
using namespace platform::nav;

namespace {

constexpr uint64_t kKey = 0x5eed;

// A small house of its own, spread wide enough to be built in tiles: a floor with a block on it
// and a raised landing with a link up, a floor astride the line between two tiles (so they meet
// along an edge), and a floor alone in the far corner. The fourth tile has nothing walkable.
NavGeometry Geometry() {
    NavGeometry g;
    g.AddBox(Mat4(1.0f), Vec3(0, -0.1f, 0), Vec3(6, 0.2f, 6));
    g.AddBox(Mat4(1.0f), Vec3(1, 0.5f, 1), Vec3(1, 1, 1));
    g.AddBox(Mat4(1.0f), Vec3(-2, 0.8f, -2), Vec3(1.5f, 0.2f, 1.5f));
    g.AddBox(Mat4(1.0f), Vec3(15.5f, -0.1f, 0), Vec3(5, 0.2f, 3));
    g.AddBox(Mat4(1.0f), Vec3(31, -0.1f, 31), Vec3(3, 0.2f, 3));
    return g;
}

std::vector<NavLinkInput> Links() {
    NavLinkInput up;
    up.start = Vec3(-0.8f, 0, -2);
    up.end = Vec3(-2, 0.9f, -2);
    return {up};
}

struct Seed {
    NavGeometry geometry = Geometry();
    NavBuildSettings settings;
    std::vector<std::byte> payload;
    std::filesystem::path folder;
    std::unique_ptr<NavMeshCache> cache;
};

// The seed's cache folder goes when the run ends, or every run would leave one behind.
struct RemovedAtExit {
    std::filesystem::path folder;
    ~RemovedAtExit() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

Seed& TheSeed() {
    static Seed seed = [] {
        Seed s;
        std::string error;
        auto mesh = NavMesh::Build(s.geometry, Links(), s.settings, error);
        Require(mesh != nullptr && mesh->tiling().tilesX == 2 && mesh->tiling().tilesZ == 2);
        auto bytes = mesh->tileData();
        s.payload.assign(bytes.begin(), bytes.end());
        s.folder = std::filesystem::temp_directory_path() /
                   ("prankhouse-fuzz-navcache-" + std::to_string(::getpid()));
        std::filesystem::create_directories(s.folder);
        s.cache = std::make_unique<NavMeshCache>(s.folder);
        Require(s.cache->Store(kKey, *mesh, error));
        return s;
    }();
    static const RemovedAtExit removed{seed.folder};
    return seed;
}

// What the game asks of a mesh: points found, paths planned and followed, a crowd stepped.
void Use(const NavMesh& mesh) {
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    Require(query && dtStatusSucceed(query->init(&mesh.detour(), 512)));
    dtQueryFilter filter;
    filter.setIncludeFlags(0xffff);
    const float extents[3] = {2, 4, 2};
    const float from[3] = {-2.5f, 0, 2.5f}, to[3] = {2.5f, 0, -2.5f}, up[3] = {-2, 1, -2};
    dtPolyRef a = 0, b = 0, c = 0;
    float pa[3], pb[3], pc[3];
    query->findNearestPoly(from, extents, &filter, &a, pa);
    query->findNearestPoly(to, extents, &filter, &b, pb);
    query->findNearestPoly(up, extents, &filter, &c, pc);
    dtPolyRef path[64];
    int count = 0;
    if (a && b) {
        query->findPath(a, b, pa, pb, &filter, path, &count, 64);
        float corners[3 * 16];
        int cornerCount = 0;
        if (count > 0) {
            query->findStraightPath(pa, pb, path, count, corners, nullptr, nullptr, &cornerCount,
                                    16);
        }
        float t = 0, normal[3];
        query->raycast(a, pa, pb, &filter, &t, normal, path, &count, 64);
        float height = 0;
        query->getPolyHeight(a, pa, &height);
    }
    dtCrowd* crowd = dtAllocCrowd();
    if (crowd && crowd->init(2, 0.6f, &mesh.detour()) && a) {
        dtCrowdAgentParams params{};
        params.radius = 0.35f;
        params.height = 1.8f;
        params.maxAcceleration = 8;
        params.maxSpeed = 3.5f;
        params.collisionQueryRange = 2;
        params.pathOptimizationRange = 10;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                             DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        int agent = crowd->addAgent(pa, &params);
        if (agent >= 0 && (b || c)) crowd->requestMoveTarget(agent, c ? c : b, c ? pc : pb);
        for (int step = 0; step < 30; ++step) crowd->update(0.1f, nullptr);
        if (agent >= 0) {
            const float* at = crowd->getAgent(agent)->npos;
            Require(std::isfinite(at[0]) && std::isfinite(at[1]) && std::isfinite(at[2]));
        }
    }
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
}

std::vector<std::byte> Patched(const uint8_t* data, size_t size) {
    std::vector<std::byte> bytes = TheSeed().payload;
    for (size_t i = 0; i + 6 <= size; i += 6) {
        size_t at = (size_t(data[i]) | size_t(data[i + 1]) << 8) % bytes.size();
        for (size_t k = 0; k < 4 && at + k < bytes.size(); ++k) {
            bytes[at + k] = std::byte(data[i + 2 + k]);
        }
    }
    return bytes;
}

}  // namespace

// A corpus that has nothing yet starts from the mesh built here, in each of the three forms.
void WriteSeeds(const std::filesystem::path& corpus) {
    std::error_code ec;
    if (!std::filesystem::is_directory(corpus, ec) || !std::filesystem::is_empty(corpus, ec))
        return;
    const Seed& seed = TheSeed();
    auto write = [&](const char* name, char mode, const void* bytes, size_t size) {
        std::ofstream out(corpus / name, std::ios::binary);
        out.put(mode);
        out.write(static_cast<const char*>(bytes), std::streamsize(size));
    };
    write("seed-mesh", 0, seed.payload.data(), seed.payload.size());
    const uint8_t patch[6] = {100, 0, 0, 0, 0xc0, 0x7f};  // a NaN over the first corner
    write("seed-patch", 1, patch, sizeof patch);
    std::ifstream stored(seed.cache->FileFor(kKey), std::ios::binary);
    std::string file((std::istreambuf_iterator<char>(stored)), {});
    write("seed-file", 2, file.data(), file.size());
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    TheSeed();
    for (int i = 1; i < *argc; ++i) {
        if ((*argv)[i][0] != '-') {
            WriteSeeds((*argv)[i]);
            break;
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Seed& seed = TheSeed();
    const NavBounds within = seed.geometry.bounds();
    std::string error;
    std::unique_ptr<NavMesh> mesh;
    switch (data[0] % 3) {
        case 0: {
            std::vector<std::byte> bytes(size - 1);
            if (size > 1) std::memcpy(bytes.data(), data + 1, size - 1);
            mesh = NavMesh::FromTileData(bytes, seed.settings, within, error);
            break;
        }
        case 1:
            mesh = NavMesh::FromTileData(Patched(data + 1, size - 1), seed.settings, within, error);
            break;
        case 2: {
            std::ofstream(seed.cache->FileFor(kKey), std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
            NavMeshCache::Lookup found = seed.cache->Load(kKey, seed.settings, within);
            Require(found.outcome != NavMeshCache::Outcome::Missing);
            Require((found.outcome == NavMeshCache::Outcome::Loaded) == (found.mesh != nullptr));
            mesh = std::move(found.mesh);
            break;
        }
    }
    Require(mesh != nullptr || !error.empty() || data[0] % 3 == 2);
    if (mesh) Use(*mesh);
    return 0;
}
