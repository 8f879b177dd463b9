#pragma once

#include <string_view>

namespace platform {

// How long one play of each of the game's clips lasts, in seconds. The mixer synthesises every
// clip at this length, and a headless run, which hears nothing, knows from it how long a sound
// it started is still playing. 0 for a name that is no clip.
float ClipSeconds(std::string_view clip);

}  // namespace platform
