#pragma once

#include "events/LevelTraits.h"
#include "platform/Scene.h"

namespace content {

// What the gameplay scene's builders hand each other: the objects every level wires into its
// scenario and triggers.
struct GamePlayRefs {
    platform::SceneObject* player = nullptr;          // "Player", tagged "Player"
    platform::SceneObject* playerthings = nullptr;    // "Playerthings": hidden with the player
    platform::SceneObject* enemy = nullptr;           // "Enemy", tagged "Enemy"
    platform::SceneObject* house = nullptr;           // "House"
    platform::SceneObject* playerControls = nullptr;  // the on-screen control layer
    platform::SceneObject* canvas = nullptr;          // root of the gameplay user interface
    platform::SceneObject* dialogs = nullptr;         // the object carrying `dialoges`
    platform::SceneObject* hints = nullptr;           // the object carrying `HintsManager`
    platform::SceneObject* hintPanel = nullptr;       // the hint panel, with `HintPanelManager`
    platform::SceneObject* spawn = nullptr;           // the level being built: `SpawnN`
    platform::SceneObject* prompts[4] = {};           // `Dialouge1` .. `Dialouge4`
};

// The one house all levels share.
platform::SceneObject& BuildHouse(platform::World& world);

// The player: body, camera, hands and item models, the torch; its on-screen buttons go under
// `playerControls`. Returns the object named "Player".
platform::SceneObject& BuildPlayer(platform::World& world, platform::SceneObject& playerControls);

// The neighbour with its catch camera and flight point, named `name` under `parent` (none: the
// scene's top). The house's own is "Enemy"; a level may have a second one of its own.
platform::SceneObject& BuildNeighbour(platform::World& world, const std::string& name = "Enemy",
                                      platform::SceneObject* parent = nullptr);

// The captions of the sounds that carry meaning, in a band at the bottom of the view under
// `canvas`; it shows while the player's "Captions" setting is on and such a sound plays.
void BuildSoundCaptions(platform::World& world, platform::SceneObject& canvas);

// One level's content under its root `LevelN` (switched off; the level manager switches the
// current one on).
void BuildLevel(platform::World& world, int level, platform::SceneObject& root,
                const GamePlayRefs& refs);
// The plain facts of `level` from its row; none outside 1..25.
const levels::LevelTraits& LevelTraitsOf(int level);

// A user-interface object with its place on screen.
platform::SceneObject& UiObject(platform::World& world, const std::string& name,
                                platform::SceneObject& parent, platform::Vec2 anchor, float x,
                                float y, float width, float height,
                                platform::Color background = {0, 0, 0, 0});
// A button named after the operation it calls on `target`'s component of `className`, labelled
// with the words of `labelKey` in the player's language (none: no label).
platform::SceneObject& UiButton(platform::World& world, const std::string& name,
                                platform::SceneObject& parent, const std::string& labelKey,
                                platform::SceneObject& target, const std::string& className,
                                const std::string& operation, platform::Vec2 anchor, float x,
                                float y, float width = 220, float height = 64, int argument = 0);
// A picture the interface draws by name ("coin", "pause", "hint", "mission", "sound", "music",
// "title", "padlock"), `size` reference pixels square.
platform::SceneObject& UiIcon(platform::World& world, const std::string& name,
                              platform::SceneObject& parent, const std::string& sprite,
                              platform::Vec2 anchor, float x, float y, float size,
                              platform::Color color = {1, 1, 1, 1});
// Gives a button a round badge with a picture at its left edge; returns the button.
platform::SceneObject& WithIcon(platform::World& world, platform::SceneObject& button,
                                const std::string& sprite);
// How the keyboard and a controller treat a button: Escape and B press the back button of what
// is on top; the focus starts on the start button of a screen or panel that opens.
platform::SceneObject& MarkBack(platform::SceneObject& button);
platform::SceneObject& MarkFocusStart(platform::SceneObject& button);
// A group whose buttons are left to the pointer and their own keys (the play view's).
void SkipFocus(platform::SceneObject& group);
// A label showing the words of `key` in the player's language; with no key, the text its
// component sets (a number).
platform::SceneObject& UiText(platform::World& world, const std::string& name,
                              platform::SceneObject& parent, const std::string& key,
                              platform::Vec2 anchor, float x, float y, float width, float height,
                              float fontSize = 28);

}  // namespace content
