#pragma once

#include <iosfwd>

#include "app/Options.h"

namespace platform {
class World;
}

namespace app {

// Stores the level that `--level` or `--autoplay` asks for, so the gameplay scene starts it.
void StoreStartLevel(platform::World& world, const Options& options);

// Runs the game as the options say: a window, a headless run, a script or an autoplay.
// Returns the process exit code.
int RunGame(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
