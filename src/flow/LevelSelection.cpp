/*
 * Builds the level screen in one pass over the buttons and leads from it to the gameplay scene or
 * back to the menu. Start reads the unlock progress, has SetUpButton open or lock each button in
 * turn, then moves the strip. SetUpButton can itself raise that progress, which the two share
 * through Preferences. A press on a level stores the choice first and loads the scene after a
 * pause; the way back uses a delayed call.
 */
#include "flow/LevelSelection.h"

#include <algorithm>

#include "ads/MainGameManager.h"
#include "ads/MonetizationManager.h"
#include "flow/MainMenuUI.h"
#include "flow/Preferences.h"

using QuolbMonetization::MonetizationManager;

void LevelSelection::Describe(platform::ClassBuilder<LevelSelection>& c) {
    c.Field("BtnClickClip", &LevelSelection::BtnClickClip);
    c.Field("lockSprite", &LevelSelection::lockSprite);
    c.Field("multipleLocks", &LevelSelection::multipleLocks);
    c.Field("loading", &LevelSelection::loading);
    c.Field("Content", &LevelSelection::Content);
    c.Op("btnSelectLevel", &LevelSelection::btnSelectLevel);
    c.Op("btn_back", &LevelSelection::btn_back);
    c.Op("Back", &LevelSelection::Back);
}

void LevelSelection::Start() {
    MainMenuUI::isMainMenu = false;
    srcBtnClick =
        platform::Ref<platform::AudioSource>(&object().AddComponent<platform::AudioSource>());
    // The pause before a level counts scaled time; at a scale of 0 it would not end.
    world().SetTimeScale(1);
    world().device().ReleasePointerLock();
    // PlaceStrip needs a value even when levels is empty and the loop does not run.
    int unlocked = Preferences::Instance->LevelUnlock();
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        // Read afresh for every button: a bundle applied at one button opens the ones after it.
        unlocked = Preferences::Instance->LevelUnlock();
        SetUpButton(i, unlocked);
    }
    PlaceStrip(unlocked);
    MainGameManager::instance->LevelSelectionStart();
}

void LevelSelection::SetUpButton(int i, int unlocked) {
    platform::Button& button = *levels[i];
    platform::SceneObject& lock = *button.object().FindChild("lock");
    platform::PreferenceStore& store = world().prefs();
    // Index i is level i + 1: with 3 levels unlocked, indices 0 to 2 open.
    if (i <= unlocked - 1) {
        button.interactable = true;
        lock.SetActive(false);
        return;
    }
    if (store.GetInt("unlockalllevels_6_99", 0) == 1) {
        lock.SetActive(false);  // the button stays as the scene made it
        return;
    }
    button.interactable = false;
    platform::Image& picture = *lock.GetComponent<platform::Image>();
    if (multipleLocks) {
        picture.sprite = multipleLockSprite[i];
        return;
    }
    picture.sprite = lockSprite;
    Preferences& prefs = *Preferences::Instance;
    // The larger bundle is tried first, and a locked button uses up one at most. With 3 unlocked
    // and the ten-level flag set, index 3 raises the progress to 10 but stays locked itself,
    // indices 4 to 9 open in the same pass, and the reload opens index 3.
    for (auto [flag, upTo] : {std::pair{"unlock10levels_3_99", 10}, {"unlock5levels_1_99", 5}}) {
        if (store.GetInt(flag, 0) != 1) continue;
        // The larger value is kept, so a bundle cannot take progress away: 7 unlocked with the
        // five-level flag stays 7.
        prefs.SetLevelUnlock(std::max(prefs.LevelUnlock(), upTo));
        world().LoadScene("LevelSelection");  // the screen is built again with the new levels
        store.SetInt(flag, 0);
        return;
    }
}

void LevelSelection::PlaceStrip(int unlocked) {
    if (unlocked <= 3) {
        Content->anchoredX = 0;
    } else if (unlocked >= 5 && unlocked <= 7) {
        Content->anchoredX = -1815;
    } else if (unlocked >= 9) {
        Content->anchoredX = -2700;
    } else {
        return;  // 4 and 8 leave the strip where the scene put it
    }
    Content->anchoredY = 0;
}

void LevelSelection::btnSelectLevel(int levelNum) {
    // The gameplay scene takes its level from Preferences, so the choice has to be stored before
    // that scene loads.
    Preferences::Instance->SetLevel(levelNum);
    loading->SetActive(true);
    StartSequence(LoadLevelAfterPause());
    MonetizationManager::instance->ShowInterstitial(MainGameManager::instance->MData.LevelBtnInt);
    MainGameManager::instance->LoadingStart();
}

platform::TimedSequence LevelSelection::LoadLevelAfterPause() {
    co_await platform::Wait{kLoadingSeconds};
    world().LoadScene("GamePlay");
}

void LevelSelection::btn_back() {
    loading->SetActive(true);
    Invoke("Back", kBackSeconds);
}

void LevelSelection::Back() {
    world().LoadScene("MainMenu");
}
