// The test room's south side: a path of five save points, a padlocked door with its lock
// trigger, a child who follows the player, and a spinning wheel. Each stands alone, away from
// the item rows, so a player can try one without setting off another.
#include "content/TestRoomParts.h"

#include "content/GamePlayParts.h"
#include "content/house/HouseParts.h"
#include "content/house/Markers.h"
#include "content/player/Padlock.h"
#include "neighbour/PlayerFollower.h"
#include "neighbour/WheelMover.h"
#include "platform/Physics.h"
#include "player/CheckPoint.h"
#include "player/LockOpenningScript.h"

namespace content {

using namespace platform;

namespace {

constexpr Color kBrass{0.85f, 0.65f, 0.2f, 1};
constexpr Color kSkin{0.96f, 0.78f, 0.62f, 1};

// The path the save points lead along, in the order they are reached.
constexpr Vec3 kSavePoints[] = {
    {2, 0, -8}, {5, 0, -10.5f}, {8, 0, -8}, {11, 0, -10.5f}, {12, 0, -13.5f},
};

constexpr float kLockedDoorX = -10;  // metres along the south wall
constexpr float kSouthWall = -15;    // metres: where the test room's south wall stands

constexpr Vec3 kFollowerStart{-4, 0, -9};
constexpr float kFollowerAllowDistance = 1.5f;  // metres
constexpr float kFollowerSpeed = 0.1f;          // metres per frame at 60 frames a second

constexpr Vec3 kWheelAt{-12, 1.1f, -8};
constexpr float kWheelTurn = 3;  // degrees per frame at 60 frames a second

void BuildSavePoints(World& world) {
    house::SavePoints(
        world, nullptr, "CheckPoints",
        {kSavePoints[0], kSavePoints[1], kSavePoints[2], kSavePoints[3], kSavePoints[4]});
}

// A plain door in the south wall with a padlock on it; the trigger before it takes the lock
// into the hands. The player's usual hands go away meanwhile: the room has no code to end it.
void BuildLockedDoor(World& world, SceneObject& player) {
    SceneObject& door = world.CreateObject("LockedDoor");
    door.SetPosition(Vec3(kLockedDoorX, 0, kSouthWall + 0.14f));
    house::ModelPart(world, door, "LockedDoorPanel", Primitive::Cube, Vec3(0, 1.05f, 0),
                     Vec3(1.0f, 2.1f, 0.08f), house::palette::kDoor);
    house::ModelPart(world, door, "LockedDoorHandle", Primitive::Cube, Vec3(0.38f, 1.0f, 0.06f),
                     Vec3(0.1f, 0.03f, 0.04f), house::palette::kMetal);

    SceneObject& doorLock = Padlock(world, door, "DoorLock", 1.6f);
    doorLock.SetLocalPosition(Vec3(0.38f, 0.86f, 0.08f));

    HeldLock held = BuildHeldLock(world, *player.FindChild("PlayerCamera"));

    SceneObject& trigger = world.CreateObject("LockOpenningObject");
    trigger.SetPosition(Vec3(kLockedDoorX, 1, kSouthWall + 1.2f));
    auto& volume = trigger.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = Vec3(1.6f, 2, 1.4f);
    auto& lock = trigger.AddComponent<LockOpenningScript>();
    lock.PlayerThinhgs = player.FindDescendant("Hands");
    lock.HandLock = held.lock;
    lock.DoorLock = doorLock;
    lock.HandAnimator = *held.handAnimator;
}

// A child about 1.2 m tall, each part named for the renderer's posing of a figure.
void KidFigure(World& world, SceneObject& kid) {
    struct PartPlan {
        Primitive shape;
        Vec3 at, size;
        Color color;
    };
    const PartPlan parts[] = {
        {Primitive::Cube, {-0.08f, 0.3f, 0}, {0.11f, 0.6f, 0.13f}, house::palette::kFabric},
        {Primitive::Cube, {0.08f, 0.3f, 0}, {0.11f, 0.6f, 0.13f}, house::palette::kFabric},
        {Primitive::Cube, {0, 0.8f, 0}, {0.32f, 0.42f, 0.18f}, Color(0.95f, 0.75f, 0.15f, 1)},
        {Primitive::Cube, {-0.21f, 0.8f, 0}, {0.08f, 0.4f, 0.09f}, Color(0.95f, 0.75f, 0.15f, 1)},
        {Primitive::Cube, {0.21f, 0.8f, 0}, {0.08f, 0.4f, 0.09f}, Color(0.95f, 0.75f, 0.15f, 1)},
        {Primitive::Sphere, {0, 1.14f, 0}, {0.24f, 0.26f, 0.24f}, kSkin},
        {Primitive::Sphere, {0, 1.2f, -0.02f}, {0.25f, 0.16f, 0.25f}, Color(0.35f, 0.2f, 0.1f, 1)},
    };
    int n = 1;
    for (const PartPlan& p : parts) {
        house::ModelPart(world, kid, "MainMesh" + std::to_string(n++), p.shape, p.at, p.size,
                         p.color);
    }
}

// The child who walks after the player; the on-screen button gives the cue to say goodbye.
void BuildFollower(World& world, SceneObject& player, SceneObject& canvas) {
    SceneObject& kid = world.CreateObject("TheNpc");
    kid.SetPosition(kFollowerStart);
    KidFigure(world, kid);
    auto& body = kid.AddComponent<CharacterController>();
    body.height = 1.25f;
    body.radius = 0.25f;
    body.center = Vec3(0, 0.63f, 0);
    auto& animator = kid.AddComponent<Animator>();
    animator.clips = {
        {"Run", 0.6f, "run", "", {}},
        {"Bye", 1.0f, "bye", "", {}},
        {"Idle", 2.0f, "idle", "", {}},
    };
    auto& follower = kid.AddComponent<PlayerFollower>();
    follower.ThePlayer = player;
    follower.TheNpc = kid;
    follower.AllowDistance = kFollowerAllowDistance;
    follower.FollowSpeed = kFollowerSpeed;
    UiButton(world, "CheckKid", canvas, "test-room.say-goodbye", kid, "PlayerFollower", "CheckKid",
             Vec2(0, 0), 130, 50, 220, 60);
}

// A cart wheel on a post, turning about its axle; spokes show the turn.
void BuildWheel(World& world) {
    SceneObject& stand = world.CreateObject("WheelPost");
    stand.SetPosition(Vec3(kWheelAt.x, 0, kWheelAt.z));
    house::ModelPart(world, stand, "Post", Primitive::Cube, Vec3(0, kWheelAt.y / 2, 0),
                     Vec3(0.12f, kWheelAt.y, 0.12f), house::palette::kDarkWood)
        .AddComponent<BoxCollider>();
    SceneObject& wheel = world.CreateObject("Wheel", &stand);
    wheel.SetLocalPosition(Vec3(0, kWheelAt.y, 0.1f));
    // The wheel's own y axis is its axle, lying along the room's z axis.
    wheel.SetLocalRotation(Euler(90, 0, 0));
    house::ModelPart(world, wheel, "Rim", Primitive::Cylinder, Vec3(0), Vec3(1.2f, 0.05f, 1.2f),
                     house::palette::kDarkWood);
    for (int i = 0; i < 3; ++i) {
        house::ModelPart(world, wheel, "Spoke" + std::to_string(i + 1), Primitive::Cube,
                         Vec3(0, 0.03f, 0), Vec3(1.1f, 0.04f, 0.07f), house::palette::kLightWood,
                         Euler(0, i * 60.0f, 0));
    }
    house::ModelPart(world, wheel, "Hub", Primitive::Cylinder, Vec3(0, 0.04f, 0),
                     Vec3(0.22f, 0.08f, 0.22f), house::palette::kMetal);
    auto& mover = wheel.AddComponent<WheelMover>();
    mover.Y = true;
    mover.turnSpeed = kWheelTurn;
}

}  // namespace

void BuildLocksAndFollowers(World& world, SceneObject& player, SceneObject& canvas) {
    BuildSavePoints(world);
    BuildLockedDoor(world, player);
    BuildFollower(world, player, canvas);
    BuildWheel(world);
}

}  // namespace content
