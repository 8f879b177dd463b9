/*
 * Builds the fixtures the player operates, chosen by tag in BuildFixture: a drawer inside a
 * cabinet, a wall box for the switch or the alarm, and a swinging door for any other tag. The
 * drawer slides through a Door component, while doors and the switch move through an Animator.
 * Solid gives each its mesh and collider.
 */
#include "content/player/Fixtures.h"

#include "platform/Physics.h"
#include "player/Door.h"

namespace content {

using namespace platform;

namespace {

constexpr Color kWood{0.55f, 0.35f, 0.2f, 1};
constexpr Color kPanel{0.85f, 0.85f, 0.8f, 1};
constexpr float kDrawerTravel = 0.4f;  // metres a drawer slides out

// Navigation is off unless asked for; the cabinet body, which stays put while its drawer slides,
// turns it on.
void Solid(SceneObject& o, Primitive shape, Color color, bool navigation = false) {
    auto& r = o.AddComponent<MeshRenderer>();
    r.primitive = shape;
    r.color = color;
    o.AddComponent<BoxCollider>().navigationStatic = navigation;
}

// A door that swings by its animation: the handler sets its "OpenDoor" or "SwitchOff" bool.
void Animated(SceneObject& o, const char* parameter, const char* sound) {
    auto& a = o.AddComponent<Animator>();
    a.clips.push_back({parameter, 1.0f, parameter, "", {}});
    o.AddComponent<AudioSource>().clip = sound;
}

SceneObject& DoorPanel(World& world, const std::string& tag, const Vec3& position, Color color) {
    SceneObject& door = world.CreateObject(tag);
    door.SetTag(tag);
    // The position is on the floor and the cube is 2 m high about its centre, hence the lift of 1
    // m.
    door.SetPosition(position + Vec3(0, 1, 0));
    door.SetLocalScale(Vec3(1, 2, 0.1f));
    Solid(door, Primitive::Cube, color);
    Animated(door, "OpenDoor", "door_open");
    return door;
}

SceneObject& Drawer(World& world, const Vec3& position) {
    SceneObject& cabinet = world.CreateObject("Cabinet");
    cabinet.SetPosition(position);
    SceneObject& carcass = world.CreateObject("CabinetBody", &cabinet);
    carcass.SetLocalPosition(Vec3(0, 0.45f, 0.1f));
    carcass.SetLocalScale(Vec3(0.8f, 0.9f, 0.6f));
    Solid(carcass, Primitive::Cube, kWood, true);

    // The drawer hangs from the unscaled cabinet, not from the body, whose scale would distort its
    // size and travel.
    SceneObject& drawer = world.CreateObject("Drawl", &cabinet);
    drawer.SetTag("Drawl");
    drawer.SetLocalPosition(Vec3(0, 0.7f, -0.25f));
    drawer.SetLocalScale(Vec3(0.7f, 0.2f, 0.5f));
    Solid(drawer, Primitive::Cube, kPanel);
    auto& slide = drawer.AddComponent<Door>();
    slide._DoorActionType = Door::DoorActionType::LerpPosition;
    slide.LerpDuration = 0.5f;
    // Read after the drawer is placed, since the target builds on its local position: z goes from
    // -0.25 to -0.65, out towards the player.
    slide.ToPosition = drawer.localPosition() + Vec3(0, 0, -kDrawerTravel);
    slide.OpenSound = "drawer-open";
    slide.CloseSound = "drawer-close";
    return drawer;
}

}  // namespace

SceneObject& BuildFixture(World& world, const std::string& tag, const Vec3& position) {
    if (tag == "Drawl") return Drawer(world, position);
    if (tag == "Switch" || tag == "FireAlaram") {
        SceneObject& box = world.CreateObject(tag);
        box.SetTag(tag);
        box.SetPosition(position + Vec3(0, 1.3f, 0));
        box.SetLocalScale(Vec3(0.3f, 0.3f, 0.1f));
        bool alarm = tag == "FireAlaram";
        Solid(box, Primitive::Cube, alarm ? Color(0.9f, 0.1f, 0.1f, 1) : kPanel);
        if (alarm) {
            box.AddComponent<AudioSource>().clip = "alarm";
        } else {
            Animated(box, "SwitchOff", "click");
        }
        return box;
    }
    Color color = tag == "DoorWithKey" ? Color(0.4f, 0.25f, 0.15f, 1) : kWood;
    SceneObject& door = DoorPanel(world, tag, position, color);
    // The outline is attached switched off, so the door looks plain until something enables it.
    if (tag == "DoorWithKey") door.AddComponent<OutlineHighlight>().SetEnabled(false);
    return door;
}

}  // namespace content
