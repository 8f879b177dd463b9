#pragma once

#include <filesystem>
#include <string>

namespace app {

// A fresh folder of this run's own under the system's temporary folder (TMPDIR), removed with
// everything in it when the object goes.
class ScratchFolder {
  public:
    ScratchFolder() = default;
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Makes the folder; false, with the reason in `error`, when it cannot be made.
    bool Make(std::string& error);
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace app
