/*
 * Assembles the splash screen: the garden view and music behind, then a shaded full-size panel
 * that carries the SplashScene component, the title picture, three texts and a loading bar.
 */
#include "content/Scenes.h"
#include "content/menus/MenuParts.h"
#include "flow/SplashScene.h"

namespace content {

using namespace platform;
using namespace menus;

void BuildSplashScene(World& world) {
    BuildGardenView(world, "SplashCamera");
    BackgroundMusic(world);
    SceneObject& canvas = MenuCanvas(world);
    SceneObject& splash = FullPanel(world, "Splash", canvas, kShadeColor, true);
    splash.AddComponent<SplashScene>();
    SceneObject& picture = UiObject(world, "TitlePicture", splash, kCentre, 0, -250, 280, 170);
    picture.AddComponent<Image>().sprite = "title";
    // The picture only decorates, so it lets pointer input through to what lies beneath it.
    picture.Require<RectLayout>().passesPointer = true;
    UiText(world, "GameTitle", splash, "game.title", kCentre, 0, -90, 900, 120, 96);
    UiText(world, "Tagline", splash, "splash.tagline", kCentre, 0, 10, 900, 50, 30);
    UiText(world, "LoadingText", splash, "common.loading", kCentre, 0, 150, 400, 40, 24);
    AddLoadingBar(world, splash, 11, 0, 190, 420);
}

}  // namespace content
