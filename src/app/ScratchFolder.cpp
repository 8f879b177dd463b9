#include "app/ScratchFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace app {

bool ScratchFolder::Make(std::string& error) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error = "no temporary folder (" + ec.message() + ")";
        return false;
    }
    // mkdtemp picks a name no one else holds and makes the folder for this user alone.
    std::string name = (base / "prankhouse-XXXXXX").string();
    if (!::mkdtemp(name.data())) {
        error = "cannot make a folder in " + base.string() + " (" + std::strerror(errno) + ")";
        return false;
    }
    path_ = name;
    return true;
}

ScratchFolder::~ScratchFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace app
