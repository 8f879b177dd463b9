#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Console.h"
#include "content/Scenes.h"
#include "events/RunningLevel.h"
#include "flow/DialogueText.h"
#include "flow/LevelTexts.h"
#include "platform/Scene.h"
#include "platform/ads/AdScreen.h"
#include "platform/ui/InputPrompt.h"
#include "support/GamePlayWorld.h"

namespace texttest {

using namespace platform;

// The three shapes of window the texts must fit: a wide one, a squarer one and a phone's.
struct Shape {
    const char* name;
    int width, height;
};
inline constexpr Shape kShapes[] = {{"16:9", 1280, 720}, {"4:3", 960, 720}, {"19.5:9", 1560, 720}};

inline WorldConfig TableWorld() {
    WorldConfig c = testsupport::QuietWorld();
    testsupport::WithEnglishTables(c);
    return c;
}

// A scene of the game as a run starts it: its services, the level stored, a frame in.
inline void OpenScene(World& world, const std::string& scene, int level = 1) {
    content::RegisterScenes(world);
    world.prefs().SetInt("level", level);
    world.prefs().SetInt("levelUnlock", content::kLevelCount);
    content::CreateRunServices(world);
    world.LoadSceneNow(scene);
    world.Step(1.0f / 60);
}

// Every panel, message and prompt of the scene switched on at once, with what lies under them:
// each text shows in its own place, as it does when its moment comes.
inline void ShowEveryText(World& world) {
    // A prompt slot the level's story never shows has no words; which slots it shows is the
    // story's, and its walkthrough shows them.
    auto unused = [&](const SceneObject& o) {
        auto* d = o.GetComponent<DialogueText>();
        int level = levels::CurrentLevel();
        return d &&
               !world.texts().HasEnglish(LevelTextKey(level, "prompt." + std::to_string(d->slot)));
    };
    std::vector<SceneObject*> ui;
    for (auto& o : world.objects()) {
        if (o->GetComponent<RectLayout>()) ui.push_back(o.get());
    }
    for (SceneObject* o : ui) {
        bool shown = true;
        for (SceneObject* p = o; p; p = p->parent()) shown = shown && !unused(*p);
        if (!shown) continue;
        for (SceneObject* p = o; p; p = p->parent()) p->SetActive(true);
    }
}

// Every word made again in the language now chosen, and every key prompt for `device`.
inline void RefreshWords(World& world, InputDevice device = InputDevice::Touch) {
    world.input().SetLastDevice(device);
    for (TextLabel* l : world.FindComponents<TextLabel>(true)) l->Refresh();
    for (Button* b : world.FindComponents<Button>(true)) b->Refresh();
    for (InputPrompt* p : world.FindComponents<InputPrompt>(true)) {
        if (!p->object().activeInHierarchy()) continue;
        p->SetEnabled(false);
        p->SetEnabled(true);
    }
}

// An advertisement's cover and both banners, over whatever the world shows.
struct AdsShown {
    AdSettings settings;  // the screen keeps it by reference
    AdScreen screen;
    AdsShown(World& world, FullScreenKind kind) : screen(world, settings) {
        screen.ShowFullScreen(kind, "secondary", {});
        screen.Step(0);
        screen.SetBannerShown(screen.AddBanner(320, 50, {0.5f, 1}, "primary"), true);
        screen.SetBannerShown(screen.AddBanner(300, 250, {1, 0.5f}, "primary"), true);
    }
};

// Runs console lines on the world; fails the test on a line that fails.
inline void RunLines(World& world, const std::string& lines) {
    std::ostringstream out, err;
    app::Console console(world, 1.0f / 60, out, err);
    std::istringstream script(lines);
    ASSERT_EQ(console.Run(script, "screen"), 0) << err.str();
}

// A path that finds the object: its name under its parents.
inline std::string PathOf(const SceneObject& o) {
    std::string path = o.name();
    for (const SceneObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

}  // namespace texttest
