#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/look/MeshRenderer.h"

namespace platform::window {

// Baked houses kept on disk between runs in the cache folder, beside the navigation meshes, one
// file per house (the key of its boxes). A file is checked whole before it is used: one that is
// damaged, cut short, written for another house or by another version of the bake counts as
// damaged, and so does one whose numbers no bake gives (a corner past the mesh's vertices, an
// openness outside 0 to 1). Files are replaced atomically, so a run killed while writing leaves
// the old file or the new one.
class OcclusionCache {
  public:
    // `version` is that of the bake that gives the numbers: a file of another version is
    // damaged.
    OcclusionCache(std::filesystem::path folder, uint32_t version)
        : folder_(std::move(folder)), version_(version) {}

    using Meshes = std::vector<std::shared_ptr<const Mesh>>;
    enum class Outcome { Missing, Loaded, Damaged };
    struct Lookup {
        Outcome outcome = Outcome::Missing;
        Meshes meshes;        // when loaded: one for each receiver, in their order
        std::string problem;  // when damaged: what was wrong
    };
    // `receivers` is how many meshes the house needs: a file with another number is for another
    // house, whatever its key says.
    Lookup Load(uint64_t key, size_t receivers) const;
    // False, with the reason in `error`, when the file cannot be written; nothing is left behind.
    bool Store(uint64_t key, const Meshes& meshes, std::string& error) const;

    std::filesystem::path FileFor(uint64_t key) const;
    const std::filesystem::path& folder() const { return folder_; }

    // Stored houses kept; the oldest beyond them go when a new one is stored.
    static constexpr int kKeptFiles = 8;

  private:
    void Prune(const std::string& keep) const;

    std::filesystem::path folder_;
    uint32_t version_;
};

}  // namespace platform::window
