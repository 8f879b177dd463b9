#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/house/HouseParts.h"

namespace content::house {

using namespace platform;

namespace {

// One straight wall of a storey, from `from` to `to` along the axis it runs on.
struct WallLine {
    int storey;
    WallAxis axis;
    float wallAt;
    float from, to;
    bool outer;
};

constexpr std::array<WallLine, 16> kWalls{{
    // Ground floor: the outer walls, the left rooms' wall, the kitchen's wall, and the walls
    // between the store room and the lower room and between the kitchen and the dining room.
    {0, WallAxis::ConstZ, kHouseMinZ, kHouseMinX, kHouseMaxX, true},
    {0, WallAxis::ConstZ, kHouseMaxZ, kHouseMinX, kHouseMaxX, true},
    {0, WallAxis::ConstX, kHouseMinX, kHouseMinZ, kHouseMaxZ, true},
    {0, WallAxis::ConstX, kHouseMaxX, kHouseMinZ, kHouseMaxZ, true},
    {0, WallAxis::ConstX, -2, kHouseMinZ, kHouseMaxZ, false},
    {0, WallAxis::ConstX, 3, kHouseMinZ, kHouseMaxZ, false},
    {0, WallAxis::ConstZ, 1, kHouseMinX, -2, false},
    {0, WallAxis::ConstZ, 0, 3, kHouseMaxX, false},
    // Upper floor.
    {1, WallAxis::ConstZ, kHouseMinZ, kHouseMinX, kHouseMaxX, true},
    {1, WallAxis::ConstZ, kHouseMaxZ, kHouseMinX, kHouseMaxX, true},
    {1, WallAxis::ConstX, kHouseMinX, kHouseMinZ, kHouseMaxZ, true},
    {1, WallAxis::ConstX, kHouseMaxX, kHouseMinZ, kHouseMaxZ, true},
    {1, WallAxis::ConstX, -2, kHouseMinZ, kHouseMaxZ, false},
    {1, WallAxis::ConstX, 3, kHouseMinZ, kHouseMaxZ, false},
    {1, WallAxis::ConstZ, 2, 3, kHouseMaxX, false},
    {1, WallAxis::ConstX, 7.5f, kHouseMinZ, 2, false},
}};

// A piece of wall from `a` to `b` along the line, between two heights above the storey floor.
void Piece(World& world, SceneObject& parent, const WallLine& w, float a, float b, float low,
           float high) {
    if (b - a < 0.01f || high - low < 0.01f) return;
    float base = w.storey * kStoreyHeight;
    float mid = (a + b) / 2, length = b - a, height = high - low;
    Vec3 centre = w.axis == WallAxis::ConstZ ? Vec3(mid, base + low + height / 2, w.wallAt)
                                             : Vec3(w.wallAt, base + low + height / 2, mid);
    Vec3 size =
        w.axis == WallAxis::ConstZ ? Vec3(length, height, kWall) : Vec3(kWall, height, length);
    Block(world, parent, "Wall", centre, size, w.outer ? palette::kOuterWall : palette::kInnerWall,
          Solid::Prop);
}

// The doorways cut into a wall line, sorted along it.
std::vector<float> DoorsIn(const WallLine& w) {
    std::vector<float> at;
    for (const DoorPlan& d : kDoors) {
        if (d.storey == w.storey && d.axis == w.axis && std::fabs(d.wallAt - w.wallAt) < 0.01f &&
            d.along > w.from && d.along < w.to) {
            at.push_back(d.along);
        }
    }
    std::sort(at.begin(), at.end());
    return at;
}

// Windows on the outer walls: glass set into the wall between sill and lintel.
void Windows(World& world, SceneObject& parent, const WallLine& w,
             const std::vector<float>& doors) {
    if (!w.outer) return;
    float base = w.storey * kStoreyHeight;
    for (float at = w.from + 2.5f; at < w.to - 1.5f; at += 4.0f) {
        bool nearDoor = std::any_of(doors.begin(), doors.end(),
                                    [at](float d) { return std::fabs(d - at) < 2.0f; });
        if (nearDoor) continue;
        float out = (w.wallAt <= kHouseMinX + 0.01f || w.wallAt <= kHouseMinZ + 0.01f) ? -1 : 1;
        Vec3 centre = w.axis == WallAxis::ConstZ
                          ? Vec3(at, base + 1.6f, w.wallAt + out * (kWall / 2 + 0.01f))
                          : Vec3(w.wallAt + out * (kWall / 2 + 0.01f), base + 1.6f, at);
        Vec3 size = w.axis == WallAxis::ConstZ ? Vec3(1.2f, 1.0f, 0.02f) : Vec3(0.02f, 1.0f, 1.2f);
        Block(world, parent, "Window", centre, size, palette::kGlass, Solid::None);
    }
}

void BuildWall(World& world, SceneObject& parent, const WallLine& w) {
    // Inner walls downstairs stop under the upper floor: a wall top level with the floor
    // above would flicker through it. Outer walls run on, inside the upper walls.
    float top = w.storey == 0 && !w.outer ? kStoreyHeight - kSlab : kStoreyHeight;
    std::vector<float> doors = DoorsIn(w);
    float start = w.from;
    for (float d : doors) {
        float a = d - kDoorWidth / 2, b = d + kDoorWidth / 2;
        Piece(world, parent, w, start, a, 0, top);
        Piece(world, parent, w, a, b, kDoorHeight, top);  // the lintel over the doorway
        start = b;
    }
    Piece(world, parent, w, start, w.to, 0, top);
    Windows(world, parent, w, doors);
}

}  // namespace

void BuildWalls(World& world, SceneObject& house) {
    SceneObject& walls = world.CreateObject("Walls", &house);
    for (const WallLine& w : kWalls) BuildWall(world, walls, w);
}

}  // namespace content::house
