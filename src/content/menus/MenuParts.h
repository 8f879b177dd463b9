#pragma once

#include <string>

#include "content/GamePlayParts.h"

// What the screens around the levels share: their look, the canvas, the garden in front of the
// neighbour's house behind them, panels and the background music.
namespace content::menus {

constexpr platform::Vec2 kCentre{0.5f, 0.5f};
constexpr platform::Vec2 kTop{0.5f, 0};
constexpr platform::Vec2 kBottom{0.5f, 1};
constexpr platform::Vec2 kTopLeft{0, 0};
constexpr platform::Vec2 kTopRight{1, 0};
constexpr platform::Vec2 kLeft{0, 0.5f};

const platform::Color kPanelColor{0.08f, 0.1f, 0.16f, 0.92f};
const platform::Color kScreenColor{0.08f, 0.1f, 0.16f, 1};  // a panel that hides what is behind
const platform::Color kCardColor{0.16f, 0.2f, 0.3f, 1};
const platform::Color kShadeColor{0.02f, 0.03f, 0.06f, 0.55f};
const platform::Color kTakenColor{0.2f, 0.62f, 0.3f, 1};
const platform::Color kGold{0.98f, 0.78f, 0.2f, 1};
const platform::Color kQuietButton{0.3f, 0.36f, 0.5f, 1};

// The user interface's root, filling the window.
platform::SceneObject& MenuCanvas(platform::World& world);

// The lawn and the neighbour's house seen from the street, lit by the sun, and the camera that
// films it. Returns the camera's object.
platform::SceneObject& BuildGardenView(platform::World& world, const std::string& cameraName);

// A panel filling the window, switched off unless `active`.
platform::SceneObject& FullPanel(platform::World& world, const std::string& name,
                                 platform::SceneObject& parent, platform::Color background,
                                 bool active);
// A box in the middle of the window with a title and a message, by their keys.
platform::SceneObject& MessageBox(platform::World& world, const std::string& name,
                                  platform::SceneObject& parent, const std::string& titleKey,
                                  const std::string& messageKey);

// A button in the quiet colour of secondary actions (back, close).
platform::SceneObject& QuietButton(platform::World& world, const std::string& name,
                                   platform::SceneObject& parent, const std::string& labelKey,
                                   platform::SceneObject& target, const std::string& className,
                                   const std::string& operation, platform::Vec2 anchor, float x,
                                   float y, float width = 180, float height = 56);

// The music that plays through every screen: found where an earlier screen left it, else made
// here and kept alive through the later loads.
platform::AudioSource& BackgroundMusic(platform::World& world);

// A bar that fills over `seconds`, centred at (x, y) under `parent`.
void AddLoadingBar(platform::World& world, platform::SceneObject& parent, float seconds, float x,
                   float y, float width);

}  // namespace content::menus
