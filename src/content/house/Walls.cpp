#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/house/HouseParts.h"
#include "platform/Physics.h"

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

constexpr float kSill = kWindowSill, kLintel = kWindowLintel;

// Where the windows of an outer wall stand along it: spread evenly over each room's stretch of
// the wall, one for every 4 m of it, clear of the doorways. A window never reaches into the
// corner where an inner wall meets the outer one, so each looks into one room only.
std::vector<float> WindowsIn(const WallLine& w, const std::vector<float>& doors) {
    std::vector<float> at;
    if (!w.outer) return at;
    auto on = [&w](float side) { return std::fabs(side - w.wallAt) < 0.01f; };
    for (const RoomPlan& r : kRooms) {
        if (r.storey != w.storey) continue;
        bool alongX = w.axis == WallAxis::ConstZ;
        if (!(alongX ? on(r.minZ) || on(r.maxZ) : on(r.minX) || on(r.maxX))) continue;
        float lo = alongX ? r.minX : r.minZ, hi = alongX ? r.maxX : r.maxZ;
        int count = std::max(1, static_cast<int>((hi - lo) / 4.0f));
        for (int i = 0; i < count; ++i) {
            float a = lo + (hi - lo) * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            bool nearDoor = std::any_of(doors.begin(), doors.end(),
                                        [a](float d) { return std::fabs(d - a) < 2.0f; });
            if (!nearDoor) at.push_back(a);
        }
    }
    std::sort(at.begin(), at.end());
    return at;
}

// A window is a hole through the wall with glass in the middle of it: the daylight comes in
// through it and lands on the floor, and what is indoors shows from the garden. The glass holds
// bodies as the whole wall did, through its full thickness.
void Window(World& world, SceneObject& parent, const WallLine& w, float at) {
    float y = w.storey * kStoreyHeight + (kSill + kLintel) / 2;
    Vec3 centre = w.axis == WallAxis::ConstZ ? Vec3(at, y, w.wallAt) : Vec3(w.wallAt, y, at);
    constexpr float kPane = 0.02f;
    Vec3 size = w.axis == WallAxis::ConstZ ? Vec3(kWindowWidth, kLintel - kSill, kPane)
                                           : Vec3(kPane, kLintel - kSill, kWindowWidth);
    SceneObject& glass =
        Block(world, parent, "Window", centre, size, palette::kWindowGlass, Solid::Prop);
    Vec3 through =
        w.axis == WallAxis::ConstZ ? Vec3(1, 1, kWall / kPane) : Vec3(kWall / kPane, 1, 1);
    glass.GetComponent<BoxCollider>()->size = through;
}

// The wall from `a` to `b` up to `top`, with the windows that stand in that stretch: a piece
// under and over each window, and whole-height piers between them, so that where an inner wall
// meets this one the wall is whole, as it is without windows.
void Stretch(World& world, SceneObject& parent, const WallLine& w, float a, float b, float top,
             const std::vector<float>& windows) {
    float start = a;
    for (float at : windows) {
        float left = at - kWindowWidth / 2, right = at + kWindowWidth / 2;
        if (left <= a || right >= b) continue;
        Piece(world, parent, w, start, left, 0, top);
        Piece(world, parent, w, left, right, 0, kSill);
        Piece(world, parent, w, left, right, kLintel, top);
        Window(world, parent, w, at);
        start = right;
    }
    Piece(world, parent, w, start, b, 0, top);
}

void BuildWall(World& world, SceneObject& parent, const WallLine& w) {
    // Inner walls downstairs stop under the upper floor: a wall top level with the floor
    // above would flicker through it. Outer walls run on, inside the upper walls.
    float top = w.storey == 0 && !w.outer ? kStoreyHeight - kSlab : kStoreyHeight;
    std::vector<float> doors = DoorsIn(w);
    std::vector<float> windows = WindowsIn(w, doors);
    float start = w.from;
    for (float d : doors) {
        float a = d - kDoorWidth / 2, b = d + kDoorWidth / 2;
        Stretch(world, parent, w, start, a, top, windows);
        Piece(world, parent, w, a, b, kDoorHeight, top);  // the lintel over the doorway
        start = b;
    }
    Stretch(world, parent, w, start, w.to, top, windows);
}

}  // namespace

std::vector<WindowPlan> Windows() {
    std::vector<WindowPlan> all;
    for (const WallLine& w : kWalls) {
        for (float at : WindowsIn(w, DoorsIn(w))) all.push_back({w.storey, w.axis, w.wallAt, at});
    }
    return all;
}

void BuildWalls(World& world, SceneObject& house) {
    SceneObject& walls = world.CreateObject("Walls", &house);
    for (const WallLine& w : kWalls) BuildWall(world, walls, w);
}

}  // namespace content::house
