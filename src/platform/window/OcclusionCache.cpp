/*
 * Turns baked meshes into one binary file per key and reads them back. Store lays out a mesh count
 * and then the meshes, puts a header before that payload, writes the file and thins out older ones
 * through Prune. Load goes the other way: ReadCacheFile hands over a payload, ReadMeshes cuts it
 * up with Reader, and ProblemWith checks the numbers of each mesh before it joins the result.
 * Store and ReadMeshes must agree on the order and types of what is stored, as nothing inside the
 * payload marks where an array begins.
 */
#include "platform/window/OcclusionCache.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

#include "platform/AtomicFile.h"
#include "platform/CacheFile.h"

namespace platform::window {

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kFormat = 1;
// A house of a few thousand boxes bakes to a few megabytes.
constexpr size_t kLargestFile = size_t(64) << 20;
// FileName spells this prefix out again in its format string; if the two differ, Prune passes over
// the stored files.
constexpr std::string_view kPrefix = "occlusion-";
constexpr std::string_view kTemporaryMark = ".tmp-";

// The numbers are stored as they lie in memory: a file made where they lie otherwise cannot
// be read.
constexpr uint64_t Layout() {
    const uint64_t order = std::endian::native == std::endian::little ? 1 : 2;
    // Packs the sizes into separate bytes with the byte order on top: with 4-byte floats and a
    // 12-byte Vec3 on a little-endian machine this gives 0x01000000000C0404.
    return sizeof(float) | sizeof(uint32_t) << 8 | sizeof(Vec3) << 16 | order << 56;
}

CacheFileKind Kind(uint32_t version) {
    return {{'P', 'H', 'O', 'C', 'C', 'B', 'A', 'K'},
            kFormat,
            version,
            Layout(),
            "an occlusion cache file",
            "another house"};
}

// Each mesh: its vertex and index counts, then its positions, normals, openness and indices.
struct MeshCounts {
    uint32_t vertices;
    uint32_t indices;
};

// Takes the payload apart, never past its end.
class Reader {
  public:
    Reader(const char* at, size_t size) : at_(at), left_(size) {}
    bool Take(void* out, size_t size) {
        if (size > left_) return false;
        std::memcpy(out, at_, size);
        at_ += size;
        left_ -= size;
        return true;
    }
    // Divides what is left instead of multiplying the count, so a huge count cannot overflow: with
    // 100 bytes left, at most 8 elements of 12 bytes are accepted.
    template <class T>
    bool TakeAll(std::vector<T>& out, uint32_t count) {
        // Checked before anything is made, so a count that does not fit allocates nothing.
        if (count > left_ / sizeof(T)) return false;
        out.resize(count);
        return Take(out.data(), count * sizeof(T));
    }
    size_t left() const { return left_; }

  private:
    const char* at_;
    size_t left_;
};

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// What is wrong with a mesh no bake gives, or nothing. The corners lie on the unit cube the
// mesh is drawn in place of.
std::string ProblemWith(const Mesh& m) {
    constexpr float kCube = 0.5f + 1e-4f;
    for (const Vec3& p : m.positions) {
        // A NaN compares false with everything, so the size test alone would let it through;
        // Finite catches it.
        if (!Finite(p) || glm::any(glm::greaterThan(glm::abs(p), Vec3(kCube))))
            return "has a corner outside its cube";
    }
    for (const Vec3& n : m.normals) {
        if (!Finite(n) || std::abs(glm::length(n) - 1) > 1e-3f)
            return "has a normal that is not a direction";
    }
    for (float o : m.occlusion) {
        // Written as a negation so that NaN, which fails both comparisons, is refused too.
        if (!(o >= 0 && o <= 1)) return "has an openness outside 0 to 1";
    }
    if (m.indices.size() % 3 != 0) return "ends in the middle of a triangle";
    for (uint32_t i : m.indices) {
        if (i >= m.positions.size()) return "names a corner it does not have";
    }
    return {};
}

// Meshes that passed before a failure stay in `meshes`, so the caller must discard them when this
// returns false.
bool ReadMeshes(std::string_view payload, size_t receivers, OcclusionCache::Meshes& meshes,
                std::string& problem) {
    Reader in(payload.data(), payload.size());
    uint32_t count = 0;
    if (!in.Take(&count, sizeof count)) {
        problem = "holds no count of meshes";
        return false;
    }
    if (count != receivers) {
        problem = "holds " + std::to_string(count) + " meshes for a house of " +
                  std::to_string(receivers) + ": it was written for another house";
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const std::string which = "mesh " + std::to_string(i) + " ";
        MeshCounts n{};
        auto mesh = std::make_shared<Mesh>();
        // The counts come first because they size the arrays. Positions, normals and openness
        // share one count, so an index checked against the positions is in range for all three.
        if (!in.Take(&n, sizeof n) || !in.TakeAll(mesh->positions, n.vertices) ||
            !in.TakeAll(mesh->normals, n.vertices) || !in.TakeAll(mesh->occlusion, n.vertices) ||
            !in.TakeAll(mesh->indices, n.indices)) {
            problem = which + "runs past the end of the file";
            return false;
        }
        if (std::string wrong = ProblemWith(*mesh); !wrong.empty()) {
            problem = which + wrong;
            return false;
        }
        meshes.push_back(std::move(mesh));
    }
    if (in.left() != 0) {
        problem = "has more after its last mesh";
        return false;
    }
    return true;
}

void Append(std::string& out, const void* bytes, size_t size) {
    out.append(static_cast<const char*>(bytes), size);
}

template <class T>
void AppendAll(std::string& out, const std::vector<T>& values) {
    if (!values.empty()) Append(out, values.data(), values.size() * sizeof(T));
}

std::string FileName(uint64_t key) {
    // 10 characters of prefix, 16 hex digits, 4 of extension and the terminator make 31, within
    // the 40. Key 0x2a gives occlusion-000000000000002a.bin.
    char name[40];
    std::snprintf(name, sizeof name, "occlusion-%016llx.bin", static_cast<unsigned long long>(key));
    return name;
}

}  // namespace

