#pragma once

#include "platform/Scene.h"

// The main menu. Only its run-wide flag exists so far; the menu itself comes with its screen.
class MainMenuUI : public platform::Behaviour<MainMenuUI> {
  public:
    static constexpr const char* kClassName = "MainMenuUI";
    static inline bool isMainMenu = false;
    static void Describe(platform::ClassBuilder<MainMenuUI>&) {}
};
