/*
 * Lays out the grounds round the house: lawn, fence with a gate opening, stepping stones, trees,
 * bushes and a doorstep. One large invisible slab carries whoever walks outside, and separate
 * strips without colliders draw the grass. Ground level is y = 0, the top of that slab, and the
 * other pieces are placed so that they rest on it. Pieces that should stop people are made as
 * props, which also keeps them out of the navigation mesh's walkable ground.
 */
#include <array>
#include <string>

#include "content/house/HouseParts.h"

namespace content::house {

using namespace platform;

namespace {

constexpr float kFenceHeight = 1.1f;

// The position of the trunk on the ground and the approximate full height, in metres; trunk and
// crown are both derived from the height.
struct Tree {
    float x, z, height;
};
constexpr std::array<Tree, 3> kTrees{{{-13, -11, 5.0f}, {16, -13, 6.0f}, {17, 10, 5.5f}}};

// The bush's width in metres; it is drawn at 0.8 of that in height.
struct Bush {
    float x, z, size;
};
constexpr std::array<Bush, 5> kBushes{
    {{-5, -9, 1.3f}, {5, -9, 1.3f}, {-12, 3, 1.6f}, {14, -4, 1.5f}, {-4, 11, 1.4f}}};

void Fence(World& world, SceneObject& garden) {
    SceneObject& fence = world.CreateObject("Fence", &garden);
    float midX = (kGardenMinX + kGardenMaxX) / 2, midZ = (kGardenMinZ + kGardenMaxZ) / 2;
    float w = kGardenMaxX - kGardenMinX, d = kGardenMaxZ - kGardenMinZ;
    Color c = palette::kFence;
    // Half the height as the centre puts the bottom edge of each panel on the ground.
    float y = kFenceHeight / 2;
    Block(world, fence, "FenceBack", Vec3(midX, y, kGardenMaxZ), Vec3(w, kFenceHeight, 0.15f), c,
          Solid::Prop);
    Block(world, fence, "FenceLeft", Vec3(kGardenMinX, y, midZ), Vec3(0.15f, kFenceHeight, d), c,
          Solid::Prop);
    Block(world, fence, "FenceRight", Vec3(kGardenMaxX, y, midZ), Vec3(0.15f, kFenceHeight, d), c,
          Solid::Prop);
    // The front fence leaves the gate open.
    float gateL = kGateX - kGateWidth / 2, gateR = kGateX + kGateWidth / 2;
    // Each front piece runs from a garden corner to the near edge of the gate: its centre is the
    // mean of the two ends and its length their difference. Both share one name, so a lookup by
    // name cannot tell them apart.
    Block(world, fence, "FenceFront", Vec3((kGardenMinX + gateL) / 2, y, kGardenMinZ),
          Vec3(gateL - kGardenMinX, kFenceHeight, 0.15f), c, Solid::Prop);
    Block(world, fence, "FenceFront", Vec3((gateR + kGardenMaxX) / 2, y, kGardenMinZ),
          Vec3(kGardenMaxX - gateR, kFenceHeight, 0.15f), c, Solid::Prop);
    // Posts are centred on the edges of the opening, so each takes 0.15 m of it and the clear way
    // through is kGateWidth - 0.3.
    for (float x : {gateL, gateR}) {
        Block(world, fence, "GatePost", Vec3(x, 0.75f, kGardenMinZ), Vec3(0.3f, 1.5f, 0.3f),
              palette::kDarkWood, Solid::Prop);
    }
}

void Path(World& world, SceneObject& garden) {
    SceneObject& path = world.CreateObject("GardenPath", &garden);
    float from = kGardenMinZ + 0.2f, to = kHouseMinZ - 0.1f;
    // Stones are 1.0 m deep and start every 1.2 m, which leaves 0.2 m of grass between them.
    // Adding 0.5 to z turns a stone's front edge into its centre. They are 2 cm thick and have no
    // collider, so nobody trips on them.
    for (float z = from; z < to; z += 1.2f) {
        Block(world, path, "PathStone", Vec3(kGateX, 0.01f, z + 0.5f), Vec3(1.6f, 0.02f, 1.0f),
              palette::kPath, Solid::None);
    }
}

void Trees(World& world, SceneObject& garden) {
    for (const Tree& t : kTrees) {
        SceneObject& tree = world.CreateObject("Tree", &garden);
        // For a height of 5 the trunk is 2.25 and the crown 3.0 across, centred at 2.25 + 1.2 =
        // 3.45. The crown then spans 1.95 to 4.95, swallowing the trunk's top and ending just
        // under the stated height. Only the trunk is solid, so people can walk beneath the leaves.
        float trunk = t.height * 0.45f;
        Shape(world, tree, "Trunk", Primitive::Cylinder, Vec3(t.x, trunk / 2, t.z),
              Vec3(0.45f, trunk, 0.45f), palette::kBark, Solid::Prop);
        float crown = t.height * 0.6f;
        Shape(world, tree, "Crown", Primitive::Sphere, Vec3(t.x, trunk + crown * 0.4f, t.z),
              Vec3(crown, crown, crown), palette::kLeaves, Solid::None);
    }
    for (const Bush& b : kBushes) {
        Shape(world, garden, "Bush", Primitive::Sphere, Vec3(b.x, b.size * 0.4f, b.z),
              Vec3(b.size, b.size * 0.8f, b.size), palette::kLeaves, Solid::Prop);
    }
}

// The grass is drawn in four strips round the house and not under it: from inside, the house
// then hides all of it but what shows through a doorway, instead of a field of hidden pixels
// under every floor. The strips stop under the outer half of the walls.
void LawnAroundTheHouse(World& world, SceneObject& garden, SceneObject& lawn) {
    // Only the drawing is switched off; the slab's collider stays and remains the ground.
    lawn.Require<MeshRenderer>().SetEnabled(false);
    const float inset = kWall / 4;
    // The margin of 4 matches the slab in BuildGarden, which is 8 longer in each direction. Change
    // both together, or grass and solid ground end at different places.
    float minX = kGardenMinX - 4, maxX = kGardenMaxX + 4;
    float minZ = kGardenMinZ - 4, maxZ = kGardenMaxZ + 4;
    float houseMinX = kHouseMinX - inset, houseMaxX = kHouseMaxX + inset;
    float houseMinZ = kHouseMinZ - inset, houseMaxZ = kHouseMaxZ + inset;
    auto strip = [&](const char* name, float x0, float x1, float z0, float z1) {
        Block(world, garden, name, Vec3((x0 + x1) / 2, -0.1f, (z0 + z1) / 2),
              Vec3(x1 - x0, 0.2f, z1 - z0), palette::kLawn, Solid::None);
    };
    // Front and back take the full width, left and right only the depth of the house, so the
    // strips meet at the corners without overlapping.
    strip("LawnFront", minX, maxX, minZ, houseMinZ);
    strip("LawnBack", minX, maxX, houseMaxZ, maxZ);
    strip("LawnLeft", minX, houseMinX, houseMinZ, houseMaxZ);
    strip("LawnRight", houseMaxX, maxX, houseMinZ, houseMaxZ);
}

}  // namespace

void BuildGarden(World& world, SceneObject& house) {
    SceneObject& garden = world.CreateObject("Garden", &house);
    float midX = (kGardenMinX + kGardenMaxX) / 2, midZ = (kGardenMinZ + kGardenMaxZ) / 2;
    // The lawn runs a little beyond the fence so the gate's outside is solid ground too.
    SceneObject& lawn =
        Block(world, garden, "Lawn", Vec3(midX, -0.1f, midZ),
              Vec3(kGardenMaxX - kGardenMinX + 8, 0.2f, kGardenMaxZ - kGardenMinZ + 8),
              palette::kLawn, Solid::Floor);
    // Needs the slab to exist already, since it switches off that slab's renderer.
    LawnAroundTheHouse(world, garden, lawn);
    Fence(world, garden);
    Path(world, garden);
    Trees(world, garden);
    // A doorstep in front of the main door.
    Block(world, garden, "Doorstep", Vec3(0, 0.025f, kHouseMinZ - 0.6f), Vec3(2.2f, 0.05f, 1.0f),
          palette::kPath, Solid::Floor);
}

}  // namespace content::house