fs::path OcclusionCache::FileFor(uint64_t key) const {
    return folder_ / FileName(key);
}

OcclusionCache::Lookup OcclusionCache::Load(uint64_t key, size_t receivers) const {
    Lookup result;
    CacheRead file = ReadCacheFile(FileFor(key), Kind(version_), key, kLargestFile);
    if (file.outcome == CacheRead::Outcome::Missing) return result;
    // Set ahead of the checks, so each early return below reports damage; only the last step
    // changes it to Loaded.
    result.outcome = Outcome::Damaged;
    if (file.outcome == CacheRead::Outcome::Damaged) {
        result.problem = std::move(file.problem);
        return result;
    }
    if (!ReadMeshes(file.payload(), receivers, result.meshes, result.problem)) {
        result.meshes.clear();
        return result;
    }
    result.outcome = Outcome::Loaded;
    return result;
}

bool OcclusionCache::Store(uint64_t key, const Meshes& meshes, std::string& error) const {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    std::string payload;
    const auto count = static_cast<uint32_t>(meshes.size());
    Append(payload, &count, sizeof count);
    for (const auto& m : meshes) {
        // A mesh is stored whole or the house is not stored: a reader needs every vertex's
        // openness.
        if (m->normals.size() != m->positions.size() ||
            m->occlusion.size() != m->positions.size()) {
            error = "a baked mesh lacks a normal or an openness for a vertex";
            return false;
        }
        const MeshCounts n{static_cast<uint32_t>(m->positions.size()),
                           static_cast<uint32_t>(m->indices.size())};
        Append(payload, &n, sizeof n);
        AppendAll(payload, m->positions);
        AppendAll(payload, m->normals);
        AppendAll(payload, m->occlusion);
        AppendAll(payload, m->indices);
    }
    const std::string bytes =
        CacheFileHeader(Kind(version_), key, payload.data(), payload.size()) + payload;
    if (!WriteFileAtomically(FileFor(key), bytes, error)) return false;
    // Comes after the write succeeded: a failed Store deletes no older house.
    Prune(FileName(key));
    return true;
}

void OcclusionCache::Prune(const std::string& keep) const {
    struct Stored {
        fs::path file;
        fs::file_time_type written;
    };
    std::vector<Stored> stored;
    std::set<std::string> written;  // the files temporaries were left for
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        // The kept file is left out here, so it survives even when its write time is not the
        // newest.
        if (name.rfind(kPrefix, 0) != 0 || name == keep) continue;
        // Tested before the extension, since a temporary's name need not end in .bin. From
        // occlusion-2a.bin.tmp-7 the target is occlusion-2a.bin.
        if (auto mark = name.find(kTemporaryMark); mark != std::string::npos) {
            written.insert(name.substr(0, mark));
            continue;
        }
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".bin") != 0) continue;
        std::error_code timeError;
        auto time = entry.last_write_time(timeError);
        // A file whose time cannot be read is neither counted nor removed.
        if (!timeError) stored.push_back({entry.path(), time});
    }
    // A run killed while writing left these; a run still writing keeps its own.
    for (const std::string& target : written) RemoveStaleTemporaries(folder_ / target);
    // The one just stored counts among those kept.
    const size_t others = kKeptFiles - 1;
    if (stored.size() <= others) return;
    std::sort(stored.begin(), stored.end(),
              [](const Stored& a, const Stored& b) { return a.written > b.written; });
    // Newest first, so the tail is the oldest: with 10 others, entries 7, 8 and 9 go and 7 stay
    // beside the new file, 8 in all. A failed removal is passed over.
    for (size_t i = others; i < stored.size(); ++i) fs::remove(stored[i].file, ec);
}

}  // namespace platform::window
