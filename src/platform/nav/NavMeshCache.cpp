/*
 * Keeps built navigation meshes in a folder, one file per key, so that a later run can load a mesh
 * instead of building it. Store packs the mesh behind a header, writes both to a temporary file,
 * renames that into place and then prunes the folder. Load reads the same file back and hands its
 * payload to NavMesh::FromTileData, which checks it tile by tile. The only state is the folder
 * path, so separate processes meet only through the files.
 */
#include "platform/nav/NavMeshCache.h"

#include <DetourNavMesh.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/CacheFile.h"
#include "platform/nav/NavMesh.h"

namespace platform::nav {

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kFormat = 2;  // 2: the mesh in tiles
constexpr size_t kLargestFile = size_t(256) << 20;
// A temporary file this old belongs to a run that was killed while writing it.
constexpr auto kAbandoned = std::chrono::hours(1);

// The packed mesh is the library's own structures as they lie in memory: a file made by a
// build with other structure sizes or the other byte order cannot be read.
constexpr uint64_t Layout() {
    const uint64_t order = std::endian::native == std::endian::little ? 1 : 2;
    // Each size gets a byte of its own, with the byte order in the top one, so every size must
    // stay below 256 or it would spill into its neighbour.
    return sizeof(dtPoly) | sizeof(dtLink) << 8 | sizeof(dtPolyDetail) << 16 |
           sizeof(dtBVNode) << 24 | uint64_t(sizeof(dtOffMeshConnection)) << 32 |
           uint64_t(sizeof(dtMeshHeader)) << 40 | order << 56;
}

constexpr CacheFileKind kKind{{'P', 'H', 'N', 'A', 'V', 'M', 'S', 'H'},
                              kFormat,
                              DT_NAVMESH_VERSION,  // the library's mesh format
                              Layout(),
                              "a navigation cache file",
                              "other geometry"};

// The key is padded to 16 hex digits: 255 gives navmesh-00000000000000ff.bin, 28 characters and
// the terminator. Prune recognises files by this prefix and ending, so they must change together.
std::string FileName(uint64_t key) {
    char name[40];
    std::snprintf(name, sizeof name, "navmesh-%016llx.bin", static_cast<unsigned long long>(key));
    return name;
}

}  // namespace

fs::path NavMeshCache::FileFor(uint64_t key) const {
    return folder_ / FileName(key);
}

NavMeshCache::Lookup NavMeshCache::Load(uint64_t key, const NavBuildSettings& settings,
                                        const NavBounds& within) const {
    Lookup result;
    CacheRead file = ReadCacheFile(FileFor(key), kKind, key, kLargestFile);
    if (file.outcome == CacheRead::Outcome::Missing) return result;
    // Set before the checks, so that each early return below reports damage; only a mesh that was
    // really made turns it into Loaded.
    result.outcome = Outcome::Damaged;
    if (file.outcome == CacheRead::Outcome::Damaged) {
        result.problem = std::move(file.problem);
        return result;
    }
    const std::string_view bytes = file.payload();
    // This only views the bytes. FromTileData copies each tile into the library's memory, so the
    // mesh can outlive them.
    std::span<const std::byte> payload(reinterpret_cast<const std::byte*>(bytes.data()),
                                       bytes.size());
    std::string error;
    result.mesh = NavMesh::FromTileData(payload, settings, within, error);
    if (!result.mesh) {
        result.problem = "holds no usable mesh (" + error + ")";
        return result;
    }
    result.outcome = Outcome::Loaded;
    return result;
}

bool NavMeshCache::Store(uint64_t key, const NavMesh& mesh, std::string& error) const {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    const std::vector<std::byte> payload = mesh.tileData();
    const std::string header = CacheFileHeader(kKind, key, payload.data(), payload.size());
    // A file of its own for every writer, renamed into place whole: two games starting at once
    // each replace the file with a complete one.
    std::string temp = (folder_ / (FileName(key) + ".tmp-XXXXXX")).string();
    // Fills in the X's within `temp` itself, so the rename and unlink below use the real name.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok =
        WriteAll(fd, header.data(), header.size()) && WriteAll(fd, payload.data(), payload.size());
    // Taken before close, which may overwrite errno. Below, close runs even after a failed write,
    // but its error counts only if the writes succeeded.
    int saved = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (ok && ::rename(temp.c_str(), FileFor(key).c_str()) != 0) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = std::strerror(saved);
        return false;
    }
    Prune(FileName(key));
    return true;
}

void NavMeshCache::Prune(const std::string& keep) const {
    struct Stored {
        fs::path file;
        fs::file_time_type written;
    };
    std::vector<Stored> stored;
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("navmesh-", 0) != 0 || name == keep) continue;
        // Age is the time of writing; loading a mesh does not renew it.
        auto written = entry.last_write_time(ec);
        if (ec) continue;
        if (name.find(".tmp-") != std::string::npos) {
            if (now - written > kAbandoned) fs::remove(entry.path(), ec);
        } else if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bin") == 0) {
            stored.push_back({entry.path(), written});
        }
    }
    // The one just stored counts among those kept.
    const size_t others = kKeptFiles - 1;
    if (stored.size() <= others) return;
    std::sort(stored.begin(), stored.end(),
              [](const Stored& a, const Stored& b) { return a.written > b.written; });
    for (size_t i = others; i < stored.size(); ++i) fs::remove(stored[i].file, ec);
}

}  // namespace platform::nav
