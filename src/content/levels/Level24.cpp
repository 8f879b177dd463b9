#include "content/levels/LevelBuilders.h"
#include "levels/LetterLock.h"
#include "levels/Level24_CutScene1.h"

// Level 24: the letter lock again, on his kitchen door this time. He has left the torch in the
// kitchen by his fry pan, shut the door on a letter lock and gone up to his bedroom. Slip in at
// the back door with empty hands, dial the code at the kitchen door one letter at a time, and as
// the lock comes off the lights go out all over the house: take the torch from the counter and
// its two batteries, and make for the glowing circle in the yard before he finds you in the dark.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr float kUpper = house::kStoreyHeight;
constexpr Vec3 kAtTheLock{2.1f, kFloor, -3.0f};  // in the hall, before the kitchen door
constexpr Vec3 kOnTheDoor{2.97f, 1.0f, -2.55f};  // the hall face of the closed kitchen door
const Vec3 kTorchAt = On(house::kKitchenCounterAt + Vec3(-1.6f, 0, 0.15f), house::kCounterHeight);
const Vec3 kPanAt = On(house::kKitchenCounterAt + Vec3(-0.8f, 0, 0.1f), house::kCounterHeight);
constexpr Vec3 kInHisBedroom{5.6f, kUpper, -2.4f};
constexpr Vec3 kOutInTheYard{2.5f, 0, 9.5f};

// From the hall the camera watches him go into his kitchen, where the torch lies on the counter,
// come out, shut the door behind him and go up the stairs to bed.
const level::CutScene kOpening{
    {{0.0f, {-1.3f, 1.8f, 0.5f}, {3, 1.2f, -3}},
     {2.4f, {0.2f, 1.8f, -1.8f}, {5.5f, 1.1f, -4.6f}},
     {4.2f, {0.0f, 1.8f, -2.0f}, kOnTheDoor},
     {6.5f, {-1.2f, 2.0f, -4.5f}, {2, 2.6f, 3}}},
    {{Cast::Neighbour,
      {{0.0f, {-0.4f, kFloor, 4.5f}},
       {1.4f, {2.2f, kFloor, -3}},
       {2.4f, {5.4f, kFloor, -4.5f}},
       {3.2f, {5.0f, kFloor, -3.6f}},
       {4.2f, {2.2f, kFloor, -2.8f}},
       {5.0f, {2.0f, kFloor, -1.6f}},
       {6.5f, {2.0f, 2.2f, 2.4f}}}}},
};

}  // namespace

void BuildLevel24(LevelSet& set) {
    auto& s = set.Scenario<Level24_CutScene1>();
    s.DirectionalLight = set.world.Find("Sun");
    s.KitchenOpenRoomDoor2 = set.House("Doors/OpenKitchenDoor");
    s.KitchenClosedRoomDoor = set.House("Doors/ClosedKitchenDoor");
    set.LightsOut();

    LetterLockParts lock = set.LetterLock({.onTheDoor = kOnTheDoor,
                                           .facing = -90,
                                           .before = kAtTheLock,
                                           .panel = {.title = "level.24.code.title",
                                                     .note = "level.24.code.note",
                                                     .noteArgs = {Arg("code", letter_lock::kCode)},
                                                     .confirmLabel = "level.24.code.open",
                                                     .confirmOperation = "OpenLock"}});
    s.Locker = lock.locker;
    s.HandAnimator = *lock.held.handAnimator;
    s.LockAnimator = *lock.held.lockAnimator;
    s.LockOpenningObject = lock.trigger;
    s.LevelUnlockInputField = lock.panel.panel;
    s.LevelUnlockInputFieldEnter = lock.panel.confirm;
    s.PasswordComplete = lock.panel.note;
    ObjectRef* lamps[] = {&s.Password_1, &s.Password_2, &s.Password_3, &s.Password_4,
                          &s.Password_5};
    for (int i = 0; i < letter_lock::kLetters; ++i) *lamps[i] = lock.lamps[i];
    // He comes in empty-handed: the hands he goes about with are the group the level keeps out of
    // sight until the lock is open, and the ones the lock takes into them meanwhile.
    s.Playerthings = lock.hands;
    s.PlayerThinhgs = lock.hands;

    s.FryPan = set.Marker("FryPan", kPanAt);
    set.Prop("FryPan", *s.FryPan, kPanAt);
    SceneObject& torch = set.Item("Torch", "Torch", kTorchAt);
    torch.SetRotation(Euler(0, 90, 0));
    set.Item("Cell1", "Battery",
             On(house::kKitchenTableAt + Vec3(0.4f, 0, 0), house::kTableHeight));
    set.Item("Cell2", "Battery",
             On(house::kDiningTableAt + Vec3(-0.8f, 0, 0), house::kTableHeight));
    s.LevelCompleteMagicEura = set.Goal("LevelCompleteMagicEura", kOutInTheYard, 1.2f);
    set.Trail("footStep", {Door("BackDoorway"), In(Room::Hall, 0.55f, 0.6f), kAtTheLock})
        .SetActive(true);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);

    // Woken in the dark, he has to bump into the player to notice him.
    set.Neighbour({.start = kInHisBedroom,
                   .heading = 180,
                   .chaseDistance = 3,
                   .patrolMin = 1,
                   .patrolMax = 4});
    set.FromTheYard();
}

}  // namespace content
