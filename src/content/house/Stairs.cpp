#include <cmath>
#include <string>

#include "content/house/HouseParts.h"

namespace content::house {

using namespace platform;

namespace {
constexpr int kSteps = 12;
constexpr float kRise = kStoreyHeight;                // metres, ground floor to landing
constexpr float kRun = kStairsTopZ - kStairsBottomZ;  // metres along z
}  // namespace

void BuildStairs(World& world, SceneObject& house) {
    SceneObject& stairs = world.CreateObject("Stairs", &house);
    float width = kStairsMaxX - kStairsMinX;
    float midX = (kStairsMinX + kStairsMaxX) / 2;

    // Walking happens on one smooth ramp: a character controller and the navigation mesh both
    // climb a slope more reliably than a row of ledges. The steps are drawn over it.
    float slope = std::atan2(kRise, kRun);
    float length = std::sqrt(kRise * kRise + kRun * kRun);
    Quat tilt = Euler(-glm::degrees(slope), 0, 0);
    Vec3 surfaceMid(midX, kRise / 2, (kStairsBottomZ + kStairsTopZ) / 2);
    Vec3 normal = Up(tilt);
    SceneObject& ramp = Block(world, stairs, "Ramp", surfaceMid - normal * (kSlab / 2),
                              Vec3(width, kSlab, length), palette::kDarkWood, Solid::Floor, tilt);
    ramp.Require<MeshRenderer>().SetEnabled(false);

    float tread = kRun / kSteps, riser = kRise / kSteps;
    for (int i = 0; i < kSteps; ++i) {
        // Each step's top sits half a riser above the ramp at its middle, so the ramp runs
        // through the steps' noses and the feet seem to stand on the treads.
        float top = riser * (i + 1);
        Vec3 centre(midX, top / 2, kStairsBottomZ + tread * (i + 0.5f));
        Block(world, stairs, "Step" + std::to_string(i + 1), centre, Vec3(width, top, tread),
              i % 2 ? palette::kLightWood : palette::kDarkWood, Solid::None);
    }

    // Beside the stairs on the ground floor a wall closes the space under them; upstairs a
    // railing keeps people out of the stair well.
    Block(world, stairs, "StairWall",
          Vec3(kStairsMinX, (kStoreyHeight - kSlab) / 2, (kStairsBottomZ + 1 + kStairsTopZ) / 2),
          Vec3(kWall, kStoreyHeight - kSlab, kStairsTopZ - kStairsBottomZ - 1), palette::kInnerWall,
          Solid::Prop);
    float railY = kStoreyHeight + 0.5f;
    Block(world, stairs, "Railing", Vec3(kStairsMinX, railY, (kStairsBottomZ + kStairsTopZ) / 2),
          Vec3(0.1f, 1.0f, kStairsTopZ - kStairsBottomZ), palette::kDarkWood, Solid::Prop);
    Block(world, stairs, "Railing", Vec3(midX, railY, kStairsBottomZ), Vec3(width, 1.0f, 0.1f),
          palette::kDarkWood, Solid::Prop);
}

void BuildRoof(World& world, SceneObject& house) {
    SceneObject& roof = world.CreateObject("Roof", &house);
    float eaves = 2 * kStoreyHeight + kSlab;
    float rise = 3.0f, half = (kHouseMaxZ - kHouseMinZ) / 2 + 0.6f;
    float midX = (kHouseMinX + kHouseMaxX) / 2, midZ = (kHouseMinZ + kHouseMaxZ) / 2;
    float width = kHouseMaxX - kHouseMinX + 1.0f;
    float pitch = glm::degrees(std::atan2(rise, half));
    float length = std::sqrt(rise * rise + half * half);
    Block(world, roof, "RoofFront", Vec3(midX, eaves + rise / 2, midZ - half / 2),
          Vec3(width, 0.25f, length), palette::kRoof, Solid::None, Euler(-pitch, 0, 0));
    Block(world, roof, "RoofBack", Vec3(midX, eaves + rise / 2, midZ + half / 2),
          Vec3(width, 0.25f, length), palette::kRoof, Solid::None, Euler(pitch, 0, 0));
    // The gable ends, stepped to follow the roof line.
    constexpr int kLayers = 6;
    for (int i = 0; i < kLayers; ++i) {
        float h = rise / kLayers;
        float depth = (kHouseMaxZ - kHouseMinZ) * (1.0f - (i + 0.5f) / kLayers);
        for (float x : {kHouseMinX, kHouseMaxX}) {
            Block(world, roof, "Gable", Vec3(x, eaves + h * (i + 0.5f), midZ),
                  Vec3(kWall, h, depth), palette::kOuterWall, Solid::None);
        }
    }
    Block(world, roof, "Chimney", Vec3(kHouseMaxX - 3, eaves + rise, midZ + 2),
          Vec3(0.8f, 2.0f, 0.8f), palette::kOuterWall * Vec4(0.8f, 0.8f, 0.8f, 1), Solid::None);
}

}  // namespace content::house
