#pragma once

#include <filesystem>

namespace app {

// The game's own files (its data folder and the level walkthroughs) when the program runs
// installed: `<prefix>/share/prankhouse`, found from where the program itself lies, so an
// installed game never reads its build folder. Empty when the program runs where it was built.
std::filesystem::path InstalledDataFolder();

// Where the level walkthroughs are: the installed data folder's, else the source tree's.
std::filesystem::path WalkthroughFolder();

}  // namespace app
