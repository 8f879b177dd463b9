/*
 * Turns the calls of a level's build function into scene objects, components and the references
 * between them. In, Door and On work out positions without touching the scene; the LevelSet
 * methods then create objects under the level's root, or look up and adjust ones that must already
 * exist, such as the house, the spawn point and the hints. What they return is the live object,
 * which the builder keeps in a scenario field or hands to a later call, as with the trail given to
 * SavePoints. The methods share world, root, refs and level, and a running count of children that
 * makes the order of casting matter. Cut scenes, the neighbour's goal and a second neighbour start
 * switched off, so something else has to show them.
 */
#include "content/levels/LevelKit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "content/help/LevelHelp.h"
#include "content/house/Actors.h"
#include "content/house/HouseParts.h"
#include "content/house/Markers.h"
#include "content/player/Items.h"
#include "flow/HideAfter.h"
#include "flow/HintsManager.h"
#include "flow/LevelTexts.h"
#include "levels/LightsOut.h"
#include "levels/NeighbourSetUp.h"
#include "neighbour/LevelCompleteEnemy.h"
#include "neighbour/LevelCompletePlayer.h"
#include "neighbour/NeighbourAi.h"
#include "neighbour/OnDisableFunc.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "player/CheckPoint.h"

namespace content::level {

using namespace platform;

namespace {
constexpr float kCutSceneCameraDepth = 5;  // above the player's camera, which it replaces
constexpr float kRestingViewDepth = -1;    // below it: the player's camera takes over
constexpr float kFollowerKeepsOff = 1.2f;  // metres a follower stops short of the player
}  // namespace

// Children in cut scenes take turns in these shirts, so two of them can be told apart.
constexpr Color kChildShirts[] = {{0.95f, 0.75f, 0.15f, 1}, {0.30f, 0.55f, 0.95f, 1}};

// The latest key wins, whether it belongs to the camera or to a walker, so neither is cut short.
// In Level 21's opening he reaches his computer at 6.6 but the camera's last key is at 7.5, so the
// length is 7.5. A script without keys has length 0.
float CutScene::length() const {
    float last = 0;
    for (const CutScenePlayer::CameraKey& key : camera) last = std::max(last, key.time);
    for (const Walk& walk : cast) {
        for (const CutScenePlayer::ActorKey& key : walk.path) last = std::max(last, key.time);
    }
    return last;
}

Vec3 In(Room room, float u, float v, float above) {
    return house::RoomPoint(room, u, v, above);
}

// Takes the name of the doorway in the house plan, not that of a door object under "Doors/". The
// match is exact, and an unknown name stops the program here instead of letting things be placed
// at a wrong point.
Vec3 Door(std::string_view doorway) {
    for (const house::DoorPlan& d : house::kDoors) {
        if (d.doorwayName == doorway) return house::DoorwayCentre(d);
    }
    // A string_view need not end in a null character, so the length is passed along with the data;
    // the precision argument has to be an int, hence the cast.
    std::fprintf(stderr, "house plan has no doorway named \"%.*s\"\n",
                 static_cast<int>(doorway.size()), doorway.data());
    std::abort();
}

// Raises only y. Level 21's table at (10, kUpper, -2) with height 0.76 gives (10, kUpper + 0.76,
// -2), to which the builder adds its offsets for the cola and the apple.
Vec3 On(Vec3 furniture, float height) {
    return furniture + Vec3(0, height, 0);
}

// Finds the fields by reflection and fills them by exact name, so a scenario without one of them
// is simply passed over. A field under another name, such as Level 24's PlayerThinhgs, is not
// touched and must be set by the builder.
void LevelSet::WireCast(Component& scenario) {
    for (const FieldInfo& field : scenario.Info().fields) {
        if (field.kind != FieldKind::Object) continue;
        if (field.name == "Player") field.retarget(scenario, refs.player);
        if (field.name == "Playerthings") field.retarget(scenario, refs.playerthings);
        if (field.name == "Enemy") field.retarget(scenario, refs.enemy);
    }
}

// The path is relative to the house: "Doors/OpenMainDoor" is looked up as
// "House/Doors/OpenMainDoor". The house must therefore be built before the level, and callers need
// no null check because a miss aborts.
SceneObject& LevelSet::House(std::string_view path) const {
    std::string full = "House/" + std::string(path);
    if (SceneObject* o = world.Find(full)) return *o;
    std::fprintf(stderr, "%s: the house has no object \"%s\"\n", root.name().c_str(), full.c_str());
    std::abort();
}

// The tag decides what is built, the name only what the object is called: Level 24's Cell1 and
// Cell2 are both built from "Battery". Names can thus differ between items of one kind.
SceneObject& LevelSet::Item(const std::string& name, const std::string& tag, Vec3 at) {
    SceneObject& item = BuildWorldItem(world, tag, &root);
    item.SetName(name);
    item.SetPosition(at);
    item.AddComponent<OutlineHighlight>().SetEnabled(false);
    look::Emit(item, look::kItemSparkle);
    return item;
}

SceneObject& LevelSet::FireAlarm(const std::string& name, Vec3 at) {
    SceneObject& panel = house::Block(world, root, name, at, Vec3(0.35f, 0.45f, 0.06f),
                                      Color(0.85f, 0.1f, 0.08f, 1), house::Solid::None);
    // Tags are compared as text, so code that looks for this panel must use exactly this spelling.
    panel.SetTag("FireAlaram");
    panel.AddComponent<BoxCollider>();
    auto& bell = panel.AddComponent<AudioSource>();
    bell.clip = "alarm";
    bell.loop = true;
    panel.AddComponent<OutlineHighlight>();
    // The button is a child of the panel, yet its position is given in the same space as the
    // panel's own. The shift along negative z brings it out on that side.
    house::Block(world, panel, "Button", at + Vec3(0, -0.05f, -0.04f), Vec3(0.12f, 0.12f, 0.03f),
                 house::palette::kWhite, house::Solid::None);
    return panel;
}

// As a child of the cut scene, the light and sparks show only while that scene is active, and need
// no switching of their own.
SceneObject& LevelSet::AlarmBell(SceneObject& cutScene, Vec3 at) {
    SceneObject& bell = world.CreateObject("AlarmFlash", &cutScene);
    bell.SetPosition(at + Vec3(0, 0.4f, -0.3f));
    auto& light = bell.AddComponent<Light>();
    light.color = Color(1, 0.15f, 0.1f, 1);
    light.intensity = 1.6f;
    light.range = 6;
    look::Emit(bell, look::kAlarmSparks);
    return bell;
}

SceneObject& LevelSet::Effect(const std::string& name, Vec3 at, const look::Particles& look) {
    SceneObject& effect = Marker(name, at);
    look::Emit(effect, look);
    return effect;
}

SceneObject& LevelSet::Trail(const std::string& name, std::initializer_list<Vec3> points) {
    return house::FootTrail(world, root, name, points);
}

SceneObject& LevelSet::SavePoints(const std::string& name, std::initializer_list<Vec3> points) {
    return house::SavePoints(world, &root, name, points);
}

// Hooks `then` onto the last save point, so reaching the end of the chain can lead on to a trail.
// The list must not be empty, since back() on an empty result is undefined.
SceneObject& LevelSet::SavePoints(const std::string& name, std::initializer_list<Vec3> points,
                                  SceneObject& then) {
    SceneObject& chain = SavePoints(name, points);
    chain.GetComponentsInChildren<CheckPoint>(true).back()->NextCheckPoint = then;
    return chain;
}

// The colour is worked out from the player's preferences at the moment the level is built.
SceneObject& LevelSet::Aura(const std::string& name, Vec3 at, float radius, Highlight kind) {
    return house::Aura(world, root, name, at, radius, AuraColour(Highlights(world.prefs()), kind));
}

SceneObject& LevelSet::Goal(const std::string& name, Vec3 at, float radius) {
    return Zone<LevelCompletePlayer>(name, at, radius);
}

// `at` is the middle of the volume's floor, not its centre: the box is raised by half its height,
// so a height of 2 puts the centre 1 above `at` and the volume reaches from 0 to 2.
SceneObject& LevelSet::TriggerVolume(const std::string& name, Vec3 at, Vec3 size) {
    SceneObject& volume = Marker(name, at);
    auto& box = volume.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.center = Vec3(0, size.y / 2, 0);
    box.size = size;
    return volume;
}

// The radius becomes half the side of a square: 0.8 gives a box 1.6 by 1.6 and 2 high, whose
// corners lie further out than the radius.
SceneObject& LevelSet::NeighbourGoal(const std::string& name, Vec3 at, float radius) {
    SceneObject& goal = TriggerVolume(name, at, Vec3(radius * 2, 2, radius * 2));
    goal.AddComponent<LevelCompleteEnemy>();
    goal.SetActive(false);
    return goal;
}

SceneObject& LevelSet::Marker(const std::string& name, Vec3 at) {
    SceneObject& marker = world.CreateObject(name, &root);
    marker.SetPosition(at);
    return marker;
}

SceneObject& LevelSet::Actor(Cast who, SceneObject& parent) {
    switch (who) {
        case Cast::Neighbour:
            return house::NeighbourStandIn(world, parent);
        case Cast::Player:
            return house::PlayerStandIn(world, parent);
        case Cast::Child:
            // The count runs on through the whole level instead of starting again with each cut
            // scene. Level 25 makes its girl and boy followers first, taking shirts 0 and 1, so
            // the girl and boy of its opening get 0 and 1 again; a single extra child in between
            // would swap them.
            return house::ChildStandIn(world, parent, kChildShirts[children_++ % 2]);
    }
    // Reached only by a value that no case names; without it control could run off the end of a
    // function that must return a reference.
    return house::PlayerStandIn(world, parent);
}

// Builds a child driven by the same AI as the neighbour, with IsEnemy off and the plan's follow
// distance used as its chase distance.
SceneObject& LevelSet::Follower(const std::string& name, SceneObject& parent,
                                const FollowerPlan& plan) {
    SceneObject& child = world.CreateObject(name, &parent);
    child.SetPosition(plan.start);
    child.SetRotation(Euler(0, plan.heading, 0));
    // No body to bump into and no reach to catch with: he runs along with the player, through
    // doorways and up the stairs, without ever standing in his way.
    auto& agent = child.AddComponent<NavAgent>();
    agent.radius = 0.25f;
    agent.height = 1.2f;
    agent.angularSpeed = 360;
    agent.acceleration = 12;
    agent.stoppingDistance = kFollowerKeepsOff;
    // The wave goodbye outranks the run he may still be in as he says it.
    child.AddComponent<Animator>().clips = {{"Bye", 1.0f, "bye", "", {}},
                                            {"Run", 0.6f, "run", "", {}},
                                            {"Walk", 1.0f, "walk", "", {}},
                                            {"Idle", 2.0f, "idle", "", {}}};
    SceneObject& body = world.CreateObject("MainMesh", &child);
    // SetPosition works in world space, so the start is given again here to put the visible figure
    // exactly where its parent stands.
    Actor(Cast::Child, body).SetPosition(plan.start);
    SceneObject& camera = world.CreateObject("AttackCamera", &child);
    SceneObject& caught = world.CreateObject("CaughtAnim", &child);
    SceneObject& links = world.CreateObject(name + "Links", &parent);
    // These three are empty objects that give the AI's camera, caught and link references
    // something to point at; switched off, they show nothing.
    for (SceneObject* unused : {&camera, &caught, &links}) unused->SetActive(false);

    auto& ai = child.AddComponent<NeighbourAi>();
    ai.IsEnemy = false;
    ai.chase_Distance = plan.followDistance;
    // Both distances are set, so that neither begins at the component's default.
    ai.current_Chase_Distance = plan.followDistance;
    ai.runSpeed = plan.runSpeed;
    ai.patrol_Radius_Minimum = 0.5f;  // waiting, he only shuffles about
    ai.patrol_Radius_max = 1.5f;
    ai.MainMesh = {ObjectRef(body)};
    ai.AttackCamera = camera;
    ai.CaughtAnim = caught;
    // The home marker hangs under the level's root and not under the child, so it stays put while
    // he runs about.
    ai.EnemyNewDestination = Marker(name + "Home", plan.start);
    ai.OffmeshLinks = links;
    return child;
}

SceneObject& LevelSet::CutScene(const std::string& name, const level::CutScene& script) {
    SceneObject& scene = world.CreateObject(name, &root);
    SceneObject& camera = world.CreateObject("CutSceneCamera", &scene);
    camera.AddComponent<Camera>().depth = kCutSceneCameraDepth;
    auto& play = scene.AddComponent<CutScenePlayer>();
    play.cameraObject = camera;
    play.length = script.length();
    play.cameraPath = script.camera;
    // Actors are made in the order of the script. That order deals out the children's shirts, and
    // Level 23 relies on it when it looks up "ChildActor" to give the ball to the first child.
    for (const Walk& walk : script.cast) {
        SceneObject& actor = Actor(walk.who, scene);
        // Someone with a single key, like the waiting kids in Level 25's opening, is placed once
        // and left out of the player's list, as there is nothing to move between.
        if (walk.path.size() == 1) {
            actor.SetPosition(walk.path.front().position);
        } else {
            play.actors.push_back({actor, walk.path, true});
        }
    }
    scene.SetActive(false);
    return scene;
}

SceneObject& LevelSet::Prop(const std::string& tag, SceneObject& parent, Vec3 at) {
    SceneObject& prop = BuildItemLook(world, tag, &parent);
    prop.SetPosition(at);
    return prop;
}

// Reuses the message object the hints already hold instead of making a new one. Each call adds
// further components to that same object, so call it once per level.
SceneObject& LevelSet::MissedThrowMessage(float seconds) {
    SceneObject& message = *refs.hints->Require<HintsManager>().YouMissedPan;
    message.Require<TextLabel>().Say(LevelTextKey(level, "missed"));
    message.AddComponent<HideAfter>().seconds = seconds;
    message.AddComponent<OnDisableFunc>();
    return message;
}

void LevelSet::Hints(std::initializer_list<ObjectRef> objects) {
    GiveLevelHints(refs, level, objects);
}

void LevelSet::LightsOut() {
    // The leading :: is needed because inside this method the plain name means the method itself,
    // not the component.
    auto& lights = root.AddComponent<::LightsOut>();
    for (const house::RoomPlan& room : house::kRooms)
        lights.lamps.push_back(House("Rooms/" + std::string(room.name) + "/Light"));
}

// Does not move the neighbour here: it leaves a start marker and his settings on a component at
// the root for him to be set up from. The flight point stays unset unless the plan names one.
void LevelSet::Neighbour(const NeighbourPlan& plan) {
    SceneObject& start = Marker("NeighbourStart", plan.start);
    start.SetRotation(Euler(0, plan.heading, 0));
    auto& setUp = root.AddComponent<NeighbourSetUp>();
    setUp.Enemy = refs.enemy;
    setUp.startPoint = start;
    setUp.chaseDistance = plan.chaseDistance;
    setUp.patrolRadiusMin = plan.patrolMin;
    setUp.patrolRadiusMax = plan.patrolMax;
    setUp.walkSpeed = plan.walkSpeed;
    if (plan.fleesTo) setUp.fleeTo = Marker("NeighbourFlightPoint", *plan.fleesTo);
}

// Uses the same component as Neighbour, so a level should call one or the other, not both.
void LevelSet::NoNeighbour() {
    auto& setUp = root.AddComponent<NeighbourSetUp>();
    setUp.Enemy = refs.enemy;
    setUp.absent = true;
}

// Unlike Neighbour, this builds a new figure and writes the plan straight into his AI.
SceneObject& LevelSet::SecondNeighbour(const std::string& name, const NeighbourPlan& plan) {
    SceneObject& neighbour = BuildNeighbour(world, name, &root);
    neighbour.SetPosition(plan.start);
    neighbour.SetRotation(Euler(0, plan.heading, 0));
    auto& ai = *neighbour.GetComponent<NeighbourAi>();
    ai.chase_Distance = plan.chaseDistance;
    ai.current_Chase_Distance = plan.chaseDistance;
    ai.patrol_Radius_Minimum = plan.patrolMin;
    ai.patrol_Radius_max = plan.patrolMax;
    ai.walkSpeed = plan.walkSpeed;
    // Without a flight point his destination is the place he starts from.
    ai.EnemyNewDestination->SetPosition(plan.fleesTo.value_or(plan.start));
    neighbour.SetActive(false);
    return neighbour;
}

void LevelSet::Spawn(Vec3 at, float heading) {
    refs.spawn->SetPosition(at);
    refs.spawn->SetRotation(Euler(0, heading, 0));
}

// Gives the screen a picture whenever neither the player's camera nor a cut scene's is on.
void LevelSet::RestingView(Vec3 eye, Vec3 lookAt) {
    SceneObject& view = Marker("RestingView", eye);
    view.LookAt(lookAt);
    view.AddComponent<Camera>().depth = kRestingViewDepth;
}

void LevelSet::FromTheGate() {
    Spawn(house::kGatePoint);
    RestingView(house::kGatePoint + Vec3(0, 1.6f, 0), Vec3(0, 2.5f, house::kHouseMinZ));
}

void LevelSet::FromTheYard(Vec3 gate) {
    // The yard lies behind the house, at larger z, so a heading of 180 turns the player towards
    // negative z and the back of the house.
    Spawn(gate, 180);
    RestingView(gate + Vec3(0, 1.6f, 0), Vec3(-0.5f, 1.5f, house::kHouseMaxZ));
}

}  // namespace content::level
