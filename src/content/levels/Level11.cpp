#include "levels/Level11.h"
#include "content/house/HouseParts.h"
#include "content/levels/LevelBuilders.h"
#include "levels/ShutDoors.h"
#include "neighbour/CheckPlayerInMagicEura.h"

// Level 11: the neighbour has a computer that runs his whole house, and he keeps its password on
// a note by the screen. Slip in at the back door, creep up to the study, and type the password in:
// every door in the house flies open, he runs out of his own front door in a fright, and the
// player strolls out of the back.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr float kUpper = house::kStoreyHeight;
constexpr Vec3 kAtTheComputer{9.0f, kUpper, 4.7f};  // in front of the desk
const Vec3 kScreen = house::kComputerAt + Vec3(0, 0.76f + 0.225f, -0.05f);
const Vec3 kKitchen = In(Room::Kitchen, 0.45f, 0.4f);
constexpr Color kScreenGlow{0.55f, 0.8f, 1.0f, 1};
constexpr Color kGranted{0.35f, 1.0f, 0.45f, 1};
constexpr Color kNote{1.0f, 0.92f, 0.45f, 0.95f};

// From the yard the camera finds him at his computer upstairs, typing; then he goes down to the
// kitchen for his tea.
const level::CutScene kOpening{
    {{0.0f, {-0.5f, 4, 16}, house::kBackWallLook},
     {2.5f, {6.0f, 4.7f, 3.2f}, kScreen},
     {4.5f, {7.2f, 4.5f, 3.6f}, kScreen},
     {6.0f, {1.0f, 4.2f, 3.0f}, house::kTopOfTheStairs + Vec3(0, 0.6f, -2)},
     {7.5f, {3.6f, 1.8f, -1.0f}, kKitchen + Vec3(0, 1.1f, 0)}},
    {{Cast::Neighbour,
      {{0.0f, kAtTheComputer},
       {4.2f, kAtTheComputer},
       {5.2f, house::kTopOfTheStairs},
       {6.4f, {2, kFloor, -1.5f}},
       {7.5f, kKitchen}}}},
};

// The screen takes the password.
const level::CutScene kGranted1{
    {{0.0f, {9.0f, 4.2f, 4.4f}, kScreen}, {3.0f, {9.0f, 4.1f, 4.8f}, kScreen}}, {}};

// Up and down the landing, every door stands open.
const level::CutScene kDoorsOpen{{{0.0f, {0.5f, 4.6f, -5.0f}, {-2, kUpper + 1.2f, 0}},
                                  {3.5f, {0.5f, 4.6f, 3.0f}, {3, kUpper + 1.2f, -3}}},
                                 {}};

// Down in the hall he sees the doors of his house open by themselves.
const level::CutScene kFright{
    {{0.0f, {0.5f, 1.8f, 1.5f}, {1.5f, 1.3f, -2.5f}}, {3.5f, {0.8f, 1.8f, 2.0f}, {0, 1.4f, -4}}},
    {{Cast::Neighbour,
      {{0.0f, {3.8f, kFloor, -3}}, {1.5f, {1.5f, kFloor, -2.5f}}, {3.5f, {0.6f, kFloor, -3.2f}}}}},
};

// Out of his own front door he runs, down the garden path.
const level::CutScene kRunsOff{
    {{0.0f, {3.0f, 2.0f, -10.5f}, house::kMainDoorLook}, {3.0f, {3.5f, 2.2f, -12}, {0, 0.8f, -18}}},
    {{Cast::Neighbour, {{0.0f, {0, kFloor, -3.5f}}, {3.0f, house::kGatePoint}}}}};

// And the player strolls out of the back door, the house their own.
const level::CutScene kStrollOut{
    {{0.0f, {-3.0f, 2.0f, 12}, house::kBackStepEye}, {3.0f, {-3.5f, 2.2f, 13}, {-0.5f, 1, 9}}},
    {{Cast::Player, {{0.0f, {-0.5f, kFloor, 4.5f}}, {3.0f, {-0.5f, 0, 10}}}}}};

SceneObject& Screen(LevelSet& set, SceneObject& parent, const std::string& name, Color colour) {
    SceneObject& screen = house::Block(set.world, parent, name, kScreen, Vec3(0.62f, 0.38f, 0.02f),
                                       colour, house::Solid::None);
    screen.Require<MeshRenderer>().emissive = true;
    return screen;
}

