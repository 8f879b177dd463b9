/*
 * Assembles the figures that act in cut scenes as small object trees under a given parent. The
 * player and the children are put together here from coloured primitives, while the neighbour is
 * handed to the builder in NeighbourFigure. Each root keeps its own scale untouched: the size
 * factor is multiplied into the offsets and sizes of the parts instead, so anything hung on a root
 * later has to be given in already scaled metres. Nothing is remembered between calls except
 * through the world itself, whose existing objects decide whether the next child is a girl or a
 * boy.
 */
#include "content/house/Actors.h"

#include "content/neighbour/NeighbourFigure.h"

namespace content::house {

using namespace platform;

namespace {
// Skin and trousers are shared with the children below, and the cap's red also colours the girl's
// bow, so a change here shows on more than the player.
constexpr Color kSkin{0.95f, 0.78f, 0.62f, 1};
constexpr Color kTrousers{0.22f, 0.28f, 0.45f, 1};
constexpr Color kHoodie{0.25f, 0.62f, 0.35f, 1};
constexpr Color kCap{0.85f, 0.20f, 0.20f, 1};

// A figure standing on its object's origin, facing +z, `scale` times a grown-up's size.
SceneObject& Figure(World& world, SceneObject& parent, const std::string& name, float scale,
                    Color top, Color legs) {
    SceneObject& root = world.CreateObject(name, &parent);
    auto part = [&](const char* partName, Primitive shape, Vec3 at, Vec3 size, Color colour) {
        // Offsets are written for a grown-up with the soles at y = 0: the legs are 0.9 high and
        // centred at 0.45, and the head tops out at 1.82 + 0.21 = 2.03. Scaling offset and size by
        // the same factor keeps the parts touching and the feet on the origin.
        SceneObject& o = world.CreateObject(partName, &root);
        o.SetLocalPosition(at * scale);
        o.SetLocalScale(size * scale);
        auto& look = o.AddComponent<MeshRenderer>();
        look.primitive = shape;
        look.color = colour;
        return &o;
    };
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
    // The root is not scaled, so these are final metres. At 0.85 the head's centre is at 1.82 *
    // 0.85 = 1.547 and its top near 1.73, so a cap centred at 1.72 sits on the crown. Changing the
    // player's scale means moving the cap by hand.
    cap.SetLocalPosition({0, 1.72f, 0.04f});
    cap.SetLocalScale({0.36f, 0.1f, 0.42f});
    cap.AddComponent<MeshRenderer>().color = kCap;
    return p;
}

namespace {

constexpr Color kHairBrown{0.35f, 0.22f, 0.12f, 1};
constexpr Color kHairBlond{0.88f, 0.7f, 0.35f, 1};
constexpr Color kEye{0.08f, 0.07f, 0.07f, 1};
constexpr Color kEyeWhite{0.97f, 0.97f, 0.97f, 1};
constexpr Color kMouth{0.7f, 0.3f, 0.3f, 1};
constexpr Color kShoe{0.2f, 0.16f, 0.14f, 1};
constexpr Color kSock{0.95f, 0.95f, 0.95f, 1};

// A child in rounded shapes, at a grown-up's proportions scaled by `scale`: a face with eyes,
// a nose and a smile, hands, and for the girl a dress and plaits.
SceneObject& Child(World& world, SceneObject& parent, float scale, bool girl, Color shirt) {
    SceneObject& root = world.CreateObject("ChildActor", &parent);
    // Numbers the parts in the order they are made. The girl has extra parts, so the same number
    // is not the same body part on both: the torso is Part9 on a boy and Part13 on a girl.
    int n = 0;
    auto part = [&](Primitive shape, Vec3 at, Vec3 size, Color colour, Surface surface) {
        SceneObject& o = world.CreateObject("Part" + std::to_string(++n), &root);
        o.SetLocalPosition(at * scale);
        o.SetLocalScale(size * scale);
        auto& look = o.AddComponent<MeshRenderer>();
        look.primitive = shape;
        look.color = colour;
        look.material = {surface, 0.3f, surface == Surface::Skin ? 0.6f : 0.9f};
        return &o;
    };
    Color hair = girl ? kHairBlond : kHairBrown;
    Color legs = girl ? kSkin : kTrousers;
    // Everything that comes in twos is written once and mirrored through the sign of x.
    for (float side : {-1.0f, 1.0f}) {
        part(Primitive::Sphere, {side * 0.13f, 0.07f, 0.05f}, {0.18f, 0.14f, 0.3f}, kShoe,
             Surface::Plain);
        part(Primitive::Capsule, {side * 0.13f, 0.5f, 0}, {0.17f, 0.38f, 0.17f}, legs,
             girl ? Surface::Skin : Surface::Fabric);
        if (girl)
            part(Primitive::Cylinder, {side * 0.13f, 0.2f, 0}, {0.18f, 0.16f, 0.18f}, kSock,
                 Surface::Fabric);
        part(Primitive::Capsule, {side * 0.36f, 1.22f, 0}, {0.14f, 0.3f, 0.14f}, shirt,
             Surface::Fabric);
        part(Primitive::Sphere, {side * 0.4f, 0.88f, 0.02f}, Vec3(0.13f), kSkin, Surface::Skin);
    }
    if (girl) {
        // The skirt and the waist above it overlap each other and the torso below, so no gap shows
        // between the three shapes.
        part(Primitive::Cylinder, {0, 0.85f, 0}, {0.62f, 0.42f, 0.5f}, shirt, Surface::Fabric);
        part(Primitive::Sphere, {0, 1.05f, 0}, {0.58f, 0.3f, 0.44f}, shirt, Surface::Fabric);
    }
    part(Primitive::Capsule, {0, 1.2f, 0}, {0.5f, 0.3f, 0.34f}, shirt, Surface::Fabric);
    part(Primitive::Cylinder, {0, 1.54f, 0}, {0.16f, 0.14f, 0.16f}, kSkin, Surface::Skin);
    part(Primitive::Sphere, {0, 1.8f, 0}, {0.42f, 0.44f, 0.4f}, kSkin, Surface::Skin);
    // Set back by 0.03, the hair ends at z = 0.18 while the face reaches 0.2, so it covers the
    // crown without hiding the face.
    part(Primitive::Sphere, {0, 1.93f, -0.03f}, {0.44f, 0.26f, 0.42f}, hair, Surface::Carpet);
    part(Primitive::Sphere, {0, 1.79f, 0.2f}, Vec3(0.07f), kSkin, Surface::Skin);  // nose
    part(Primitive::Cube, {0, 1.69f, 0.18f}, {0.12f, 0.025f, 0.03f}, kMouth, Surface::Plain);
    for (float side : {-1.0f, 1.0f}) {
        part(Primitive::Sphere, {side * 0.085f, 1.85f, 0.16f}, Vec3(0.085f), kEyeWhite,
             Surface::Plain);
        // The pupil is smaller but further forward: its front is at 0.19 + 0.0225 = 0.2125, just
        // ahead of the white's 0.2025. Moved back by more than that centimetre it would vanish
        // inside the white.
        part(Primitive::Sphere, {side * 0.085f, 1.85f, 0.19f}, Vec3(0.045f), kEye, Surface::Plain);
        part(Primitive::Sphere, {side * 0.21f, 1.8f, 0}, {0.06f, 0.1f, 0.05f}, kSkin,
             Surface::Skin);
        if (girl) {
            part(Primitive::Capsule, {side * 0.24f, 1.62f, -0.06f}, {0.1f, 0.16f, 0.1f}, hair,
                 Surface::Carpet);
        } else {
            // For a boy this is an eyebrow over each eye, where the girl gets a plait at each side
            // of the head.
            part(Primitive::Cube, {side * 0.09f, 1.94f, 0.19f}, {0.1f, 0.025f, 0.02f}, hair,
                 Surface::Plain);
        }
    }
    if (girl)
        part(Primitive::Sphere, {0.16f, 2.02f, 0.02f}, {0.14f, 0.08f, 0.1f}, kCap,
             Surface::Fabric);  // a bow
    return root;
}

}  // namespace

SceneObject& ChildStandIn(World& world, SceneObject& parent, Color shirt) {
    // Levels cast their children in pairs: a girl, then a boy, so each pair is one of each.
    int before = 0;
    // Counted before the new child exists: none gives 0 and a girl, one gives 1 and a boy, two a
    // girl again. The count runs over the whole world and goes by the root's name, so renaming
    // "ChildActor" in Child would make every child a girl.
    for (auto& o : world.objects()) before += o->name() == "ChildActor";
    return Child(world, parent, 0.6f, before % 2 == 0, shirt);
}

}  // namespace content::house
