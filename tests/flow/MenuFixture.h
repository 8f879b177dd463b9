#pragma once

#include <string>

#include "GamePlayFixture.h"
#include "flow/MainMenuUI.h"

// The real screens around the levels, in a world whose preferences live in memory. The store is
// filled before `Open`, so the run's preferences load what a test put there.
struct Menus : GamePlay {
    void Open(const char* scene) {
        Boot();
        world.LoadSceneNow(scene);
        Frames(1);
    }
    void SetPref(const char* key, int value) { world.prefs().SetInt(key, value); }
    std::string Text(const char* name) {
        platform::SceneObject* o = world.Find(name);
        return o ? o->GetComponent<platform::TextLabel>()->text : "(no " + std::string(name) + ")";
    }
    platform::Button& ButtonOf(const std::string& name) {
        return *world.Find(name)->GetComponent<platform::Button>();
    }
    MainMenuUI& Menu() { return *MainMenuUI::instance; }
};
