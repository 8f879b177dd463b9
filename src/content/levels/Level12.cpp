#include "levels/Level12.h"
#include "content/house/HouseParts.h"
#include "content/levels/LevelBuilders.h"
#include "content/player/Padlock.h"
#include "levels/LetterLock.h"
#include "levels/LightsOut.h"
#include "player/LockOpenningScript.h"

// Level 12: the neighbour has carried the torch into his dining room and shut its door on a letter
// lock. Slip in at the back door, go to the locked door in the kitchen and dial the code, one
// letter at a time. The lock opens, the door swings open, and the lights go out all over the
// house: take the torch from the dining table and its two batteries, and make for the glowing
// circle in the yard while he gropes about in the dark.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr Vec3 kAtTheLock{9.0f, kFloor, -1.0f};  // in the kitchen, before the dining-room door
constexpr Vec3 kOnTheDoor{9.35f, 1.0f, -0.02f};  // the kitchen face of the closed door
const Vec3 kTorchAt = On(house::kDiningTableAt, house::kTableHeight);
const Vec3 kFruitsAt = On(house::kKitchenTableAt, house::kTableHeight);
const Vec3 kLivingRoom = In(Room::LowerRoom, 0.5f, 0.45f);
constexpr Color kSteel{0.55f, 0.57f, 0.6f, 1};
constexpr Color kLampOff{0.2f, 0.22f, 0.3f, 1};
constexpr Color kLampOn{1.0f, 0.85f, 0.3f, 1};

// The house's own lamps: off, it is the daylight that lights the house until the lock opens.
std::vector<ObjectRef> HouseLamps(const LevelSet& set) {
    std::vector<ObjectRef> lamps;
    for (const house::RoomPlan& room : house::kRooms)
        lamps.push_back(set.House("Rooms/" + std::string(room.name) + "/Light"));
    return lamps;
}

// From the kitchen the camera watches him carry the torch into the dining room and set it on the
// table, then come out and shut the door behind him.
const level::CutScene kOpening{
    {{0.0f, {5.0f, 1.8f, -4.4f}, {9, 1.2f, 0}},
     {3.0f, {6.5f, 1.8f, -2.0f}, kTorchAt},
     {5.0f, {7.0f, 1.7f, -2.6f}, {9, 1.1f, 0}},
     {7.0f, {7.6f, 1.6f, -2.2f}, kOnTheDoor}},
    {{Cast::Neighbour,
      {{0.0f, {3.8f, kFloor, -3}},
       {1.5f, {8.6f, kFloor, -1.2f}},
       {2.8f, {8.2f, kFloor, 2.6f}},
       {3.8f, {9.0f, kFloor, 1.2f}},
       {5.0f, {9.0f, kFloor, -1.2f}},
       {7.0f, {4.2f, kFloor, -3}}}}},
};

// The letter lock's box on the door, its five dials, and the padlock through it.
SceneObject& Locker(LevelSet& set, SceneObject*& doorLock) {
    SceneObject& locker = set.Marker("Locker", kOnTheDoor);
    house::Block(set.world, locker, "Plate", kOnTheDoor, Vec3(0.32f, 0.2f, 0.03f), kSteel,
                 house::Solid::None);
    for (int i = 0; i < 5; ++i) {
        house::Block(set.world, locker, "Dial", kOnTheDoor + Vec3(-0.12f + 0.06f * i, 0, -0.03f),
                     Vec3(0.045f, 0.07f, 0.03f), house::palette::kBlack, house::Solid::None);
    }
    SceneObject& lock = Padlock(set.world, locker, "DoorLock", 1.6f);
    lock.SetPosition(kOnTheDoor + Vec3(0.2f, -0.1f, -0.04f));
    doorLock = &lock;
    return locker;
}

SceneObject& Fruits(LevelSet& set) {
    SceneObject& bowl = set.Marker("Fruits", kFruitsAt);
    house::Shape(set.world, bowl, "Bowl", Primitive::Cylinder, kFruitsAt + Vec3(0, 0.04f, 0),
                 Vec3(0.34f, 0.08f, 0.34f), house::palette::kWhite, house::Solid::None);
    const Color kinds[] = {{0.85f, 0.1f, 0.1f, 1}, {1, 0.6f, 0.1f, 1}, {0.95f, 0.9f, 0.2f, 1}};
    for (int i = 0; i < 3; ++i) {
        house::Shape(set.world, bowl, "Fruit", Primitive::Sphere,
                     kFruitsAt + Vec3(-0.08f + 0.08f * i, 0.12f, 0.02f * (i % 2)), Vec3(0.09f),
                     kinds[i], house::Solid::None);
    }
    return bowl;
}

