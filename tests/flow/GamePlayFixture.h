#pragma once

#include <gtest/gtest.h>

#include "ads/MainGameManager.h"
#include "ads/MonetizationManager.h"
#include "content/Scenes.h"
#include "flow/GameManager.h"
#include "flow/Preferences.h"
#include "platform/Scene.h"
#include "support/GamePlayWorld.h"

// The real gameplay scene in a world whose preferences live in memory, stepped at 60 frames a
// second.
struct GamePlay : ::testing::Test {
    platform::World world{Config()};

    static platform::WorldConfig Config() {
        platform::WorldConfig c;
        c.echoLog = false;
        c.seed = 7;
        c.network = platform::NetworkMode::On;
        testsupport::WithEnglishTables(c);
        return c;
    }
    // A fresh world in place of the old one, for tables of cases that each need a new run.
    void Restart(platform::WorldConfig config) {
        world.~World();
        new (&world) platform::World(std::move(config));
    }
    void Boot() {
        content::RegisterScenes(world);
        content::CreateRunServices(world);
    }
    // The level as the player finds it once its briefing is read (or, with `readBriefing` false,
    // with the briefing still up and the game holding still behind it).
    void Play(int level, int unlocked, bool readBriefing = true) {
        Boot();
        world.prefs().SetInt("level", level);
        world.prefs().SetInt("levelUnlock", unlocked);
        Preferences::Instance->Reset();  // reload what was just stored
        world.prefs().SetInt("level", level);
        world.prefs().SetInt("levelUnlock", unlocked);
        if (readBriefing) {
            LoadGamePlay();
        } else {
            LoadGamePlayWithBriefing();
        }
    }
    // Two frames in, the briefing read and closed as a player closes it: the game holds still
    // until then.
    void LoadGamePlay() {
        LoadGamePlayWithBriefing();
        if (Active("btnCloseBriefing")) Click("btnCloseBriefing");
    }
    void LoadGamePlayWithBriefing() {
        world.LoadSceneNow("GamePlay");
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    bool Active(const char* name) {
        platform::SceneObject* o = world.Find(name);
        return o && o->activeInHierarchy();
    }
    void Click(const char* name) {
        platform::SceneObject* o = world.FindActive(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->GetComponent<platform::Button>()->Press()) << name;
    }
    int Pref(const char* key, int fallback = 0) { return world.prefs().GetInt(key, fallback); }
    GameManager& Game() { return *GameManager::instance; }
    QuolbMonetization::MonetizationManager& Ads() {
        return *QuolbMonetization::MonetizationManager::instance;
    }
};