// The note stuck by his screen, as the player reads it: it stays up once read.
SceneObject& Note(LevelSet& set) {
    SceneObject& note = UiObject(set.world, "PasswordText", *set.refs.canvas, Vec2(1, 0), -190, 190,
                                 340, 130, kNote);
    UiText(set.world, "NoteTitle", note, "level.11.note.title", Vec2(0.5f, 0.5f), 0, -30, 320, 34,
           22)
        .Require<TextLabel>()
        .color = Color(0.2f, 0.15f, 0.05f, 1);
    auto& password = UiText(set.world, "NoteText", note, "", Vec2(0.5f, 0.5f), 0, 18, 320, 44, 30)
                         .Require<TextLabel>();
    // The words on the note are the password the computer takes, in any language.
    password.Say("level.11.note.text", {Arg("password", Level11::kPassword)});
    password.color = Color(0.1f, 0.1f, 0.3f, 1);
    note.SetActive(false);
    return note;
}

}  // namespace

void BuildLevel11(LevelSet& set) {
    auto& s = set.Scenario<Level11>();
    s.StoreRoomInterior = set.House("Rooms/StoreRoom/Light");
    s.ClosedLowerRoomDoor = set.House("Doors/ClosedLowerRoomDoor");
    s.ClosedMainDoor = set.House("Doors/ClosedMainDoor");
    s.ClosedLeftUpperRoomDoor = set.House("Doors/ClosedUpperLeftRoomDoor");
    s.ClosedUpperRightRoomDoor = set.House("Doors/ClosedUpperRightRoomDoor");
    s.ClosedUpperMostRightRoomDoor = set.House("Doors/ClosedUpperMostRightRoomDoor");
    // While he is in, his doors are shut (the main door is, in every level).
    set.root.AddComponent<ShutDoors>().doors = {s.ClosedLowerRoomDoor, s.ClosedLeftUpperRoomDoor,
                                                s.ClosedUpperRightRoomDoor,
                                                s.ClosedUpperMostRightRoomDoor};
    s.Computer = Screen(set, set.root, "Computer", kScreenGlow);
    s.Computer->SetActive(false);

    s.MagicEuraLight = set.Zone<CheckPlayerInMagicEura>("MagicEuraLight", kAtTheComputer, 0.9f);
    auto& zone = s.MagicEuraLight->FindChild("Trigger")->Require<CheckPlayerInMagicEura>();
    zone.CameraLockTextBox = UiText(set.world, "CameraLockTextBox", *set.refs.canvas,
                                    "level.11.computer", Vec2(0.5f, 0), 0, 170, 700, 40, 26);
    zone.CameraLockTextBox->SetActive(false);
    s.PasswordText = Note(set);
    CodePanel panel =
        set.CodeEntry("LevelUnlockInputField", {.title = "level.11.code.title",
                                                .note = "level.11.code.note",
                                                .noteArgs = {Arg("password", Level11::kPassword)},
                                                .confirmLabel = "common.ok",
                                                .confirmOperation = "Check_Password",
                                                .closeOperation = "HidePasswordPanel"});
    s.LevelUnlockInputField = panel.panel;
    set.Trail("footStep", {Door("BackDoorway"),
                           In(Room::Hall, 0.5f, 0.6f),
                           {2, kFloor, -1.5f},
                           house::kTopOfTheStairs,
                           Door("UpperRoomWithStairsDoorway"),
                           {7, kUpper, 4.2f},
                           kAtTheComputer})
        .SetActive(true);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    s.Cutscene2 = set.CutScene("Cutscene2", kGranted1);
    Screen(set, *s.Cutscene2, "AccessGranted", kGranted);
    s.Cutscene3 = set.CutScene("Cutscene3", kDoorsOpen);
    s.Cutscene4 = set.CutScene("Cutscene4", kFright);
    s.Cutscene5 = set.CutScene("Cutscene5", kRunsOff);
    s.Cutscene6 = set.CutScene("Cutscene6", kStrollOut);

    // Over his tea he notices only someone who comes into the kitchen.
    set.Neighbour(
        {.start = kKitchen, .heading = 90, .chaseDistance = 3, .patrolMin = 1, .patrolMax = 3});
    set.FromTheYard();
}

}  // namespace content
