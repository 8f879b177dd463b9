#pragma once

#include "platform/Scene.h"

// A message that goes by itself: `seconds` after its object is switched on, the object is
// switched off again. The wait runs on scaled time, so a paused game keeps the message up.
class HideAfter : public platform::Behaviour<HideAfter> {
  public:
    static constexpr const char* kClassName = "HideAfter";
    static void Describe(platform::ClassBuilder<HideAfter>& c);

    float seconds = 2;  // seconds the object stays on

    void OnEnable() override;
    void OnDisable() override;

  private:
    platform::TimedSequence HideLater();
};
