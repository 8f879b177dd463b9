#pragma once

#include "platform/World.h"

// A world for timing: nothing echoed to the terminal, and no network to wait on or report.
inline platform::WorldConfig QuietWorld() {
    platform::WorldConfig c;
    c.echoLog = false;
    c.network = platform::NetworkMode::Off;
    return c;
}
