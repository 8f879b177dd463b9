/*
 * Holds the catalogue of items and builds them in three forms from one set of coloured primitives:
 * an object lying in the world with a collider and pickup sound, a bare look, and a model held in
 * the player's hand. All three go through AddLook, which fetches the pieces by tag from the table
 * in Look. A new item therefore needs its pieces there as well as its row in ItemKinds, under
 * exactly the same tag. The hand form also takes its place from GripOf and gains a forearm from
 * AddArm.
 */
#include "content/player/Items.h"

#include <map>

#include "platform/Physics.h"

namespace content {

using namespace platform;

namespace {

// A piece of an item's look, in metres, relative to the item.
struct Piece {
    Primitive shape;
    Vec3 position;
    Vec3 scale;
    Color color;
};

constexpr Color kRed{0.85f, 0.1f, 0.1f, 1};
constexpr Color kWhite{0.95f, 0.95f, 0.95f, 1};
constexpr Color kDark{0.15f, 0.15f, 0.17f, 1};
constexpr Color kYellow{0.95f, 0.8f, 0.15f, 1};
constexpr Color kGreen{0.2f, 0.7f, 0.25f, 1};
constexpr Color kBlue{0.2f, 0.4f, 0.9f, 1};
constexpr Color kPink{0.95f, 0.5f, 0.75f, 1};
constexpr Color kPaper{0.9f, 0.85f, 0.7f, 1};
constexpr Color kWater{0.55f, 0.8f, 0.95f, 1};

constexpr float kItemColliderSize = 0.3f;  // metres: small items are still easy to look at

// The table is built on the first call and never changes afterwards, so the returned reference
// stays valid for callers to loop over.
const std::vector<Piece>& Look(const std::string& tag) {
    static const std::map<std::string, std::vector<Piece>> looks = {
        {"Apple",
         {{Primitive::Sphere, {0, 0.06f, 0}, Vec3(0.12f), kRed},
          {Primitive::Cylinder, {0, 0.13f, 0}, {0.01f, 0.02f, 0.01f}, kDark}}},
        {"CocaCola",
         {{Primitive::Cylinder, {0, 0.06f, 0}, {0.07f, 0.06f, 0.07f}, kRed},
          {Primitive::Cylinder, {0, 0.06f, 0}, {0.072f, 0.015f, 0.072f}, kWhite}}},
        {"Powder",
         {{Primitive::Cube, {0, 0.08f, 0}, {0.1f, 0.16f, 0.06f}, kWhite},
          {Primitive::Cube, {0, 0.17f, 0}, {0.06f, 0.02f, 0.04f}, kBlue}}},
        {"Plates", {{Primitive::Cylinder, {0, 0.03f, 0}, {0.25f, 0.03f, 0.25f}, kWhite}}},
        {"Torch",
         {{Primitive::Cylinder, {0, 0.04f, 0}, {0.05f, 0.12f, 0.05f}, kDark},
          {Primitive::Sphere, {0, 0.04f, 0.12f}, Vec3(0.06f), kYellow}}},
        {"Battery",
         {{Primitive::Cylinder, {0, 0.03f, 0}, {0.03f, 0.03f, 0.03f}, kGreen},
          {Primitive::Cylinder, {0, 0.065f, 0}, {0.012f, 0.005f, 0.012f}, kDark}}},
        {"FryPan",
         {{Primitive::Cylinder, {0, 0.02f, 0}, {0.28f, 0.02f, 0.28f}, kDark},
          {Primitive::Cube, {0, 0.03f, -0.22f}, {0.04f, 0.02f, 0.2f}, kDark}}},
        {"Medicine",
         {{Primitive::Cube, {0, 0.05f, 0}, {0.12f, 0.1f, 0.06f}, kWhite},
          {Primitive::Cube, {0, 0.05f, 0.031f}, {0.06f, 0.02f, 0.002f}, kRed},
          {Primitive::Cube, {0, 0.05f, 0.031f}, {0.02f, 0.06f, 0.002f}, kRed}}},
        {"BubbleGun",
         {{Primitive::Cube, {0, 0.08f, 0}, {0.08f, 0.1f, 0.22f}, kPink},
          {Primitive::Sphere, {0, 0.08f, 0.14f}, Vec3(0.07f), kBlue}}},
        {"LaserGun",
         {{Primitive::Cube, {0, 0.08f, 0}, {0.07f, 0.09f, 0.2f}, kBlue},
          {Primitive::Cylinder, {0, 0.09f, 0.15f}, {0.03f, 0.05f, 0.03f}, kGreen}}},
        {"OilPump",
         {{Primitive::Cylinder, {0, 0.1f, 0}, {0.12f, 0.1f, 0.12f}, kYellow},
          {Primitive::Cube, {0, 0.2f, 0.08f}, {0.02f, 0.02f, 0.16f}, kDark}}},
        {"WaterGUn",
         {{Primitive::Cube, {0, 0.08f, 0}, {0.08f, 0.1f, 0.22f}, kGreen},
          {Primitive::Sphere, {0, 0.15f, -0.03f}, Vec3(0.08f), kWater}}},
        {"StoreKeyWhite",
         {{Primitive::Cube, {0, 0.012f, 0}, {0.05f, 0.02f, 0.16f}, kWhite},
          {Primitive::Cylinder, {0, 0.012f, -0.11f}, {0.09f, 0.01f, 0.09f}, kWhite}}},
        {"StoreKeyRed",
         {{Primitive::Cube, {0, 0.012f, 0}, {0.05f, 0.02f, 0.16f}, kRed},
          {Primitive::Cylinder, {0, 0.012f, -0.11f}, {0.09f, 0.01f, 0.09f}, kRed}}},
        {"StoreKeyGreen",
         {{Primitive::Cube, {0, 0.012f, 0}, {0.05f, 0.02f, 0.16f}, kGreen},
          {Primitive::Cylinder, {0, 0.012f, -0.11f}, {0.09f, 0.01f, 0.09f}, kGreen}}},
        {"Napkin", {{Primitive::Cube, {0, 0.005f, 0}, {0.2f, 0.01f, 0.2f}, kWhite}}},
        {"Map",
         {{Primitive::Cube, {0, 0.005f, 0}, {0.3f, 0.01f, 0.2f}, kPaper},
          {Primitive::Cube, {0.05f, 0.011f, 0}, {0.06f, 0.002f, 0.06f}, kRed}}},
        {"WaterBottle",
         {{Primitive::Cylinder, {0, 0.12f, 0}, {0.07f, 0.12f, 0.07f}, kWater},
          {Primitive::Cylinder, {0, 0.26f, 0}, {0.03f, 0.02f, 0.03f}, kBlue}}},
    };
    // A tag without an entry makes at() throw std::out_of_range instead of yielding an item with
    // no pieces. Case counts, so the water gun is found only as "WaterGUn".
    return looks.at(tag);
}

// Pieces are named after the object they belong to, counting from 1: "ApplePart1" in the world but
// "HandApplePart1" in the hand. They carry no colliders of their own; BuildWorldItem puts a single
// box on the item instead.
void AddLook(World& world, SceneObject& item, const std::string& tag) {
    int n = 0;
    for (const Piece& p : Look(tag)) {
        SceneObject& piece = world.CreateObject(item.name() + "Part" + std::to_string(++n), &item);
        piece.SetLocalPosition(p.position);
        piece.SetLocalScale(p.scale);
        auto& r = piece.AddComponent<MeshRenderer>();
        r.primitive = p.shape;
        r.color = p.color;
    }
}

}  // namespace

// Each tag here has its pieces in Look. The hand name is written out rather than derived from the
// tag, and the two can differ in spelling, as "WaterGUn" and "HandWaterGun" do. The last flag is
// set for the three guns alone; the oil pump does not count as one.
const std::vector<ItemKind>& ItemKinds() {
    static const std::vector<ItemKind> kinds = {
        {"Apple", "HandApple", true, false},
        {"CocaCola", "HandCocaCola", true, false},
        {"Powder", "HandPowder", true, false},
        {"Plates", "HandPlates", true, false},
        {"Torch", "HandTorch", true, false},
        {"Battery", "", false, false},
        {"FryPan", "HandFryPan", true, false},
        {"Medicine", "HandMedicine", true, false},
        {"BubbleGun", "HandBubbleGun", true, true},
        {"LaserGun", "HandLaserGun", true, true},
        {"OilPump", "HandOilPump", true, false},
        {"WaterGUn", "HandWaterGun", true, true},
        {"StoreKeyWhite", "HandStoreKeyWhite", true, false},
        {"StoreKeyRed", "HandStoreKeyRed", true, false},
        {"StoreKeyGreen", "HandStoreKeyGreen", true, false},
        {"Napkin", "HandNapkin", false, false},
        {"Map", "HandMap", true, false},
        {"WaterBottle", "HandWaterBottle", true, false},
    };
    return kinds;
}

// Makes the form that lies in the world. The tag serves as both name and tag of the object, and it
// must be one that Look knows.
SceneObject& BuildWorldItem(World& world, const std::string& tag, SceneObject* parent) {
    SceneObject& item = world.CreateObject(tag, parent);
    item.SetTag(tag);
    AddLook(world, item, tag);
    auto& box = item.AddComponent<BoxCollider>();
    box.size = Vec3(kItemColliderSize);
    // Raising the box by half its size puts its underside at the item's origin, so it spans 0 to
    // 0.3 m upwards, even around a napkin 0.01 m thick.
    box.center = Vec3(0, kItemColliderSize / 2, 0);
    item.AddComponent<AudioSource>().clip = "pickup";
    return item;
}

// Gives only the appearance: without a tag, collider or sound the object is for show and offers
// nothing to pick up.
SceneObject& BuildItemLook(World& world, const std::string& tag, SceneObject* parent) {
    SceneObject& look = world.CreateObject(tag, parent);
    AddLook(world, look, tag);
    return look;
}

namespace {

constexpr Color kPlayerSkin{0.93f, 0.76f, 0.6f, 1};
constexpr Color kPlayerSleeve{0.25f, 0.62f, 0.35f, 1};  // the hoodie the player wears

// Where the right hand holds an item of each pose, in the view's own space (metres: right,
// up, ahead), and how the item is turned in it (degrees).
struct Grip {
    Vec3 at;
    Vec3 turn;
};

// Tags not named here, such as the bottles, keys and plates, share the last grip, so a new item
// can be held without a line of its own.
Grip GripOf(const std::string& tag) {
    if (tag == "BubbleGun" || tag == "LaserGun" || tag == "WaterGUn")
        return {{0.17f, -0.17f, 0.42f}, {0, 0, 0}};  // held level, aimed at the middle
    // Held 0.2 m to the right, these turn 4 degrees left to point inwards; their line crosses the
    // middle of the view about 2.9 m ahead of the hand (0.2 / tan 4).
    if (tag == "Torch" || tag == "Powder") return {{0.2f, -0.15f, 0.4f}, {0, -4, 0}};
    if (tag == "FryPan") return {{0.26f, -0.1f, 0.42f}, {-20, 0, 10}};  // raised to strike
    if (tag == "OilPump") return {{0.22f, -0.2f, 0.4f}, {0, 0, 0}};
    return {{0.22f, -0.13f, 0.35f}, {0, 0, 0}};
}

// The player's own hand under the item and the forearm running back out of the view.
void AddArm(World& world, SceneObject& model) {
    // Places are relative to the model, so the arm follows the item's grip: the frying pan's tilt
    // turns the hand and sleeve along with it. Each name is the model's name plus the piece's, as
    // in "HandApplePalm".
    auto piece = [&](const char* name, Primitive shape, Vec3 at, Vec3 size, Vec3 tilt, Color colour,
                     Surface surface) {
        SceneObject& o = world.CreateObject(model.name() + name, &model);
        o.SetLocalPosition(at);
        o.SetLocalRotation(Euler(tilt.x, tilt.y, tilt.z));
        o.SetLocalScale(size);
        auto& look = o.AddComponent<MeshRenderer>();
        look.primitive = shape;
        look.color = colour;
        look.material = {surface, 0.1f, 0.7f};
    };
    piece("Palm", Primitive::Sphere, {0.01f, -0.01f, -0.01f}, {0.085f, 0.07f, 0.11f}, {0, 0, 0},
          kPlayerSkin, Surface::Skin);
    piece("Thumb", Primitive::Capsule, {-0.04f, 0.015f, 0.02f}, {0.028f, 0.03f, 0.028f},
          {40, 0, 20}, kPlayerSkin, Surface::Skin);
    // From here each piece sits further back, lower and more to the right: the wrist at z -0.12,
    // the sleeve at -0.3. Both share one tilt so that they read as a single straight forearm.
    piece("Wrist", Primitive::Capsule, {0.03f, -0.05f, -0.12f}, {0.065f, 0.08f, 0.065f},
          {70, 0, -8}, kPlayerSkin, Surface::Skin);
    piece("Sleeve", Primitive::Capsule, {0.07f, -0.1f, -0.3f}, {0.095f, 0.14f, 0.095f}, {70, 0, -8},
          kPlayerSleeve, Surface::Fabric);
}

}  // namespace

// Makes the held form under `hands`, named after the kind's hand field rather than its tag, which
// keeps it apart from the item of the same kind in the world.
SceneObject& BuildHandModel(World& world, const ItemKind& kind, SceneObject& hands) {
    SceneObject& model = world.CreateObject(kind.handField, &hands);
    Grip grip = GripOf(kind.tag);
    model.SetLocalPosition(grip.at);
    model.SetLocalRotation(Euler(grip.turn.x, grip.turn.y, grip.turn.z));
    // The item's pieces and the arm must both exist before the loop below, because it can switch
    // off shadows only on renderers already attached. Renderers added to the model later have to
    // set this for themselves.
    AddLook(world, model, kind.tag);
    AddArm(world, model);
    // Held up to the eye, the hand would shadow the whole room from the torch beside it.
    for (auto* look : model.GetComponentsInChildren<MeshRenderer>(true)) look->castShadows = false;
    // The model starts hidden, so building one for every kind leaves the hand empty until
    // something activates the item being held.
    model.SetActive(false);
    return model;
}

}  // namespace content
