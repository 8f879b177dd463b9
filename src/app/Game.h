#pragma once

#include <iosfwd>

#include "app/Options.h"

namespace app {

// Runs the game as the options say: a window, a headless run, a script or an autoplay.
// Returns the process exit code.
int RunGame(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
