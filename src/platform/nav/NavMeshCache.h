#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/nav/NavGeometry.h"

namespace platform::nav {

class NavMesh;

// Built navigation meshes kept on disk between runs, one file per build input (the key of
// HashNavInput). A file is checked whole before it is used: one that is damaged, cut short, or
// written for another input or by another build of the game counts as damaged. Files are
// replaced atomically, so a game that reads while another writes sees the old file or the new one.
class NavMeshCache {
  public:
    explicit NavMeshCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    enum class Outcome { Missing, Loaded, Damaged };
    struct Lookup {
        Outcome outcome = Outcome::Missing;
        std::unique_ptr<NavMesh> mesh;  // when loaded
        std::string problem;            // when damaged: what was wrong
    };
    // `within` is the box of the geometry the mesh is for: a mesh that reaches outside it is
    // damaged, whatever its checksum says.
    Lookup Load(uint64_t key, const NavBuildSettings& settings, const NavBounds& within) const;
    // False, with the reason in `error`, when the file cannot be written; nothing is left behind.
    bool Store(uint64_t key, const NavMesh& mesh, std::string& error) const;

    std::filesystem::path FileFor(uint64_t key) const;
    const std::filesystem::path& folder() const { return folder_; }

    // Stored meshes kept; the oldest beyond them go when a new one is stored.
    static constexpr int kKeptFiles = 8;

  private:
    void Prune(const std::string& keep) const;

    std::filesystem::path folder_;
};

}  // namespace platform::nav
