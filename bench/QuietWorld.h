#pragma once

#include "platform/World.h"

// A world for timing: nothing echoed to the terminal, no network to wait on or report, and the
// game's own words, as a player's run has them (a level without its words has no hint steps).
inline platform::WorldConfig QuietWorld() {
    platform::WorldConfig c;
    c.echoLog = false;
    c.network = platform::NetworkMode::Off;
    c.textFolder = PRANKHOUSE_SOURCE_DIR "/data/text";
    return c;
}
