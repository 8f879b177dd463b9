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
#include "platform/GuardedFile.h"
#include "platform/nav/NavMesh.h"

namespace platform::nav {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'P', 'H', 'N', 'A', 'V', 'M', 'S', 'H'};
constexpr uint32_t kFormat = 2;  // 2: the mesh in tiles
constexpr size_t kLargestFile = size_t(256) << 20;
// A temporary file this old belongs to a run that was killed while writing it.
constexpr auto kAbandoned = std::chrono::hours(1);

// The packed mesh is the library's own structures as they lie in memory: a file made by a
// build with other structure sizes or the other byte order cannot be read.
constexpr uint64_t Layout() {
    const uint64_t order = std::endian::native == std::endian::little ? 1 : 2;
    return sizeof(dtPoly) | sizeof(dtLink) << 8 | sizeof(dtPolyDetail) << 16 |
           sizeof(dtBVNode) << 24 | uint64_t(sizeof(dtOffMeshConnection)) << 32 |
           uint64_t(sizeof(dtMeshHeader)) << 40 | order << 56;
}

struct FileHeader {
    char magic[8];
    uint32_t format;
    uint32_t library;  // the library's mesh format version
    uint64_t layout;
    uint64_t key;  // of the build input the mesh was made from
    uint64_t payloadSize;
    uint64_t payloadHash;
};
static_assert(sizeof(FileHeader) == 48);

bool CheckFile(const std::string& bytes, uint64_t key, std::string& problem) {
    FileHeader h;
    if (bytes.size() < sizeof h) {
        problem = "is shorter than its header";
        return false;
    }
    std::memcpy(&h, bytes.data(), sizeof h);
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) {
        problem = "is not a navigation cache file";
    } else if (h.format != kFormat || h.library != DT_NAVMESH_VERSION || h.layout != Layout()) {
        problem = "was written by another version of the game";
    } else if (h.key != key) {
        problem = "was written for other geometry";
    } else if (h.payloadSize != bytes.size() - sizeof h) {
        problem = "does not have the length its header gives";
    } else if (h.payloadHash != HashBytes(bytes.data() + sizeof h, bytes.size() - sizeof h)) {
        problem = "does not match its checksum";
    }
    return problem.empty();
}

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
    // Not blocking: a pipe in the file's place must not hold up the start.
    GuardedRead file = ReadGuardedFile(FileFor(key), kLargestFile);
    switch (file.outcome) {
        case GuardedRead::Outcome::Missing:
            return result;
        case GuardedRead::Outcome::Refused:
            result.outcome = Outcome::Damaged;
            result.problem = "was not read because " + file.why;
            return result;
        case GuardedRead::Outcome::Read:
            break;
    }
    const std::string& bytes = file.content;
    result.outcome = Outcome::Damaged;
    if (!CheckFile(bytes, key, result.problem)) return result;
    std::span<const std::byte> payload(
        reinterpret_cast<const std::byte*>(bytes.data()) + sizeof(FileHeader),
        bytes.size() - sizeof(FileHeader));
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
    FileHeader h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.format = kFormat;
    h.library = DT_NAVMESH_VERSION;
    h.layout = Layout();
    h.key = key;
    h.payloadSize = payload.size();
    h.payloadHash = HashBytes(payload.data(), payload.size());
    // A file of its own for every writer, renamed into place whole: two games starting at once
    // each replace the file with a complete one.
    std::string temp = (folder_ / (FileName(key) + ".tmp-XXXXXX")).string();
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, &h, sizeof h) && WriteAll(fd, payload.data(), payload.size());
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
