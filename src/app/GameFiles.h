#pragma once

#include <filesystem>

namespace app {

// Where the game's own files are (the text tables under `text/`): an installed game keeps them
// in `share/prankhouse` beside the `bin` folder of its program; a game run from its build tree
// reads them from the source tree's `data`, so an edited table shows at the next start. Empty
// when neither is there.
std::filesystem::path FindGameFiles(const std::filesystem::path& program,
                                    const std::filesystem::path& sourceData);

// The program file of this process, as the system knows it.
std::filesystem::path ProgramFile();

// Where this build's source tree keeps the game's files.
std::filesystem::path SourceGameFiles();

}  // namespace app
