// A stored occlusion bake made of any bytes: reading it must never crash or read out of bounds,
// and a bake it accepts must hold only what a drawn mesh may (every corner it names is there,
// every openness between 0 and 1). The checksum would turn away almost every mutation before
// the meshes' own checks, so the first byte chooses
//   0: the input is a whole cache file, read from disk as the game reads one;
//   1: the input is a list of patches (a 16-bit offset, four bytes) over a file stored here, its
//      length and checksum made right again, so that damage lands in a bake otherwise whole.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "FuzzChecks.h"
#include "platform/CacheFile.h"
#include "platform/window/OcclusionCache.h"

using namespace platform;
using namespace platform::window;

namespace {

constexpr uint64_t kKey = 0x5eed;
constexpr size_t kHeader = 48, kPayloadSize = 32, kPayloadHash = 40;

// A unit cube as a bake leaves one: four corners to a face, darker towards the floor.
Mesh Cube() {
    Mesh m;
    for (int face = 0; face < 6; ++face) {
        const int a = face / 2, u = (a + 1) % 3, v = (a + 2) % 3;
        const float s = face % 2 == 0 ? 0.5f : -0.5f;
        const auto first = static_cast<uint32_t>(m.positions.size());
        for (int corner = 0; corner < 4; ++corner) {
            Vec3 p(0), n(0);
            p[a] = s;
            p[u] = corner & 1 ? 0.5f : -0.5f;
            p[v] = corner & 2 ? 0.5f : -0.5f;
            n[a] = s * 2;
            m.positions.push_back(p);
            m.normals.push_back(n);
            m.occlusion.push_back(p.y < 0 ? 0.4f : 1.0f);
        }
        m.indices.insert(m.indices.end(),
                         {first, first + 1, first + 3, first, first + 3, first + 2});
    }
    return m;
}

struct Seed {
    OcclusionCache::Meshes house;
    std::string file;
    std::filesystem::path folder;
    std::unique_ptr<OcclusionCache> cache;
};

// The seed's cache folder goes when the run ends, or every run would leave one behind.
struct RemovedAtExit {
    std::filesystem::path folder;
    ~RemovedAtExit() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// A house of three cubes.
Seed& TheSeed() {
    static Seed seed = [] {
        Seed s;
        for (int i = 0; i < 3; ++i) s.house.push_back(std::make_shared<const Mesh>(Cube()));
        s.folder = std::filesystem::temp_directory_path() /
                   ("prankhouse-fuzz-occlusion-" + std::to_string(::getpid()));
        std::filesystem::create_directories(s.folder);
        s.cache = std::make_unique<OcclusionCache>(s.folder, 1);
        std::string error;
        Require(s.cache->Store(kKey, s.house, error));
        std::ifstream in(s.cache->FileFor(kKey), std::ios::binary);
        s.file.assign(std::istreambuf_iterator<char>(in), {});
        Require(s.file.size() > kHeader);
        return s;
    }();
    static const RemovedAtExit removed{seed.folder};
    return seed;
}

std::string Patched(const uint8_t* data, size_t size) {
    std::string bytes = TheSeed().file;
    const size_t payload = bytes.size() - kHeader;
    for (size_t i = 0; i + 6 <= size; i += 6) {
        size_t at = kHeader + (size_t(data[i]) | size_t(data[i + 1]) << 8) % payload;
        for (size_t k = 0; k < 4 && at + k < bytes.size(); ++k)
            bytes[at + k] = char(data[i + 2 + k]);
    }
    const uint64_t hash = DigestBytes(bytes.data() + kHeader, payload);
    std::memcpy(&bytes[kPayloadSize], &payload, sizeof payload);
    std::memcpy(&bytes[kPayloadHash], &hash, sizeof hash);
    return bytes;
}

// What drawing a bake asks of it: each triangle's corners read, with their normal and openness.
void Use(const OcclusionCache::Meshes& meshes) {
    Require(meshes.size() == TheSeed().house.size());
    for (const auto& m : meshes) {
        Require(m->normals.size() == m->positions.size());
        Require(m->occlusion.size() == m->positions.size());
        Require(m->indices.size() % 3 == 0);
        float sum = 0;
        for (uint32_t i : m->indices) {
            Require(i < m->positions.size());
            const float open = m->occlusion[i];
            Require(open >= 0 && open <= 1);
            sum += open * glm::dot(m->normals[i], m->positions[i]);
        }
        Require(sum == sum);
    }
}

}  // namespace

// A corpus that has nothing yet starts from the file made here, in both forms.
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
    write("seed-file", 0, seed.file.data(), seed.file.size());
    const uint8_t patch[6] = {4, 0, 0xff, 0xff, 0xff, 0x7f};  // the first mesh's vertex count
    write("seed-patch", 1, patch, sizeof patch);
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
    const std::string bytes = data[0] % 2 == 0
                                  ? std::string(reinterpret_cast<const char*>(data + 1), size - 1)
                                  : Patched(data + 1, size - 1);
    std::ofstream(seed.cache->FileFor(kKey), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
    OcclusionCache::Lookup found = seed.cache->Load(kKey, seed.house.size());
    Require(found.outcome != OcclusionCache::Outcome::Missing);
    Require((found.outcome == OcclusionCache::Outcome::Loaded) == !found.meshes.empty());
    Require(found.outcome == OcclusionCache::Outcome::Loaded || !found.problem.empty());
    if (found.outcome == OcclusionCache::Outcome::Loaded) Use(found.meshes);
    return 0;
}
