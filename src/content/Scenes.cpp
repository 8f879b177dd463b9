#include "content/Scenes.h"

#include "ads/MainGameManager.h"
#include "ads/MonetizationManager.h"
#include "flow/Preferences.h"
#include "platform/Scene.h"

namespace content {

using namespace platform;

namespace {
// The menus come with their own screens; until then each is a plain titled scene, so the scene
// changes of the gameplay panels really happen.
void BuildTitledScene(World& world, const std::string& title) {
    SceneObject& camera = world.CreateObject("MenuCamera");
    camera.AddComponent<Camera>();
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<RectLayout>().width = 1280;
    canvas.GetComponent<RectLayout>()->height = 720;
    SceneObject& label = world.CreateObject("Title", &canvas);
    label.AddComponent<RectLayout>();
    label.AddComponent<TextLabel>().text = title;
}
}  // namespace

void RegisterScenes(World& world) {
    world.RegisterScene("GamePlay", BuildGamePlayScene);
    world.RegisterScene("MainMenu", [](World& w) { BuildTitledScene(w, "Prank House"); });
    world.RegisterScene("LevelSelection", [](World& w) { BuildTitledScene(w, "Choose a level"); });
    world.RegisterScene("TestRoom", BuildTestRoom);
}

void CreateRunServices(World& world) {
    SceneObject& prefs = world.CreateObject("Preferences");
    world.MarkSurvivor(prefs);
    prefs.AddComponent<Preferences>();

    SceneObject& main = world.CreateObject("MainGameManager");
    main.AddComponent<MainGameManager>();

    SceneObject& ads = world.CreateObject("MonetizationManager");
    ads.AddComponent<QuolbMonetization::MonetizationManager>();
}

}  // namespace content
