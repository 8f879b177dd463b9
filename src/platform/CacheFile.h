#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// A 64-bit digest of raw bytes, continued from `seed`: tells inputs apart and finds damage in
// stored data.
constexpr uint64_t kDigestSeed = 14695981039346656037ull;
uint64_t DigestBytes(const void* bytes, size_t size, uint64_t seed = kDigestSeed);

// What kind of file of the cache folder a file is: the bytes that open it, the version of its
// layout and of what made its contents (a library, a bake), and how the numbers of its contents
// lie in memory; a file that differs in any of them was made by another version of the game.
struct CacheFileKind {
    char magic[8];
    uint32_t format;
    uint32_t version;
    uint64_t layout;
    const char* name;   // in a problem: "is not <name>"
    const char* input;  // what a key stands for: "was written for <input>"
};

// Every cache file begins with this header; its contents, the payload, follow.
constexpr size_t kCacheHeaderSize = 48;

// The header of a file of `kind` for the input `key` that holds `payload`.
std::string CacheFileHeader(const CacheFileKind& kind, uint64_t key, const void* payload,
                            size_t size);

// A cache file read whole, never blocking and never past `limit` bytes, and its header checked:
// one that is cut short, damaged, of another kind or version, or written for another input
// counts as damaged, with what was wrong in `problem`.
struct CacheRead {
    enum class Outcome { Missing, Read, Damaged };
    Outcome outcome = Outcome::Missing;
    std::string content;  // the whole file
    std::string problem;  // when damaged
    // When read: what follows the header.
    std::string_view payload() const {
        return content.size() < kCacheHeaderSize
                   ? std::string_view()
                   : std::string_view(content).substr(kCacheHeaderSize);
    }
};
CacheRead ReadCacheFile(const std::filesystem::path& file, const CacheFileKind& kind, uint64_t key,
                        size_t limit);

}  // namespace platform
