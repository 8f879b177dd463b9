/*
 * Builds the figures for cut scenes, each under a fresh root object that is returned, so moving
 * the root moves the whole figure. The player and the child share one body of six primitives and
 * differ in scale and colours, with a cap added for the player; the neighbour is put together by
 * the builder of his playing figures.
 */
#include "content/house/Actors.h"

#include "content/neighbour/NeighbourFigure.h"

namespace content::house {

using namespace platform;

namespace {
constexpr Color kSkin{0.95f, 0.78f, 0.62f, 1};
constexpr Color kTrousers{0.22f, 0.28f, 0.45f, 1};
constexpr Color kHoodie{0.25f, 0.62f, 0.35f, 1};
constexpr Color kCap{0.85f, 0.20f, 0.20f, 1};

// A figure standing on its object's origin, facing +z, `scale` times a grown-up's size.
SceneObject& Figure(World& world, SceneObject& parent, const std::string& name, float scale,
                    Color top, Color legs) {
    SceneObject& root = world.CreateObject(name, &parent);
    auto part = [&](const char* partName, Primitive shape, Vec3 at, Vec3 size, Color colour) {
        SceneObject& o = world.CreateObject(partName, &root);
        // Scale goes into each part's place and size and not into the root, so things hung on the
        // root later, such as the cap, are given in final units.
        o.SetLocalPosition(at * scale);
        o.SetLocalScale(size * scale);
        auto& look = o.AddComponent<MeshRenderer>();
        look.primitive = shape;
        look.color = colour;
        return &o;
    };
    // At scale 1 the legs run from the ground to 0.9, the body from 0.89 to 1.61 and the head on
    // to 2.03.
    part("LegLeft", Primitive::Cube, {-0.14f, 0.45f, 0}, {0.2f, 0.9f, 0.22f}, legs);
    part("LegRight", Primitive::Cube, {0.14f, 0.45f, 0}, {0.2f, 0.9f, 0.22f}, legs);
    part("Body", Primitive::Cube, {0, 1.25f, 0}, {0.58f, 0.72f, 0.34f}, top);
    part("ArmLeft", Primitive::Cube, {-0.38f, 1.2f, 0}, {0.16f, 0.7f, 0.18f}, top);
    part("ArmRight", Primitive::Cube, {0.38f, 1.2f, 0}, {0.16f, 0.7f, 0.18f}, top);
    part("Head", Primitive::Sphere, {0, 1.82f, 0}, {0.38f, 0.42f, 0.38f}, kSkin);
    return root;
}
}  // namespace

SceneObject& NeighbourStandIn(World& world, SceneObject& parent) {
    // The same figures the playing neighbour wears, so the cut scenes show the one the player
    // chose as he is met.
    SceneObject& n = world.CreateObject("NeighbourActor", &parent);
    BuildNeighbourCharacters(world, n, "ActorCharacter", NeighbourPose::Standing);
    return n;
}

SceneObject& PlayerStandIn(World& world, SceneObject& parent) {
    SceneObject& p = Figure(world, parent, "PlayerActor", 0.85f, kHoodie, kTrousers);
    SceneObject& cap = world.CreateObject("Cap", &p);
    // The head's top is at 2.03 * 0.85, about 1.73, inside the cap's 1.67 to 1.77. The small z
    // offset pushes the cap out over the face like a peak.
    cap.SetLocalPosition({0, 1.72f, 0.04f});
    cap.SetLocalScale({0.36f, 0.1f, 0.42f});
    cap.AddComponent<MeshRenderer>().color = kCap;
    return p;
}

SceneObject& ChildStandIn(World& world, SceneObject& parent, Color shirt) {
    return Figure(world, parent, "ChildActor", 0.6f, shirt, kTrousers);
}

}  // namespace content::house
