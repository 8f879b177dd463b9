#include "content/GamePlayParts.h"
#include "content/player/Guns.h"
#include "content/player/Items.h"
#include "platform/Physics.h"
#include "player/EmitKeyButton.h"
#include "player/PlayerInteractions.h"
#include "player/SC_FPSController.h"
#include "player/ThrowEventCall.h"
#include "player/ThrowMe.h"

namespace content {

using namespace platform;

namespace {

constexpr float kEyeHeight = 1.6f;        // metres above the feet
constexpr float kThrownItemMass = 0.05f;  // kilograms: the throw's one-step force makes ~12 m/s
constexpr Vec2 kBottomRight{1, 1};

// The hands' clips. The throw clip comes first so it outranks the pose that is still set while
// the throw key is held; its release event hands the item to the throw.
std::vector<AnimationClip> HandClips() {
    std::vector<AnimationClip> clips;
    clips.push_back({"Throw", 0.5f, "ThrowObjects", "", {{0.25f, "Throw"}}});
    clips.push_back({"PickupFront", 0.3f, "PickupFront", "", {}});
    clips.push_back({"FryPanPoseHitting", 0.5f, "FryPanPoseHitting", "", {}});
    for (const char* gesture : {"ComeCallOneHand", "ThumbDown"}) {
        clips.push_back({gesture, 1.2f, gesture, "", {}});
    }
    for (const char* loop :
         {"Run", "Walk", "ApplePoseRunning", "ApplePoseWalk", "BubbleGunPoseRunning",
          "BubbleGunPoseWalk", "FryPanPoseRunning", "FryPanPoseWalk", "TorchRunning", "TorchWalk",
          "OilCanPosePour", "OilCanPoseRunning", "OilCanPoseWalking", "ApplePoseIdle",
          "BubbleGunPoseIdle", "FryPanPoseIdle", "TorchIdle", "OilCanPoseIdle", "Idle"}) {
        clips.push_back({loop, 1.0f, loop, "", {}});
    }
    return clips;
}

// What a touch button turns into while the keyboard or a controller is in use: a prompt
// naming the key the player has bound to it, stacked up the right edge (`row` 0 at the bottom).
void PromptFor(SceneObject& button, const std::string& action, PlayAction bound, int row) {
    auto& prompt = button.AddComponent<InputPrompt>();
    prompt.action = action;
    prompt.bound = bound;
    prompt.promptX = -40;
    prompt.promptY = -130 - 76.0f * row;
}

// An on-screen button that emits a touch-layer key, hidden until a pick-up shows it.
SceneObject& KeyButton(World& world, const std::string& name, SceneObject& controls,
                       const std::string& labelKey, const std::string& key, float x, float y) {
    SceneObject& o = UiObject(world, name, controls, kBottomRight, x, y, 150, 150,
                              Color(0.2f, 0.5f, 0.9f, 0.8f));
    o.AddComponent<EmitKeyButton>().key = key;
    auto& b = o.AddComponent<Button>();
    b.Say(labelKey);
    b.Bind(o, "EmitKeyButton", "Emit");
    o.SetActive(false);
    return o;
}

// The thrown or dropped copy's template: the world item with a light body, kept out of play.
SceneObject& ThrowTemplate(World& world, const ItemKind& kind, SceneObject& holder) {
    SceneObject& item = BuildWorldItem(world, kind.tag, &holder);
    item.SetName(std::string("Thrown") + kind.tag);
    auto& body = item.AddComponent<Rigidbody>();
    body.mass = kThrownItemMass;
    body.drag = 0.05f;
    // The bottle, the plates and the pan are thrown at the neighbour: they know a hit from a miss.
    std::string tag = kind.tag;
    if (tag == "WaterBottle" || tag == "Plates" || tag == "FryPan") AddHitDetector(item);
    return item;
}

// Points the hand field named `field` at `model`.
void SetHandField(PlayerInteractions& hands, const std::string& field, SceneObject& model) {
    const FieldInfo* f = PlayerInteractions::StaticInfo().Field(field);
    f->retarget(hands, &model);
}

void BuildHands(World& world, SceneObject& player, SceneObject& camera, PlayerInteractions& hands,
                SC_FPSController& controller) {
    SceneObject& handsObject = world.CreateObject("Hands", &camera);
    handsObject.SetLocalPosition(Vec3(0, -0.05f, 0.1f));
    auto& animator = handsObject.AddComponent<Animator>();
    animator.clips = HandClips();
    animator.SetBool("Idle", true);
    handsObject.AddComponent<ThrowMe>();
    controller.anim = animator;
    hands.PlayerHandsAnimator = animator;

    // Ahead of the body's capsule, so a copy starts in the open.
    SceneObject& release = world.CreateObject("ThrowPoint", &handsObject);
    release.SetLocalPosition(Vec3(0.2f, 0, 0.7f));

    SceneObject& templates = world.CreateObject("ThrowTemplates", &player);
    templates.SetActive(false);

    for (const ItemKind& kind : ItemKinds()) {
        if (*kind.handField == '\0') continue;
        SceneObject& model = BuildHandModel(world, kind, handsObject);
        SetHandField(hands, kind.handField, model);
        if (kind.throwable) {
            auto& thrower = model.AddComponent<ThrowEventCall>();
            thrower.MainPrefabObject = ThrowTemplate(world, kind, templates);
            thrower.PrefabPositionToThrow = release;
        }
        if (kind.gun) ArmGun(world, model, kind);
        if (std::string(kind.tag) == "OilPump") FitOilPump(world, model);
    }
}

void BuildButtons(World& world, SceneObject& player, SceneObject& controls,
                  PlayerInteractions& hands) {
    hands.PickUpButton =
        KeyButton(world, "PickUpButton", controls, "controls.pick-up", "F", -110, -260);
    hands.ThrowButton =
        KeyButton(world, "ThrowButton", controls, "controls.throw", "T", -280, -130);
    hands.FireButton =
        KeyButton(world, "FireButton", controls, "controls.fire", "Fire1", -110, -100);
    PromptFor(*hands.PickUpButton, "controls.pick-up", PlayAction::PickUp, 2);
    PromptFor(*hands.ThrowButton, "controls.throw", PlayAction::Throw, 1);
    PromptFor(*hands.FireButton, "controls.fire", PlayAction::Fire, 0);
    SceneObject& drawer =
        UiButton(world, "DrawlBtnFunc", controls, "controls.drawer", player, "PlayerInteractions",
                 "DrawlBtnFunc", kBottomRight, -280, -300, 150, 110);
    PromptFor(drawer, "controls.drawer", PlayAction::Drawer, 3);
    drawer.SetActive(false);
    hands.DrawlBtn = drawer;
}

}  // namespace

SceneObject& BuildPlayer(World& world, SceneObject& playerControls) {
    SceneObject& player = world.CreateObject("Player");
    player.SetTag("Player");
    auto& body = player.AddComponent<CharacterController>();
    body.height = 1.8f;
    body.radius = 0.35f;
    body.center = Vec3(0, 0.9f, 0);
    auto& controller = player.AddComponent<SC_FPSController>();
    auto& hands = player.AddComponent<PlayerInteractions>();
    hands.Raycastrange = 3;
    hands.DetectedRange = 2.5f;

    SceneObject& camera = world.CreateObject("PlayerCamera", &player);
    camera.SetLocalPosition(Vec3(0, kEyeHeight, 0));
    auto& view = camera.AddComponent<Camera>();
    view.depth = 0;
    // Still until something shakes the house: a level switches it on.
    camera.AddComponent<CameraShake>().SetEnabled(false);
    controller.playerCamera = view;

    // The beam starts at the torch in the right hand, a little off the eye, so what it lights
    // throws a shadow the player can see.
    SceneObject& torch = world.CreateObject("TorchLight", &camera);
    torch.SetLocalPosition(Vec3(0.2f, -0.12f, 0.45f));
    auto& light = torch.AddComponent<Light>();
    light.kind = LightKind::Spot;
    light.color = Color(1, 0.95f, 0.8f, 1);
    light.intensity = 2;
    light.range = 15;
    light.spotAngle = 40;
    torch.SetActive(false);
    hands.TorchLight = torch;

    BuildHands(world, player, camera, hands, controller);
    BuildButtons(world, player, playerControls, hands);
    return player;
}

}  // namespace content
