#pragma once

#include "platform/Scene.h"

// A bar that fills over a loading pause, so a waiting player sees the wait come to its end.
// It counts scaled time from the moment its object comes on.
class LoadingBar : public platform::Behaviour<LoadingBar> {
  public:
    static constexpr const char* kClassName = "LoadingBar";
    static void Describe(platform::ClassBuilder<LoadingBar>& c);

    float seconds = 5;                        // scaled seconds from empty to full
    float fullWidth = 400;                    // reference pixels
    platform::Ref<platform::RectLayout> bar;  // the filling part; its anchor is its left edge

    void OnEnable() override;
    void Update();

  private:
    float elapsed_ = 0;
};
