/*
 * Polls four settable keys on each update and sets the world's time scale from the first one found
 * pressed.
 */
#include "flow/KeyPressPaused.h"

#include <string>
#include <vector>

namespace {
std::vector<std::string> KeyNames() {
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(platform::Key::Count));
    // Names go in by rising key value and Count is left out, so a name's index equals its key's
    // value.
    for (int k = 0; k < static_cast<int>(platform::Key::Count); ++k)
        names.emplace_back(platform::KeyName(static_cast<platform::Key>(k)));
    return names;
}
}  // namespace

void KeyPressPaused::Describe(platform::ClassBuilder<KeyPressPaused>& c) {
    c.Enum("motionSlow0", &KeyPressPaused::motionSlow0, KeyNames());
    c.Enum("motionSlow1", &KeyPressPaused::motionSlow1, KeyNames());
    c.Enum("motionMedium", &KeyPressPaused::motionMedium, KeyNames());
    c.Enum("motionFast", &KeyPressPaused::motionFast, KeyNames());
}

void KeyPressPaused::Update() {
    const platform::TouchInput& keys = world().input();
    // One key acts per update: if the fields for 0 and 1 both report a press, the freeze wins,
    // being tested first.
    if (keys.GetKeyDown(motionSlow0)) {
        world().SetTimeScale(0);
    } else if (keys.GetKeyDown(motionSlow1)) {
        world().SetTimeScale(0.05f);
    } else if (keys.GetKeyDown(motionMedium)) {
        world().SetTimeScale(0.3f);
    } else if (keys.GetKeyDown(motionFast)) {
        world().SetTimeScale(1);
    }
}
