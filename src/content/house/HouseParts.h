#pragma once

#include <string>
#include <vector>

#include "content/house/HousePlan.h"
#include "platform/Scene.h"

// Building blocks of the house and of the level sets: coloured boxes that may be solid, and
// the doors that fit the house's doorways.
namespace content::house {

enum class Solid {
    None,   // looks only: decals, steps drawn over the ramp, lamp shades
    Prop,   // a collider that also blocks the navigation mesh: walls, furniture
    Floor,  // as Prop, tagged "Floor": something to walk on
};

// A box of `size` metres centred at `centre` (world), optionally turned.
platform::SceneObject& Block(platform::World& world, platform::SceneObject& parent,
                             const std::string& name, platform::Vec3 centre, platform::Vec3 size,
                             platform::Color color, Solid solid,
                             platform::Quat rotation = platform::Identity());

// Any other primitive, scaled to `size`, with an optional collider box of the same size.
platform::SceneObject& Shape(platform::World& world, platform::SceneObject& parent,
                             const std::string& name, platform::Primitive primitive,
                             platform::Vec3 centre, platform::Vec3 size, platform::Color color,
                             Solid solid);

// A primitive placed in `parent`'s own space, for looks only: a part of a model that moves with
// it (a padlock, a figure).
platform::SceneObject& ModelPart(platform::World& world, platform::SceneObject& parent,
                                 const std::string& name, platform::Primitive primitive,
                                 platform::Vec3 at, platform::Vec3 size, platform::Color color,
                                 platform::Quat turn = platform::Identity());

// A room light: a warm point light under the ceiling with a small glowing shade.
platform::SceneObject& RoomLight(platform::World& world, platform::SceneObject& parent,
                                 const std::string& name, platform::Vec3 position, float range,
                                 float intensity = 0.6f);

// A door the player opens by hand (the key door, the store-room door): a hinge object with the
// panel under it. The panel carries the tag, its collider, an animator whose "OpenDoor" bool
// swings it open into `room`, its sound and an outline (switched off). Returns the panel.
platform::SceneObject& FixtureDoor(platform::World& world, platform::SceneObject& parent,
                                   const std::string& name, const std::string& tag,
                                   const DoorPlan& door, Room room, platform::Color color);

// Where a doorway's opening is centred, on its storey's floor.
platform::Vec3 DoorwayCentre(const DoorPlan& door);
// The doorway the house plan has for the named door of a pair (or a fixture). Aborts with the
// name when the plan has none, since a level cannot be built around a missing door.
const DoorPlan& Doorway(std::string_view closedName);

// The parts of the house, each under its own group object.
void BuildRooms(platform::World& world, platform::SceneObject& house);
void BuildWalls(platform::World& world, platform::SceneObject& house);
void BuildStairs(platform::World& world, platform::SceneObject& house);
void BuildRoof(platform::World& world, platform::SceneObject& house);
void BuildDoors(platform::World& world, platform::SceneObject& house);
void BuildFurniture(platform::World& world, platform::SceneObject& house);
void BuildGarden(platform::World& world, platform::SceneObject& house);

// The windows of the outer walls, as the walls leave holes for them.
std::vector<WindowPlan> Windows();

namespace palette {
inline constexpr platform::Color kOuterWall{0.86f, 0.62f, 0.45f, 1};
inline constexpr platform::Color kInnerWall{0.90f, 0.80f, 0.64f, 1};
inline constexpr platform::Color kWoodFloor{0.60f, 0.40f, 0.22f, 1};
inline constexpr platform::Color kUpperFloor{0.70f, 0.50f, 0.30f, 1};
inline constexpr platform::Color kTiles{0.70f, 0.72f, 0.68f, 1};
inline constexpr platform::Color kStoreFloor{0.45f, 0.43f, 0.40f, 1};
inline constexpr platform::Color kRoof{0.72f, 0.16f, 0.12f, 1};
inline constexpr platform::Color kDoor{0.48f, 0.28f, 0.14f, 1};
inline constexpr platform::Color kMainDoor{0.20f, 0.35f, 0.55f, 1};
inline constexpr platform::Color kLawn{0.38f, 0.62f, 0.30f, 1};
inline constexpr platform::Color kPath{0.70f, 0.66f, 0.58f, 1};
inline constexpr platform::Color kFence{0.92f, 0.92f, 0.88f, 1};
inline constexpr platform::Color kDarkWood{0.36f, 0.22f, 0.12f, 1};
inline constexpr platform::Color kLightWood{0.78f, 0.60f, 0.38f, 1};
inline constexpr platform::Color kFabric{0.30f, 0.45f, 0.70f, 1};
inline constexpr platform::Color kRedFabric{0.70f, 0.25f, 0.22f, 1};
inline constexpr platform::Color kWhite{0.93f, 0.93f, 0.93f, 1};
inline constexpr platform::Color kMetal{0.55f, 0.57f, 0.60f, 1};
inline constexpr platform::Color kBlack{0.08f, 0.08f, 0.09f, 1};
inline constexpr platform::Color kLeaves{0.20f, 0.48f, 0.20f, 1};
inline constexpr platform::Color kBark{0.40f, 0.26f, 0.15f, 1};
inline constexpr platform::Color kWarmLight{1.0f, 0.86f, 0.62f, 1};
inline constexpr platform::Color kGlass{0.55f, 0.75f, 0.90f, 1};
// Seen through: the garden from indoors, the rooms from the garden.
inline constexpr platform::Color kWindowGlass{0.55f, 0.75f, 0.90f, 0.3f};
}  // namespace palette

}  // namespace content::house
