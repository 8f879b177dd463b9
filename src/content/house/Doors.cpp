#include <string>

#include "content/house/HouseParts.h"
#include "platform/Physics.h"

namespace content::house {

using namespace platform;

namespace {

// The way an open door stands: turned about its hinge into the room it leads to.
Vec3 OpenSide(const DoorPlan& d) {
    Vec3 into = RoomCentre(d.opensInto) - DoorwayCentre(d);
    float side = d.axis == WallAxis::ConstZ ? into.z : into.x;
    float sign = side >= 0 ? 1.0f : -1.0f;
    return d.axis == WallAxis::ConstZ ? Vec3(0, 0, sign) : Vec3(sign, 0, 0);
}

// A door leaf with its knob under one holder, so a level switches the pair by its name.
SceneObject& Leaf(World& world, SceneObject& doors, const std::string& name, Vec3 centre, Vec3 size,
                  Vec3 knobOffset, Color colour) {
    SceneObject& leaf = world.CreateObject(name, &doors);
    leaf.SetPosition(centre);
    Block(world, leaf, "Panel", centre, size, colour, Solid::None);
    Block(world, leaf, "Knob", centre + knobOffset, Vec3(0.14f), palette::kMetal, Solid::None);
    return leaf;
}

void DoorPair(World& world, SceneObject& doors, const DoorPlan& d) {
    bool alongX = d.axis == WallAxis::ConstZ;
    Vec3 along = alongX ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    Vec3 centre = DoorwayCentre(d) + Vec3(0, kDoorHeight / 2, 0);
    Color colour = d.closedName == "ClosedMainDoor" ? palette::kMainDoor : palette::kDoor;
    constexpr float closedThickness = 0.1f;
    Vec3 closedSize = alongX ? Vec3(kDoorWidth, kDoorHeight, closedThickness)
                             : Vec3(closedThickness, kDoorHeight, kDoorWidth);

    // A closed door stands in the half of the wall on its room's side, so it leaves the
    // doorway's other side clear: the study door at the top of the stairs must not catch a
    // player coming up along the wall.
    Vec3 inset = OpenSide(d) * ((kWall - closedThickness) / 2);
    SceneObject& closed = Leaf(world, doors, std::string(d.closedName), centre + inset, closedSize,
                               along * (kDoorWidth * 0.38f) - Vec3(0, 0.1f, 0), colour);
    // A closed door stops people but is not part of the navigation mesh: levels open and close
    // it while the mesh stays as built.
    closed.AddComponent<BoxCollider>().size = closedSize;
    closed.SetActive(d.closedByDefault);

    if (d.openName.empty()) return;
    Vec3 side = OpenSide(d);
    Vec3 openCentre = centre - along * (kDoorWidth / 2) + side * (kDoorWidth / 2);
    Vec3 openSize =
        alongX ? Vec3(0.1f, kDoorHeight, kDoorWidth) : Vec3(kDoorWidth, kDoorHeight, 0.1f);
    SceneObject& open = Leaf(world, doors, std::string(d.openName), openCentre, openSize,
                             side * (kDoorWidth * 0.38f) - Vec3(0, 0.1f, 0), colour);
    open.SetActive(false);
}

}  // namespace

void BuildDoors(World& world, SceneObject& house) {
    SceneObject& doors = world.CreateObject("Doors", &house);
    SceneObject& doorways = world.CreateObject("Doorways", &house);
    for (const DoorPlan& d : kDoors) {
        world.CreateObject(std::string(d.doorwayName), &doorways).SetPosition(DoorwayCentre(d));
        if (!d.fixtureTag.empty()) {
            FixtureDoor(world, doors, std::string(d.closedName), std::string(d.fixtureTag), d,
                        d.opensInto, palette::kDoor);
        } else if (!d.closedName.empty()) {
            DoorPair(world, doors, d);
        }
    }
}

}  // namespace content::house
