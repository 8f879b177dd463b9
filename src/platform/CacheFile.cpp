/*
 * Builds and checks the fixed header that ties a cache file to its kind, its input and its exact
 * payload. CacheFileHeader fills in the fields and a digest of the payload; ReadCacheFile loads a
 * file through ReadGuardedFile and has Problem compare the same fields, turning any mismatch into
 * a Damaged result with a reason.
 */
#include "platform/CacheFile.h"

#include <cstring>

#include "platform/GuardedFile.h"

namespace platform {

namespace {

struct FileHeader {
    char magic[8];
    uint32_t format;
    uint32_t version;
    uint64_t layout;
    uint64_t key;
    uint64_t payloadSize;
    uint64_t payloadHash;
};
// The fields add up to 8 + 4 + 4 + 4 * 8 = 48 bytes without padding; payload() cuts at that size,
// so a new field must change the constant too.
static_assert(sizeof(FileHeader) == kCacheHeaderSize);

std::string Problem(const std::string& bytes, const CacheFileKind& kind, uint64_t key) {
    FileHeader h;
    if (bytes.size() < sizeof h) return "is shorter than its header";
    std::memcpy(&h, bytes.data(), sizeof h);
    if (std::memcmp(h.magic, kind.magic, sizeof h.magic) != 0)
        return std::string("is not ") + kind.name;
    if (h.format != kind.format || h.version != kind.version || h.layout != kind.layout)
        return "was written by another version of the game";
    if (h.key != key) return std::string("was written for ") + kind.input;
    // Cannot wrap below zero, because shorter files were turned away above.
    if (h.payloadSize != bytes.size() - sizeof h)
        return "does not have the length its header gives";
    // Left until last, as it alone has to go through the whole payload.
    if (h.payloadHash != DigestBytes(bytes.data() + sizeof h, bytes.size() - sizeof h))
        return "does not match its checksum";
    return {};
}

}  // namespace

// Passing one block's digest as the seed for the next gives the digest of both joined; an empty
// block returns the seed unchanged.
uint64_t DigestBytes(const void* bytes, size_t size, uint64_t seed) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    uint64_t h = seed;
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

std::string CacheFileHeader(const CacheFileKind& kind, uint64_t key, const void* payload,
                            size_t size) {
    FileHeader h{};
    std::memcpy(h.magic, kind.magic, sizeof h.magic);
    h.format = kind.format;
    h.version = kind.version;
    h.layout = kind.layout;
    h.key = key;
    h.payloadSize = size;
    h.payloadHash = DigestBytes(payload, size);
    return std::string(reinterpret_cast<const char*>(&h), sizeof h);
}

CacheRead ReadCacheFile(const std::filesystem::path& file, const CacheFileKind& kind, uint64_t key,
                        size_t limit) {
    CacheRead result;
    // Not blocking: a pipe in the file's place must not hold up the start.
    GuardedRead read = ReadGuardedFile(file, limit);
    switch (read.outcome) {
        case GuardedRead::Outcome::Missing:
            return result;
        case GuardedRead::Outcome::Refused:
            result.outcome = CacheRead::Outcome::Damaged;
            result.problem = "was not read because " + read.why;
            return result;
        case GuardedRead::Outcome::Read:
            break;
    }
    // The content stays in the result even when the check fails, so callers must look at the
    // outcome before using payload().
    result.content = std::move(read.content);
    result.problem = Problem(result.content, kind, key);
    result.outcome =
        result.problem.empty() ? CacheRead::Outcome::Read : CacheRead::Outcome::Damaged;
    return result;
}

}  // namespace platform
