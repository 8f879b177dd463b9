/*
 * Ties each scene name to the function that builds it, and sets up the objects a run carries from
 * launch. Registering only hands the builders over; none is called here.
 */
#include "content/Scenes.h"

#include "ads/MainGameManager.h"
#include "ads/MonetizationManager.h"
#include "content/AdConfiguration.h"
#include "flow/KeyPressPaused.h"
#include "flow/LoadingScene.h"
#include "flow/Preferences.h"
#include "flow/StoredValues.h"
#include "platform/Scene.h"
#include "platform/UserSettings.h"

namespace content {

using namespace platform;

void RegisterScenes(World& world) {
    // The first scene goes by the shared constant, so renaming it there changes this entry too;
    // the other names are literals that callers must match exactly.
    world.RegisterScene(kFirstScene, BuildSplashScene);
    world.RegisterScene("MainMenu", BuildMainMenu);
    world.RegisterScene("LevelSelection", BuildLevelSelection);
    world.RegisterScene("Loading", BuildLoadingScene);
    world.RegisterScene("GamePlay", BuildGamePlayScene);
    world.RegisterScene("TestRoom", BuildTestRoom);
}

void BuildLoadingScene(World& world) {
    world.CreateObject("Loading").AddComponent<LoadingScene>();
}

void CreateRunServices(World& world, const RunServices& services) {
    // The stored values are put right before any object below exists, so a component that reads
    // one as it is added finds it already in range.
    ClampStoredSettings(world.prefs(), world.log());
    BringStoredValuesIntoRange(world.prefs(), world.log());
    world.System<InputBindings>().CheckStored();

    SceneObject& prefs = world.CreateObject("Preferences");
    world.MarkSurvivor(prefs);
    prefs.AddComponent<Preferences>();

    SceneObject& main = world.CreateObject("MainGameManager");
    main.AddComponent<MainGameManager>();

    SceneObject& ads = world.CreateObject("MonetizationManager");
    ConfigureAds(ads.AddComponent<QuolbMonetization::MonetizationManager>());

    // Off by default: a run with plain RunServices never creates this object.
    if (services.timeScaleKeys) {
        SceneObject& keys = world.CreateObject("KeyPressPaused");
        world.MarkSurvivor(keys);
        keys.AddComponent<KeyPressPaused>();
    }
}

}  // namespace content
