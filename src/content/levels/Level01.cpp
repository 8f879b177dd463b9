#include "content/help/LevelHelp.h"
#include "content/house/Actors.h"
#include "content/house/HouseParts.h"
#include "content/house/Markers.h"
#include "content/levels/LevelBuilders.h"
#include "levels/CutScenePlayer.h"
#include "levels/DialogueText.h"
#include "levels/Level1_Cutscene1.h"
#include "levels/NeighbourSetUp.h"
#include "neighbour/LevelCompletePlayer.h"
#include "platform/Physics.h"

// Level 1: take the white store key from the living room, unlock the kitchen, press the fire
// alarm there, and while the neighbour runs out to the front garden slip out of the back door
// into the glowing circle in the yard.
namespace content {

using namespace platform;
using house::Room;
using house::Solid;

namespace {

// On the living-room table.
constexpr Vec3 kKeyAt = house::kCoffeeTableAt + Vec3(0, house::kCoffeeTableHeight + 0.03f, 0);
constexpr Vec3 kAlarmAt{4.6f, 1.3f, -0.13f};      // on the kitchen's back wall
constexpr Vec3 kNeighbourAfterAlarm{-8, 0, -13};  // in the front garden, left of the path
constexpr Vec3 kAuraAt{-0.5f, 0, 9.5f};           // in the yard behind the back door
constexpr Vec3 kNeighbourStart{9.5f, house::kGroundFloorTop, 4.0f};  // dining room
constexpr Color kAuraColour{0.35f, 1.0f, 0.55f, 1};

const char* const kPrompts[4] = {
    "Sneak into the neighbour's house and find the white store key. Keep out of his way!",
    "The kitchen is open. Follow the footprints to the fire alarm and press it.",
    "The alarm sent him running outside! Follow the footprints out of the back door to the "
    "glowing circle.",
    "Stay calm and keep out of the neighbour's reach.",
};

// The hint panel's one step: the whole of the level, since nothing here moves it on.
const char* const kHintStep =
    "Find the white key, unlock the kitchen and press the fire alarm. Then out the back!";

SceneObject& WhiteStoreKey(World& world, SceneObject& root) {
    SceneObject& key = house::Block(world, root, "HintKey", kKeyAt, Vec3(0.3f, 0.06f, 0.15f),
                                    house::palette::kWhite, Solid::None);
    key.SetTag("StoreKeyWhite");
    key.AddComponent<BoxCollider>();
    key.AddComponent<AudioSource>().clip = "pickup_key";
    key.AddComponent<OutlineHighlight>().SetEnabled(false);
    // A faint sparkle so the key can be spotted across the room.
    auto& sparkle = key.AddComponent<ParticleSystem>();
    sparkle.color = Color(1, 1, 0.8f, 1);
    sparkle.rate = 6;
    sparkle.size = 0.04f;
    sparkle.radius = 0.15f;
    sparkle.speed = 0.2f;
    return key;
}

struct Alarm {
    SceneObject* panel;
    SceneObject* particle;
};

Alarm FireAlarm(World& world, SceneObject& root) {
    SceneObject& panel = house::Block(world, root, "panel", kAlarmAt, Vec3(0.35f, 0.45f, 0.06f),
                                      Color(0.85f, 0.1f, 0.08f, 1), Solid::None);
    panel.SetTag("FireAlaram");
    panel.AddComponent<BoxCollider>();
    auto& bell = panel.AddComponent<AudioSource>();
    bell.clip = "fire_alarm";
    bell.loop = true;
    panel.AddComponent<OutlineHighlight>();
    house::Block(world, panel, "Button", kAlarmAt + Vec3(0, -0.05f, -0.04f),
                 Vec3(0.12f, 0.12f, 0.03f), house::palette::kWhite, Solid::None);

    SceneObject& particle = world.CreateObject("panelParticle", &root);
    particle.SetPosition(kAlarmAt + Vec3(0, 0, -0.2f));
    auto& glow = particle.AddComponent<ParticleSystem>();
    glow.color = Color(1, 0.35f, 0.2f, 1);
    glow.rate = 15;
    glow.radius = 0.3f;
    glow.size = 0.06f;
    glow.speed = 0.3f;
    return {&panel, &particle};
}

SceneObject& CutSceneRig(World& world, SceneObject& root, const std::string& name) {
    SceneObject& scene = world.CreateObject(name, &root);
    SceneObject& camera = world.CreateObject("CutSceneCamera", &scene);
    camera.AddComponent<Camera>().depth = 5;
    scene.AddComponent<CutScenePlayer>().cameraObject = camera;
    scene.SetActive(false);
    return scene;
}

// The house from the gate, the camera drifting in at the open door to watch the neighbour
// come down the hall and turn into the living room, where the key lies.
SceneObject& OpeningCutScene(World& world, SceneObject& root) {
    SceneObject& scene = CutSceneRig(world, root, "Cutscene1");
    auto& play = *scene.GetComponent<CutScenePlayer>();
    play.cameraPath = {{0.0f, {0, 6, -24}, {2, 3, 0}},
                       {2.5f, {0, 2.4f, -11}, {0, 1.4f, -6}},
                       {4.0f, {0, 1.8f, -7}, {0, 1.2f, 0}},
                       {6.0f, {0.3f, 1.8f, -5.3f}, {-2.5f, 1.1f, -2.5f}}};
    SceneObject& neighbour = house::NeighbourStandIn(world, scene);
    float y = house::kGroundFloorTop;
    play.actors.push_back({neighbour,
                           {{0.0f, {-0.5f, y, 4.5f}},
                            {3.2f, {-0.5f, y, -1.0f}},
                            {4.4f, {-1.0f, y, -2.5f}},
                            {6.0f, {-3.6f, y, -2.6f}}},
                           true});
    SceneObject& player = house::PlayerStandIn(world, scene);
    player.SetPosition(house::kGatePoint + Vec3(0.6f, 0, 0.5f));
    return scene;
}

// The alarm ringing in the kitchen, then the neighbour bolting out of the front door into the
// garden, where he will stand when play resumes.
SceneObject& AlarmCutScene(World& world, SceneObject& root) {
    SceneObject& scene = CutSceneRig(world, root, "Cutscene2");
    auto& play = *scene.GetComponent<CutScenePlayer>();
    Vec3 alarm = kAlarmAt;
    play.cameraPath = {{0.0f, {4.6f, 1.6f, -2.4f}, alarm},
                       {1.6f, {4.9f, 1.5f, -1.6f}, alarm},
                       {2.6f, {-3, 2.6f, -10.5f}, {0, 1.2f, -6}},
                       {5.0f, {-3.5f, 2.4f, -9.0f}, kNeighbourAfterAlarm + Vec3(0, 1, 0)}};
    SceneObject& neighbour = house::NeighbourStandIn(world, scene);
    float y = house::kGroundFloorTop;
    play.actors.push_back({neighbour,
                           {{0.0f, {-0.5f, y, 2.0f}},
                            {2.0f, {0, y, -3.5f}},
                            {3.0f, {0, 0, -7.5f}},
                            {5.0f, kNeighbourAfterAlarm}},
                           true});
    // The bell: a red flashing glow at the panel while the scene runs.
    SceneObject& bell = world.CreateObject("AlarmFlash", &scene);
    bell.SetPosition(alarm + Vec3(0, 0.4f, -0.3f));
    auto& light = bell.AddComponent<Light>();
    light.color = Color(1, 0.15f, 0.1f, 1);
    light.intensity = 1.6f;
    light.range = 6;
    auto& sparks = bell.AddComponent<ParticleSystem>();
    sparks.color = Color(1, 0.2f, 0.1f, 1);
    sparks.rate = 40;
    sparks.speed = 1.5f;
    return scene;
}

void Prompts(const GamePlayRefs& refs) {
    for (int slot = 0; slot < 4; ++slot) {
        auto* words = refs.prompts[slot]->GetComponent<DialogueText>();
        words->texts[0] = kPrompts[slot];
    }
}

}  // namespace

void BuildLevel01(World& world, SceneObject& root, const GamePlayRefs& refs) {
    auto& scenario = root.AddComponent<Level1_Cutscene1>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
    scenario.ClosedMainDoor = world.Find("House/Doors/ClosedMainDoor");
    scenario.OpenMainDoor = world.Find("House/Doors/OpenMainDoor");
    scenario.StoreRoomDoor = world.Find("House/Doors/StoreRoomDoorHinge/StoreRoomDoor");
    scenario.Cutscene1Offtime = 6;
    scenario.Cutscene2Offtime = 5;

    scenario.HintKey = WhiteStoreKey(world, root);
    scenario.lockDoor = house::FixtureDoor(world, root, "lockDoor", "DoorWithKey",
                                           house::Doorway("ClosedKitchenDoor"), Room::Kitchen,
                                           house::palette::kDoor);
    Alarm alarm = FireAlarm(world, root);
    scenario.panel = alarm.panel;
    scenario.panelParticle = alarm.particle;

    float y = house::kGroundFloorTop;
    scenario.fireAlarm_FootStep =
        house::FootTrail(world, root, "fireAlarm_FootStep",
                         {{0, y, -5.4f}, {0.2f, y, -3.2f}, {3.6f, y, -3.0f}, {4.6f, y, -1.0f}});
    scenario.escape_FootStep = house::FootTrail(world, root, "escape_FootStep",
                                                {{4.4f, y, -1.2f},
                                                 {3.6f, y, -3.0f},
                                                 {0.0f, y, -2.6f},
                                                 {-0.5f, y, 0},
                                                 {-0.5f, y, 5.8f},
                                                 {-0.5f, 0, 8.5f}});

    SceneObject& aura =
        house::Aura(world, root, "LevelCompleteMagicEuraParticle", kAuraAt, 1.0f, kAuraColour);
    aura.FindChild("Trigger")->AddComponent<LevelCompletePlayer>();
    scenario.LevelCompleteMagicEuraParticle = aura;

    SceneObject& marker = world.CreateObject("EnemyTransFormPosition", &root);
    marker.SetPosition(kNeighbourAfterAlarm);
    scenario.EnemyTransFormPosition = marker;

    scenario.Cutscene1 = OpeningCutScene(world, root);
    scenario.Cutscene2 = AlarmCutScene(world, root);

    // Indoors he notices a player who comes within a room's width, and ambles about the
    // ground floor rather than the whole garden.
    SceneObject& start = world.CreateObject("NeighbourStart", &root);
    start.SetPosition(kNeighbourStart);
    start.SetRotation(Euler(0, -90, 0));
    auto& neighbour = root.AddComponent<NeighbourSetUp>();
    neighbour.Enemy = refs.enemy;
    neighbour.startPoint = start;
    neighbour.chaseDistance = 4;
    neighbour.patrolRadiusMin = 2;
    neighbour.patrolRadiusMax = 6;

    // Between the opening and the player's entrance the view rests at the gate, where the player
    // will stand; it ranks below the player's own camera, which takes over once it is on.
    SceneObject& gateView = world.CreateObject("GateView", &root);
    gateView.SetPosition(house::kGatePoint + Vec3(0, 1.6f, 0));
    gateView.LookAt(Vec3(0, 2.5f, house::kHouseMinZ));
    gateView.AddComponent<Camera>().depth = -1;

    refs.spawn->SetPosition(house::kGatePoint);
    refs.spawn->SetRotation(Identity());
    Prompts(refs);
    GiveLevelHints(world, refs, 1, {scenario.HintKey.get()}, {kHintStep});
}

}  // namespace content
