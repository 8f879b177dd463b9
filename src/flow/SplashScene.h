#pragma once

#include "platform/Scene.h"

// The first screen of every run: 11 seconds of scaled time, then the main menu. The first run
// of all is remembered in "OneTimeOpen".
class SplashScene : public platform::Behaviour<SplashScene> {
  public:
    static constexpr const char* kClassName = "SplashScene";
    static void Describe(platform::ClassBuilder<SplashScene>& c);

    void Start() override;
    void ShowNecessary();

  private:
    platform::TimedSequence Splash();
};
