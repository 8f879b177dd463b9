/*
 * Starts two independent timers, one that calls the manager's first loading step after 3 and one
 * that loads "MainMenu" after waits of 10 and 1.
 */
#include "flow/SplashScene.h"

#include "ads/MainGameManager.h"

void SplashScene::Describe(platform::ClassBuilder<SplashScene>& c) {
    c.Op("ShowNecessary", &SplashScene::ShowNecessary);
}

void SplashScene::Start() {
    StartSequence(Splash());
    // The method is named by string, so this must match the name registered in Describe.
    Invoke("ShowNecessary", 3);
}

void SplashScene::ShowNecessary() {
    MainGameManager::instance->FirstLoadingStart();
}

platform::TimedSequence SplashScene::Splash() {
    co_await platform::Wait{10};
    if (world().prefs().GetInt("OneTimeOpen", 0) == 0) {
        world().prefs().SetInt("OneTimeOpen", 1);
        world().SetTimeScale(1);
    }
    co_await platform::Wait{1};
    world().LoadScene("MainMenu");
}
