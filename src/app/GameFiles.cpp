/*
 * Tells an installed run from one in a build tree by looking for a `text` directory, first
 * relative to the program and then in the source data.
 */
#include "app/GameFiles.h"

namespace app {

namespace fs = std::filesystem;

namespace {

bool HasTables(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_directory(folder / "text", ec);
}

}  // namespace

fs::path FindGameFiles(const fs::path& program, const fs::path& sourceData) {
    if (!program.empty()) {
        // Two parents up from the program: /usr/bin/prankhouse gives /usr/share/prankhouse.
        fs::path installed = program.parent_path().parent_path() / "share" / "prankhouse";
        if (HasTables(installed)) return installed;
    }
    if (HasTables(sourceData)) return sourceData;
    return {};
}

fs::path ProgramFile() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

fs::path SourceGameFiles() {
    return PRANKHOUSE_SOURCE_DATA_DIR;
}

}  // namespace app
