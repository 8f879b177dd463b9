#include <array>
#include <string>

#include "content/house/HouseParts.h"

namespace content::house {

using namespace platform;

namespace {

// One box of a piece of furniture: where it stands on its room's floor (x, z, metres), how big
// it is, and how high its bottom is above the floor (a table top, a television on its stand).
struct Part {
    Room room;
    const char* name;
    float x, z;
    Vec3 size;
    float bottom;
    Color color;
    bool solid;
};

using namespace palette;

// Big pieces are solid and block the navigation mesh, so they give cover and the neighbour
// walks round them; small things on top of them are for looks only.
constexpr std::array kParts{
    // Lower room: the living room with sofa, television and shelf.
    Part{Room::LowerRoom, "Sofa", -7.1f, -2.8f, {0.9f, 0.45f, 2.2f}, 0, kFabric, true},
    Part{Room::LowerRoom, "SofaBack", -7.65f, -2.8f, {0.25f, 0.95f, 2.2f}, 0, kFabric, true},
    Part{Room::LowerRoom, "SofaArm", -7.2f, -1.6f, {1.0f, 0.65f, 0.2f}, 0, kFabric, true},
    Part{Room::LowerRoom, "SofaArm", -7.2f, -4.0f, {1.0f, 0.65f, 0.2f}, 0, kFabric, true},
    Part{Room::LowerRoom,
         "CoffeeTable",
         kCoffeeTableAt.x,
         kCoffeeTableAt.z,
         {1.0f, kCoffeeTableHeight, 1.4f},
         0,
         kLightWood,
         true},
    Part{Room::LowerRoom, "TvStand", -4.8f, -5.55f, {1.8f, 0.5f, 0.5f}, 0, kDarkWood, true},
    Part{Room::LowerRoom,
         "Television",
         kTelevisionAt.x,
         kTelevisionAt.z,
         {1.4f, 0.8f, 0.08f},
         0.5f,
         kBlack,
         false},
    Part{Room::LowerRoom, "Shelf", -7.6f, 0.1f, {0.5f, 2.0f, 1.3f}, 0, kDarkWood, true},
    Part{Room::LowerRoom, "Rug", -5.6f, -2.8f, {2.6f, 0.01f, 3.0f}, 0, kRedFabric, false},
    // Store room: shelves and boxes.
    Part{Room::StoreRoom, "Shelves", -5.0f, 5.6f, {4.0f, 2.0f, 0.6f}, 0, kMetal, true},
    Part{Room::StoreRoom, "Box", -7.2f, 2.0f, {0.9f, 0.8f, 0.9f}, 0, kLightWood, true},
    Part{Room::StoreRoom, "Box", -7.2f, 2.0f, {0.6f, 0.5f, 0.6f}, 0.8f, kLightWood, false},
    Part{Room::StoreRoom, "Box", -4.2f, 2.2f, {1.0f, 0.7f, 0.8f}, 0, kLightWood, true},
    // Hall.
    Part{Room::Hall,
         "Cabinet",
         kHallCabinetAt.x,
         kHallCabinetAt.z,
         {0.5f, kHallCabinetHeight, 1.2f},
         0,
         kDarkWood,
         true},
    Part{Room::Hall, "CoatStand", -1.5f, 1.5f, {0.4f, 1.8f, 0.4f}, 0, kDarkWood, true},
    // Kitchen: counter, fridge, locker, table.
    Part{Room::Kitchen,
         "KitchenCounter",
         kKitchenCounterAt.x,
         kKitchenCounterAt.z,
         {6.0f, kCounterHeight - 0.05f, 0.7f},
         0,
         kWhite,
         true},
    Part{Room::Kitchen,
         "Worktop",
         kKitchenCounterAt.x,
         kKitchenCounterAt.z,
         {6.0f, 0.05f, 0.75f},
         kCounterHeight - 0.05f,
         kDarkWood,
         false},
    Part{Room::Kitchen, "Sink", 7.0f, -5.55f, {0.8f, 0.06f, 0.5f}, 0.97f, kMetal, false},
    Part{Room::Kitchen, "Fridge", kFridgeAt.x, kFridgeAt.z, {0.8f, 1.9f, 0.8f}, 0, kWhite, true},
    Part{
        Room::Kitchen, "Locker", kLockerAt.x, kLockerAt.z, {0.6f, 1.8f, 1.2f}, 0, kLightWood, true},
    Part{Room::Kitchen,
         "KitchenTable",
         kKitchenTableAt.x,
         kKitchenTableAt.z,
         {1.6f, kTableHeight, 1.0f},
         0,
         kLightWood,
         true},
    Part{Room::Kitchen, "Chair", 5.8f, -2.4f, {0.5f, 0.9f, 0.5f}, 0, kDarkWood, true},
    Part{Room::Kitchen, "Chair", 8.2f, -2.4f, {0.5f, 0.9f, 0.5f}, 0, kDarkWood, true},
    // Dining room.
    Part{Room::DiningRoom,
         "DiningTable",
         kDiningTableAt.x,
         kDiningTableAt.z,
         {2.4f, kTableHeight, 1.2f},
         0,
         kDarkWood,
         true},
    Part{Room::DiningRoom, "Cupboard", 10.0f, 5.6f, {1.6f, 2.0f, 0.5f}, 0, kLightWood, true},
    Part{Room::DiningRoom, "Armchair", 11.2f, 1.2f, {0.9f, 0.8f, 0.9f}, 0, kRedFabric, true},
    // Upper left room: a bedroom.
    Part{Room::UpperLeftRoom, "Bed", -6.6f, 3.6f, {1.6f, 0.55f, 2.1f}, 0, kWhite, true},
    Part{Room::UpperLeftRoom, "Blanket", -6.6f, 3.3f, {1.62f, 0.05f, 1.4f}, 0.55f, kFabric, false},
    Part{Room::UpperLeftRoom, "Wardrobe", -7.6f, -4.2f, {0.6f, 2.1f, 1.4f}, 0, kDarkWood, true},
    Part{Room::UpperLeftRoom, "Desk", -4.0f, -5.5f, {1.4f, 0.76f, 0.7f}, 0, kLightWood, true},
    // Upper room at the stairs: a study with the computer.
    Part{Room::UpperRoomWithStairs,
         "ComputerDesk",
         9.0f,
         5.5f,
         {1.6f, 0.76f, 0.8f},
         0,
         kLightWood,
         true},
    Part{Room::UpperRoomWithStairs,
         "Computer",
         kComputerAt.x,
         kComputerAt.z,
         {0.7f, 0.45f, 0.08f},
         0.76f,
         kBlack,
         false},
    Part{Room::UpperRoomWithStairs,
         "Bookshelf",
         5.5f,
         5.65f,
         {1.8f, 2.0f, 0.5f},
         0,
         kDarkWood,
         true},
    // Upper right room: the second bedroom.
    Part{Room::UpperRightRoom, "Bed", 5.6f, -4.6f, {1.6f, 0.55f, 2.1f}, 0, kWhite, true},
    Part{Room::UpperRightRoom,
         "Blanket",
         5.6f,
         -4.9f,
         {1.62f, 0.05f, 1.4f},
         0.55f,
         kRedFabric,
         false},
    Part{Room::UpperRightRoom, "Wardrobe", 3.5f, 1.2f, {0.6f, 2.1f, 1.2f}, 0, kDarkWood, true},
    // Upper right-most room: the junk room.
    Part{Room::UpperMostRightRoom, "Table", 10.0f, -2.0f, {1.4f, 0.76f, 0.9f}, 0, kLightWood, true},
    Part{Room::UpperMostRightRoom, "Shelves", 11.6f, -4.2f, {0.5f, 2.0f, 1.6f}, 0, kMetal, true},
    Part{Room::UpperMostRightRoom, "Box", 8.3f, -5.2f, {0.9f, 0.8f, 0.9f}, 0, kLightWood, true},
    // Upper hall.
    Part{Room::UpperHall, "Shelf", -1.55f, -4.8f, {0.5f, 1.2f, 1.2f}, 0, kDarkWood, true},
};

}  // namespace

void BuildFurniture(World& world, SceneObject& house) {
    SceneObject& furniture = world.CreateObject("Furniture", &house);
    for (const Part& p : kParts) {
        float floor = FloorY(Plan(p.room).storey);
        Vec3 centre(p.x, floor + p.bottom + p.size.y / 2, p.z);
        Block(world, furniture, p.name, centre, p.size, p.color,
              p.solid ? Solid::Prop : Solid::None);
    }
}

}  // namespace content::house
