#pragma once

#include <filesystem>

namespace platform {

// A lock held on a folder for as long as this object lives: one process at a time owns what is
// written there. The kernel lets it go when the process ends, however it ends, so no stale lock
// is ever left behind.
class FolderLock {
  public:
    enum class Outcome {
        Taken,
        HeldByAnother,  // another process holds it now
        Unavailable,    // the folder cannot be opened or locked at all (it is missing, say)
    };

    FolderLock() = default;
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome outcome() const { return outcome_; }

  private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
};

}  // namespace platform