// The trigger before the door that takes the lock into the hands.
LockOpenningScript& LockTrigger(LevelSet& set, const HeldLock& held, SceneObject& doorLock) {
    SceneObject& trigger = set.TriggerVolume("LockOpenningObject", kAtTheLock, Vec3(1.6f, 2, 1.2f));
    auto& lock = trigger.AddComponent<LockOpenningScript>();
    lock.PlayerThinhgs = set.refs.player->FindDescendant("Hands");
    lock.HandLock = held.lock;
    lock.DoorLock = doorLock;
    lock.HandAnimator = *held.handAnimator;
    return lock;
}

// Five lamps over the field, one a dial: lit as far as the code has come.
void Dials(LevelSet& set, Level12& s, SceneObject& panel) {
    ObjectRef* markers[] = {&s.Password_1, &s.Password_2, &s.Password_3, &s.Password_4,
                            &s.Password_5};
    for (int i = 0; i < 5; ++i) {
        float x = -100 + 50.0f * i;
        UiObject(set.world, "Dial" + std::to_string(i + 1), panel, Vec2(0.5f, 0.5f), x, -104, 34,
                 16, kLampOff);
        SceneObject& lamp = UiObject(set.world, "Password_" + std::to_string(i + 1), panel,
                                     Vec2(0.5f, 0.5f), x, -104, 34, 16, kLampOn);
        lamp.SetActive(i == 0);  // the first dial is the one being turned from the start
        *markers[i] = lamp;
    }
}

}  // namespace

void BuildLevel12(LevelSet& set) {
    auto& s = set.Scenario<Level12>();
    s.DirectionalLight = set.world.Find("Sun");
    s.KitchenOpenRoomDoor2 = set.House("Doors/OpenDiningRoomDoor");
    s.KitchenClosedRoomDoor = set.House("Doors/ClosedDiningRoomDoor");
    set.root.AddComponent<LightsOut>().lamps = HouseLamps(set);

    SceneObject* doorLock = nullptr;
    s.Locker = Locker(set, doorLock);
    s.Fruits = Fruits(set);
    HeldLock held = BuildHeldLock(set.world, *set.refs.player->FindDescendant("PlayerCamera"));
    s.HandAnimator = *held.handAnimator;
    s.LockAnimator = *held.lockAnimator;
    s.PlayerThinhgs = set.refs.player->FindDescendant("Hands");
    s.LockOpenningObject = LockTrigger(set, held, *doorLock).object();

    CodePanel panel =
        set.CodeEntry("LevelUnlockInputField", {.title = "level.12.code.title",
                                                .note = "level.12.code.note",
                                                .noteArgs = {Arg("code", letter_lock::kCode)},
                                                .confirmLabel = "level.12.code.open",
                                                .confirmOperation = "OpenLock"});
    s.LevelUnlockInputField = panel.panel;
    s.LevelUnlockInputFieldEnter = panel.confirm;
    panel.confirm->SetActive(false);
    s.PasswordComplete = panel.note;
    panel.note->SetActive(false);
    Dials(set, s, *panel.panel);

    SceneObject& torch = set.Item("Torch", "Torch", kTorchAt);
    torch.SetRotation(Euler(0, 90, 0));
    set.Item("Cell1", "Battery", On(Vec3(11.2f, kFloor, 1.2f), 0.8f));  // on the armchair's back
    set.Item("Cell2", "Battery",
             On(house::kDiningTableAt + Vec3(0.8f, 0, 0.2f), house::kTableHeight));
    s.LevelCompleteMagicEura = set.Goal("LevelCompleteMagicEura", house::kBackDoorStep, 1.2f);
    set.Trail("footStep", {Door("BackDoorway"),
                           In(Room::Hall, 0.5f, 0.5f),
                           Door("KitchenDoorway"),
                           {6.5f, kFloor, -1.8f},
                           kAtTheLock})
        .SetActive(true);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    set.Prop("Torch", *s.Cutscene1, kTorchAt).SetRotation(Euler(0, 90, 0));

    // In the dark he has to bump into the player to notice.
    set.Neighbour(
        {.start = kLivingRoom, .heading = 90, .chaseDistance = 3, .patrolMin = 1, .patrolMax = 4});
    set.FromTheYard();
}

}  // namespace content
