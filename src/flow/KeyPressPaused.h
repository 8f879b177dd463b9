#pragma once

#include "platform/Scene.h"

// A testing aid: the number-row keys 7, 8, 9 and 0 freeze, crawl, slow or restore time. Only a
// run started with the time-keys flag carries it; a player's run never does.
class KeyPressPaused : public platform::Behaviour<KeyPressPaused> {
  public:
    static constexpr const char* kClassName = "KeyPressPaused";
    static void Describe(platform::ClassBuilder<KeyPressPaused>& c);

    platform::Key motionSlow0 = platform::Key::Alpha7;   // time scale 0
    platform::Key motionSlow1 = platform::Key::Alpha8;   // 0.05
    platform::Key motionMedium = platform::Key::Alpha9;  // 0.3
    platform::Key motionFast = platform::Key::Alpha0;    // 1

    void Update();
};
