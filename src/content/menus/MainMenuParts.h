#pragma once

#include "content/menus/MenuParts.h"

class MainMenuUI;

// The panels of the main menu, each built by its own file and wired into `MainMenuUI`.
namespace content::menus {

struct MainMenuRefs {
    platform::SceneObject* canvas = nullptr;
    platform::SceneObject* menu = nullptr;  // carries MainMenuUI
    MainMenuUI* ui = nullptr;
    platform::SceneObject* shop = nullptr;  // carries DataManager
};

// The five figures of each preview and the panels that show them.
void BuildPreviewPanels(platform::World& world, const MainMenuRefs& refs);
// The eight offers, their taken marks and confirmation panels.
void BuildShopPanel(platform::World& world, const MainMenuRefs& refs);
// Sound and music, and the player's own settings.
void BuildSettingsPanel(platform::World& world, const MainMenuRefs& refs,
                        platform::AudioSource& music);
// The settings' Controls page, drawn over the settings panel, and the button there that opens it.
void BuildControlsPanel(platform::World& world, platform::SceneObject& settings);

}  // namespace content::menus
