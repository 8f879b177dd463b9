#include "content/GamePlayParts.h"
#include "content/neighbour/NeighbourFigure.h"
#include "neighbour/NeighbourAi.h"
#include "neighbour/NeighbourSounds.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "platform/physics/SphereCollider.h"

namespace content {

using namespace platform;

namespace {

// Reach of the catch: a player whose body comes this close to the neighbour's middle is caught.
constexpr float kCatchRadius = 0.9f;  // metres

// Falling comes first of the looping clips: held in a bubble, he falls whatever his walk
// parameters were when his behaviour was switched off. A hit staggers him for a second.
std::vector<AnimationClip> NeighbourClips() {
    return {
        {"Falling", 1.0f, "Falling", "", {}}, {"Idle", 2.0f, "idle", "", {}},
        {"Walk", 1.2f, "walk", "", {}},       {"Run", 0.7f, "run", "", {}},
        {"Attack", 1.5f, "", "Attack", {}},   {"Attack1", 1.5f, "", "Attack1", {}},
        {"Hit", 1.0f, "", "Hit", {}},
    };
}

// The camera that films the catch from just in front of the neighbour's face.
SceneObject& BuildAttackCamera(World& world, SceneObject& enemy) {
    SceneObject& cam = world.CreateObject("AttackCamera", &enemy);
    cam.SetLocalPosition(Vec3(0.3f, 1.65f, 1.5f));
    cam.LookAt(enemy.TransformPoint(Vec3(0, 1.45f, 0)));
    Camera& camera = cam.AddComponent<Camera>();
    camera.depth = 10;
    camera.fieldOfView = 55;
    cam.SetActive(false);
    return cam;
}

// The grabbing figure, with its own camera: it stands in for the neighbour once the attack
// camera has cut away, until the level is over.
SceneObject& BuildCaughtAnim(World& world, SceneObject& enemy) {
    SceneObject& caught = world.CreateObject("CaughtAnim", &enemy);
    BuildNeighbourCharacters(world, caught, "CaughtCharacter", NeighbourPose::Grabbing);
    SceneObject& cam = world.CreateObject("CaughtCamera", &caught);
    cam.SetLocalPosition(Vec3(-0.4f, 1.55f, 1.3f));
    cam.LookAt(caught.TransformPoint(Vec3(0, 1.3f, 0.3f)));
    cam.AddComponent<Camera>().depth = 10;
    caught.SetActive(false);
    return caught;
}

}  // namespace

namespace {

// His steps at his feet, his voice and the chase at his head, each a source of its own so that
// they play together.
void AddNeighbourSounds(World& world, SceneObject& enemy) {
    auto source = [&](const char* name, float height, const char* clip, bool loop) {
        SceneObject& o = world.CreateObject(name, &enemy);
        o.SetLocalPosition(Vec3(0, height, 0));
        auto& s = o.AddComponent<AudioSource>();
        s.clip = clip;
        s.loop = loop;
        return Ref<AudioSource>(&s);
    };
    auto& sounds = enemy.AddComponent<NeighbourSounds>();
    sounds.steps = source("Steps", 0.1f, "steps", true);
    sounds.voice = source("Voice", 1.7f, "shout", false);
    sounds.chase = source("ChaseSound", 1.7f, "chase", true);
}

}  // namespace

SceneObject& BuildNeighbour(World& world, const std::string& name, SceneObject* parent) {
    SceneObject& enemy = world.CreateObject(name, parent);
    enemy.SetTag("Enemy");
    enemy.SetPosition(Vec3(0, 0, 8));

    CapsuleCollider& body = enemy.AddComponent<CapsuleCollider>();
    body.radius = 0.35f;
    body.height = 1.85f;
    body.center = Vec3(0, 0.925f, 0);
    // Carried by his agent; the hit reactions make the body fall for a while. Its rotation is
    // frozen only once he has caught the player.
    enemy.AddComponent<Rigidbody>().isKinematic = true;
    // The catch has its own volume, so a scare that turns the capsule solid leaves it working.
    SphereCollider& reach = enemy.AddComponent<SphereCollider>();
    reach.isTrigger = true;
    reach.radius = kCatchRadius;
    reach.center = Vec3(0, 0.95f, 0);

    NavAgent& agent = enemy.AddComponent<NavAgent>();
    agent.radius = 0.35f;
    agent.height = 1.8f;
    agent.angularSpeed = 360;
    agent.acceleration = 12;
    enemy.AddComponent<Animator>().clips = NeighbourClips();

    // The five characters stand in one body that the catch hides as a whole; the one the player
    // chose in the menu is the one that hunts.
    SceneObject& figure = world.CreateObject("MainMesh", &enemy);
    BuildNeighbourCharacters(world, figure, "Character", NeighbourPose::Standing);
    SceneObject& attackCamera = BuildAttackCamera(world, enemy);
    SceneObject& caught = BuildCaughtAnim(world, enemy);

    // Both stand in the house, not on the neighbour: a flight point or a link that moved with
    // him would never be reached.
    SceneObject& flight = world.CreateObject("EnemyNewDestination", parent);
    flight.SetPosition(Vec3(-12, 0, -12));
    SceneObject& links = world.CreateObject("OffmeshLinks", parent);
    links.AddComponent<NavLinkGroup>();
    links.SetActive(false);

    NeighbourAi& ai = enemy.AddComponent<NeighbourAi>();
    ai.MainMesh = {ObjectRef(figure)};
    ai.CaughtAnim = caught;
    ai.AttackCamera = attackCamera;
    ai.EnemyNewDestination = flight;
    ai.OffmeshLinks = links;
    AddNeighbourSounds(world, enemy);
    return enemy;
}

}  // namespace content
