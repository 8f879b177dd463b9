#include "app/DataFolder.h"

namespace app {

std::filesystem::path InstalledDataFolder() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // PRANKHOUSE_DATA_FROM_BIN: the data folder as seen from the folder the program is
    // installed in, as the install rules place the two.
    std::filesystem::path data = self.parent_path() / PRANKHOUSE_DATA_FROM_BIN;
    if (!std::filesystem::is_directory(data, ec)) return {};
    return std::filesystem::weakly_canonical(data, ec);
}

std::filesystem::path WalkthroughFolder() {
    std::filesystem::path installed = InstalledDataFolder();
    if (!installed.empty()) return installed / "walkthroughs";
    return PRANKHOUSE_WALKTHROUGH_DIR;
}

}  // namespace app
