#include "content/GamePlayParts.h"
#include "content/HighlightPalette.h"
#include "content/Scenes.h"
#include "content/TestRoomParts.h"
#include "content/help/LevelHelp.h"
#include "content/player/Fixtures.h"
#include "content/player/Items.h"
#include "flow/HintPanelManager.h"
#include "flow/HintsManager.h"
#include "flow/Preferences.h"
#include "levels/RoomLevel.h"
#include "platform/Physics.h"
#include "player/PlayerInteractions.h"

namespace content {

using namespace platform;

namespace {

constexpr float kHalfSize = 15;       // metres from the centre to each wall
constexpr float kItemSpacing = 2.5f;  // metres between neighbouring items
constexpr float kItemRow = 4;         // metres from the centre line to each row of items
constexpr float kFixtureRow = 11;     // metres from the centre to the row of fixtures
constexpr float kPedestalHeight = 0.9f;

void Block(World& world, const std::string& name, const Vec3& position, const Vec3& size,
           Color color) {
    SceneObject& o = world.CreateObject(name);
    o.SetPosition(position);
    o.SetLocalScale(size);
    o.AddComponent<MeshRenderer>().color = color;
    o.AddComponent<BoxCollider>().navigationStatic = true;
}

void BuildShell(World& world) {
    SceneObject& sun = world.CreateObject("Sun");
    sun.SetRotation(Euler(50, -30, 0));
    auto& light = sun.AddComponent<Light>();
    light.kind = LightKind::Directional;
    sun.AddComponent<SceneLook>();

    SceneObject& floor = world.CreateObject("Floor");
    floor.SetTag("Floor");
    floor.SetPosition(Vec3(0, -0.1f, 0));
    floor.SetLocalScale(Vec3(2 * kHalfSize, 0.2f, 2 * kHalfSize));
    floor.AddComponent<MeshRenderer>().color = Color(0.5f, 0.5f, 0.55f, 1);
    floor.AddComponent<BoxCollider>().navigationStatic = true;

    Color wall(0.8f, 0.78f, 0.7f, 1);
    Block(world, "WallNorth", Vec3(0, 1.5f, kHalfSize), Vec3(2 * kHalfSize, 3, 0.2f), wall);
    Block(world, "WallSouth", Vec3(0, 1.5f, -kHalfSize), Vec3(2 * kHalfSize, 3, 0.2f), wall);
    Block(world, "WallEast", Vec3(kHalfSize, 1.5f, 0), Vec3(0.2f, 3, 2 * kHalfSize), wall);
    Block(world, "WallWest", Vec3(-kHalfSize, 1.5f, 0), Vec3(0.2f, 3, 2 * kHalfSize), wall);
}

// The messages and hint steps the fixtures and hand sequences switch.
void BuildHints(World& world, SceneObject& canvas) {
    SceneObject& holder = world.CreateObject("HintsManager");
    auto& messages = holder.AddComponent<HintsManager>();
    BuildHintMessages(world, canvas, messages);

    // No paid hints here: the hint button only stands in for the one the manager switches off.
    messages.HintBtn = world.CreateObject("HintBtn", &canvas);
    messages.Levels.resize(kLevelCount);

    // The steps stay on the screen, not in a panel, so that a test can watch them switch.
    ObjectRef first = HintMessage(world, canvas, "Hint1", "test-room.hint.1");
    ObjectRef second = HintMessage(world, canvas, "Hint2", "test-room.hint.2");
    first->SetActive(true);
    auto& panel = world.CreateObject("HintPanel").AddComponent<HintPanelManager>();
    panel.Hints.resize(kLevelCount);
    for (auto& level : panel.Hints) level.LevelHint = {first, second};
}

void BuildItems(World& world) {
    const auto& kinds = ItemKinds();
    int perRow = static_cast<int>(kinds.size() + 1) / 2;
    for (size_t i = 0; i < kinds.size(); ++i) {
        int row = static_cast<int>(i) / perRow;
        int column = static_cast<int>(i) % perRow;
        float x = (column - (perRow - 1) / 2.0f) * kItemSpacing;
        float z = row == 0 ? kItemRow : -kItemRow;
        Block(world, std::string(kinds[i].tag) + "Pedestal", Vec3(x, kPedestalHeight / 2, z),
              Vec3(0.5f, kPedestalHeight, 0.5f), Color(0.3f, 0.3f, 0.35f, 1));
        SceneObject& item = BuildWorldItem(world, kinds[i].tag, nullptr);
        item.SetPosition(Vec3(x, kPedestalHeight, z));
    }
}

void BuildFixtures(World& world) {
    const char* tags[] = {"DoorWithKey",   "Switch",    "SimpleDoor", "Drawl",
                          "StoreRoomDoor", "LowerDoor", "FireAlaram"};
    float x = -9;
    for (const char* tag : tags) {
        BuildFixture(world, tag, Vec3(x, 0, kFixtureRow));
        x += 3;
    }
}

}  // namespace

// A room with one of every item and fixture, for trying the player's hands by hand and in tests.
// It has no game manager, prompts or level scenario: the player's calls into those do nothing.
// It plays as the stored level, so the items and fixtures behave as they do in that level.
void BuildTestRoom(World& world) {
    BuildShell(world);
    int level = Preferences::Instance ? Preferences::Instance->Level() : 1;
    world.CreateObject("RoomLevel").AddComponent<RoomLevel>().Plays(level, LevelTraitsOf(level));

    SceneObject& canvas = world.CreateObject("Canvas");
    auto& frame = canvas.AddComponent<RectLayout>();
    frame.anchor = Vec2(0, 0);
    frame.width = 1280;
    frame.height = 720;
    SceneObject& controls = UiObject(world, "playerControls", canvas, Vec2(0, 0), 0, 0, 1280, 720);
    controls.AddComponent<TouchLayout>();

    BuildSoundCaptions(world, canvas);
    BuildHints(world, canvas);
    SceneObject& player = BuildPlayer(world, controls);
    player.SetPosition(Vec3(0, 0, 0));

    SceneObject& tv = world.CreateObject("TVSound");
    tv.SetPosition(Vec3(kHalfSize - 1, 1, kFixtureRow));
    auto& sound = tv.AddComponent<AudioSource>();
    sound.clip = "tv";
    sound.loop = true;
    sound.playOnAwake = true;
    player.Require<PlayerInteractions>().TVSound = sound;

    BuildItems(world);
    BuildFixtures(world);
    BuildLocksAndFollowers(world, player, canvas);
    BuildTestRoomTargets(world);
    ColourOutlines(world);
}

}  // namespace content
