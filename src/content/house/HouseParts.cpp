/*
 * Makes the basic pieces from which the house and the levels are built, and answers where the
 * plan's doorways are. Block goes through Shape, which places a primitive in world space, gives it
 * the finish of its colour and adds a collider if asked. ModelPart works in the parent's space
 * instead and adds neither. FixtureDoor joins a hinge, a panel and the components that swing it,
 * using DoorwayCentre for its place.
 */
#include "content/house/HouseParts.h"

#include <cstdio>
#include <cstdlib>

#include "content/house/Finishes.h"
#include "levels/HingedDoor.h"
#include "platform/Physics.h"

namespace content::house {

using namespace platform;

namespace {

void MakeSolid(SceneObject& o, Solid solid) {
    if (solid == Solid::None) return;
    // The collider's size is left alone because the object's scale already stretches it to the
    // piece.
    o.AddComponent<BoxCollider>().navigationStatic = true;
    if (solid == Solid::Floor) o.SetTag("Floor");
}

}  // namespace

SceneObject& Block(World& world, SceneObject& parent, const std::string& name, Vec3 centre,
                   Vec3 size, Color color, Solid solid, Quat rotation) {
    SceneObject& o = Shape(world, parent, name, Primitive::Cube, centre, size, color, solid);
    // Turned after placing, about the box's own centre, so `size` is measured along the box's axes
    // before the turn.
    o.SetRotation(rotation);
    return o;
}

SceneObject& Shape(World& world, SceneObject& parent, const std::string& name, Primitive primitive,
                   Vec3 centre, Vec3 size, Color color, Solid solid) {
    SceneObject& o = world.CreateObject(name, &parent);
    o.SetPosition(centre);
    // Position is in world space but scale is local: a parent that is itself scaled would stretch
    // the piece, so group objects should keep scale 1.
    o.SetLocalScale(size);
    auto& look = o.AddComponent<MeshRenderer>();
    look.primitive = primitive;
    look.color = color;
    look.material = FinishOf(color);
    MakeSolid(o, solid);
    return o;
}

SceneObject& ModelPart(World& world, SceneObject& parent, const std::string& name,
                       Primitive primitive, Vec3 at, Vec3 size, Color color, Quat turn) {
    SceneObject& p = world.CreateObject(name, &parent);
    p.SetLocalPosition(at);
    p.SetLocalRotation(turn);
    p.SetLocalScale(size);
    auto& look = p.AddComponent<MeshRenderer>();
    look.primitive = primitive;
    // No finish is looked up here, so even a palette colour keeps the renderer's default material.
    look.color = color;
    return p;
}

SceneObject& RoomLight(World& world, SceneObject& parent, const std::string& name, Vec3 position,
                       float range, float intensity) {
    SceneObject& lamp = world.CreateObject(name, &parent);
    lamp.SetPosition(position);
    auto& light = lamp.AddComponent<Light>();
    light.kind = LightKind::Point;
    light.color = palette::kWarmLight;
    light.range = range;
    light.intensity = intensity;
    SceneObject& shade =
        Shape(world, lamp, "Shade", Primitive::Sphere, position + Vec3(0, 0.25f, 0),
              Vec3(0.35f, 0.2f, 0.35f), palette::kWarmLight, Solid::None);
    auto* glow = shade.GetComponent<MeshRenderer>();
    glow->emissive = true;
    // The shade hangs just above the point light and would otherwise throw a shadow of its own.
    glow->castShadows = false;
    return lamp;
}

Vec3 DoorwayCentre(const DoorPlan& door) {
    float y = FloorY(door.storey);
    // A wall of constant z runs along x, so `along` is the x there and the z for the other axis.
    // With along 3 and wallAt -2, the first gives (3, y, -2) and the second (-2, y, 3).
    return door.axis == WallAxis::ConstZ ? Vec3(door.along, y, door.wallAt)
                                         : Vec3(door.wallAt, y, door.along);
}

const DoorPlan& Doorway(std::string_view closedName) {
    for (const DoorPlan& d : kDoors) {
        if (d.closedName == closedName) return d;
    }
    // A string_view need not end in a null character, so its length is passed along with the
    // pointer.
    std::fprintf(stderr, "house plan has no doorway for the door \"%.*s\"\n",
                 static_cast<int>(closedName.size()), closedName.data());
    std::abort();
}

SceneObject& FixtureDoor(World& world, SceneObject& parent, const std::string& name,
                         const std::string& tag, const DoorPlan& door, Room room, Color color) {
    // The hinge stands at one jamb; the panel hangs half a door width from it, so turning the
    // hinge about y swings the panel like a real door.
    Vec3 centre = DoorwayCentre(door);
    bool alongX = door.axis == WallAxis::ConstZ;
    Vec3 along = alongX ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    SceneObject& hinge = world.CreateObject(name + "Hinge", &parent);
    hinge.SetPosition(centre - along * (kDoorWidth * 0.5f));

    SceneObject& panel = world.CreateObject(name, &hinge);
    panel.SetTag(tag);
    // Set in world space after parenting, so the panel fills the doorway while the hinge stays at
    // the jamb.
    panel.SetPosition(centre + Vec3(0, kDoorHeight * 0.5f, 0));
    // 4 cm narrower than the doorway, leaving 2 cm free at each jamb.
    panel.SetLocalScale(alongX ? Vec3(kDoorWidth - 0.04f, kDoorHeight, 0.08f)
                               : Vec3(0.08f, kDoorHeight, kDoorWidth - 0.04f));
    auto& look = panel.AddComponent<MeshRenderer>();
    look.color = color;
    look.material = FinishOf(color);
    // Unlike in MakeSolid, the collider is not marked for navigation, because this panel moves.
    panel.AddComponent<BoxCollider>();
    auto& animator = panel.AddComponent<Animator>();
    animator.clips.push_back({"Open", 1.0f, "OpenDoor", "", {}});
    auto& sound = panel.AddComponent<AudioSource>();
    sound.clip = "door_open";
    panel.AddComponent<OutlineHighlight>().SetEnabled(false);
    auto& swing = panel.AddComponent<HingedDoor>();
    swing.hinge = hinge;
    // Open doors stand inside the room they lead to, out of the way of whoever comes through.
    Vec3 swungTo = Euler(0, swing.openAngle, 0) * along;
    Vec3 intoRoom = RoomCentre(room) - centre;
    // Tries the swing first: a quarter turn takes +x to -z, so for a room on the +z side the dot
    // product is negative and the angle is flipped. `swungTo` is level, so the height difference
    // between the two centres has no effect.
    if (glm::dot(swungTo, intoRoom) < 0) swing.openAngle = -swing.openAngle;
    return panel;
}

}  // namespace content::house
