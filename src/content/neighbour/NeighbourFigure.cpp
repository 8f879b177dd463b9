/*
 * Builds a neighbour out of coloured primitives. Several stages append Part records to one list,
 * measured for a figure of height 1 and girth 1; FigureParts then stretches the list to the chosen
 * look, and BuildNeighbourFigure turns each record into a child object with its own mesh. A part's
 * place in the list becomes the number in its object's name, so the order of the stages matters.
 * BuildNeighbourCharacters repeats this for each character and hands the finished objects to the
 * SelectNeighborGamePlay component on their parent.
 */
#include "content/neighbour/NeighbourFigure.h"

#include "flow/SelectNeighborGamePlay.h"

namespace content {

using namespace platform;

namespace {

const Color kDark{0.08f, 0.07f, 0.07f, 1};

// Body parts follow the character's girth; head parts keep their size and only rise with height.
enum class Region { Body, Head };

struct Part {
    Primitive shape;
    Vec3 position;  // metres, from the feet
    Vec3 scale;     // of the unit primitive
    Vec3 tilt;      // degrees
    Color color;
    Region region = Region::Body;
};

const Color kEyeWhite{0.96f, 0.96f, 0.94f, 1};
const Color kLips{0.62f, 0.3f, 0.28f, 1};

// The details that make a face read at a glance and hands look like hands, added after the
// figure's first parts so those keep their numbers: eye whites, brows, a mouth, a belt, a
// collar and thumbs.
void AddDetails(std::vector<Part>& parts, NeighbourPose pose, const NeighbourLook& look) {
    // Marking these as head parts makes FigureParts leave their size, x and z alone, so a face
    // fits the same head at any girth.
    auto head = [&](Primitive shape, Vec3 at, Vec3 size, Vec3 tilt, Color c) {
        parts.push_back({shape, at, size, tilt, c, Region::Head});
    };
    for (float side : {-1.0f, 1.0f}) {
        // The white is larger than the dark pupil from AddFace (0.07 against 0.045) and its centre
        // lies 0.018 m further back, so it shows as a rim around the pupil.
        head(Primitive::Sphere, {side * 0.065f, 1.8f, 0.122f}, Vec3(0.07f), {0, 0, 0}, kEyeWhite);
        // Brows set in a frown: the neighbour is never pleased to see anyone.
        head(Primitive::Cube, {side * 0.07f, 1.86f, 0.15f}, {0.08f, 0.018f, 0.02f},
             {0, 0, side * -14}, look.hair);
        // These two points repeat the hand centres in AddArms. Move a hand there and it must move
        // here too, or the thumb comes away from it.
        Vec3 hand = pose == NeighbourPose::Standing ? Vec3(side * 0.41f, 0.86f, 0.02f)
                                                    : Vec3(side * 0.27f, 1.5f, 0.66f);
        // The minus sign puts the thumb on the inner side of either hand: for side 1 in the
        // standing pose it lands at x 0.41 - 0.05 = 0.36.
        parts.push_back({Primitive::Capsule,
                         hand + Vec3(-side * 0.05f, 0.03f, 0.05f),
                         {0.045f, 0.04f, 0.045f},
                         {30, 0, 0},
                         look.skin});
    }
    head(Primitive::Cube, {0, 1.665f, 0.135f}, {0.1f, 0.02f, 0.02f}, {0, 0, 0}, kLips);
    // A dress goes without the belt. The belt borrows the colour of the shoes, and with it the
    // finish MaterialOf gives them.
    if (!look.dress) {
        parts.push_back(
            {Primitive::Cylinder, {0, 0.95f, 0}, {0.4f, 0.05f, 0.3f}, {0, 0, 0}, look.shoes});
    }
    // The collar wears the shirt's colour but counts as a head part, so it keeps its width at the
    // neck on broad and thin figures alike.
    head(Primitive::Cube, {0, 1.56f, 0.06f}, {0.22f, 0.04f, 0.12f}, {-10, 0, 0}, look.shirt);
}

// Arms hang at the sides, or reach forwards to grab at head height.
void AddArms(std::vector<Part>& parts, NeighbourPose pose, const NeighbourLook& look) {
    // Bare arms change more than the colour: MaterialOf recognises the skin colour and gives them
    // a skin surface instead of cloth.
    Color sleeve = look.bareArms ? look.skin : look.top;
    for (float side : {-1.0f, 1.0f}) {
        if (pose == NeighbourPose::Standing) {
            // The tilt changes sign with the side, so each arm leans outwards at its lower end,
            // from x 0.37 at its middle to the hand at 0.41.
            parts.push_back({Primitive::Capsule,
                             {side * 0.37f, 1.24f, 0},
                             {0.15f, 0.33f, 0.15f},
                             {0, 0, side * 8},
                             sleeve});
            parts.push_back({Primitive::Sphere,
                             {side * 0.41f, 0.86f, 0.02f},
                             Vec3(0.13f),
                             {0, 0, 0},
                             look.skin});
        } else {
            // Tilted by 80 degrees, the capsule lies almost flat and points ahead, towards the
            // hand at z 0.66.
            parts.push_back({Primitive::Capsule,
                             {side * 0.3f, 1.44f, 0.3f},
                             {0.15f, 0.33f, 0.15f},
                             {80, 0, 0},
                             sleeve});
            parts.push_back({Primitive::Sphere,
                             {side * 0.27f, 1.5f, 0.66f},
                             Vec3(0.14f),
                             {0, 0, 0},
                             look.skin});
        }
    }
}

void AddLegsAndBody(std::vector<Part>& parts, const NeighbourLook& look) {
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back({Primitive::Cube,
                         {side * 0.12f, 0.05f, 0.05f},
                         {0.16f, 0.1f, 0.3f},
                         {0, 0, 0},
                         look.shoes});
        parts.push_back({Primitive::Capsule,
                         {side * 0.12f, 0.52f, 0},
                         {0.17f, 0.42f, 0.17f},
                         {0, 0, 0},
                         look.legs});
    }
    if (look.dress) {
        parts.push_back(
            {Primitive::Sphere, {0, 0.82f, 0}, {0.62f, 0.62f, 0.54f}, {0, 0, 0}, look.top});
    }
    if (look.belly) {
        // A round belly under a top worn open over a pale shirt.
        parts.push_back(
            {Primitive::Sphere, {0, 1.15f, 0.02f}, {0.62f, 0.72f, 0.52f}, {0, 0, 0}, look.top});
    } else {
        parts.push_back(
            {Primitive::Capsule, {0, 1.12f, 0}, {0.46f, 0.3f, 0.32f}, {0, 0, 0}, look.top});
    }
    parts.push_back(
        {Primitive::Capsule, {0, 1.38f, 0}, {0.52f, 0.28f, 0.38f}, {0, 0, 0}, look.top});
    // The shirt shows down the front, sunk into a belly or lying on a flat chest.
    float front = look.belly ? 0.25f : 0.17f;
    // As a body part the strip moves out with the girth. Character 3 has a belly and girth 1.25,
    // so it ends up at z 0.25 * 1.25 = 0.3125, in step with the belly beneath it.
    parts.push_back(
        {Primitive::Cube, {0, 1.3f, front}, {0.13f, 0.5f, 0.06f}, {-6, 0, 0}, look.shirt});
}

// Cap and Bun add two parts and the other styles one, so the numbers of all later parts differ
// between looks. There is no default case: a new style adds nothing until it gets its own.
void AddHair(std::vector<Part>& parts, const NeighbourLook& look) {
    auto head = [&](Primitive shape, Vec3 at, Vec3 size, Color c) {
        parts.push_back({shape, at, size, {0, 0, 0}, c, Region::Head});
    };
    switch (look.hairStyle) {
        case HairStyle::Short:
            head(Primitive::Sphere, {0, 1.87f, -0.02f}, {0.32f, 0.15f, 0.32f}, look.hair);
            break;
        case HairStyle::Bald:
            // Level with the middle of the head but 0.1 m behind it, this leaves the crown bare
            // and shows as a fringe at the back.
            head(Primitive::Sphere, {0, 1.76f, -0.1f}, {0.31f, 0.14f, 0.16f}, look.hair);
            break;
        case HairStyle::Cap:
            head(Primitive::Sphere, {0, 1.88f, -0.01f}, {0.33f, 0.17f, 0.33f}, look.capColor);
            head(Primitive::Cube, {0, 1.86f, 0.17f}, {0.26f, 0.025f, 0.16f}, look.capColor);
            break;
        case HairStyle::Bun:
            head(Primitive::Sphere, {0, 1.87f, -0.03f}, {0.33f, 0.16f, 0.33f}, look.hair);
            head(Primitive::Sphere, {0, 1.96f, -0.1f}, Vec3(0.15f), look.hair);
            break;
        case HairStyle::FlatTop:
            head(Primitive::Cube, {0, 1.9f, -0.01f}, {0.29f, 0.13f, 0.29f}, look.hair);
            break;
    }
}

void AddFace(std::vector<Part>& parts, const NeighbourLook& look) {
    auto head = [&](Primitive shape, Vec3 at, Vec3 size, Color c) {
        parts.push_back({shape, at, size, {0, 0, 0}, c, Region::Head});
    };
    head(Primitive::Capsule, {0, 1.6f, 0}, {0.14f, 0.06f, 0.14f}, look.skin);  // neck
    head(Primitive::Sphere, {0, 1.76f, 0.01f}, {0.3f, 0.34f, 0.3f}, look.skin);
    AddHair(parts, look);
    head(Primitive::Sphere, {0, 1.75f, 0.16f}, Vec3(0.075f), look.skin);  // nose
    if (look.moustache) head(Primitive::Cube, {0, 1.7f, 0.15f}, {0.15f, 0.035f, 0.03f}, look.hair);
    if (look.beard) head(Primitive::Sphere, {0, 1.65f, 0.07f}, {0.26f, 0.17f, 0.2f}, look.hair);
    if (look.glasses) head(Primitive::Cube, {0, 1.8f, 0.16f}, {0.26f, 0.03f, 0.02f}, kDark);
    for (float side : {-1.0f, 1.0f}) {
        head(Primitive::Sphere, {side * 0.065f, 1.8f, 0.14f}, Vec3(0.045f), kDark);
        head(Primitive::Sphere, {side * 0.155f, 1.76f, 0}, {0.05f, 0.08f, 0.04f}, look.skin);
    }
}

// Runs the stages at standard size and scales afterwards, so the stages can place parts against
// each other without knowing the height or girth.
std::vector<Part> FigureParts(NeighbourPose pose, const NeighbourLook& look) {
    std::vector<Part> parts;
    AddLegsAndBody(parts, look);
    AddArms(parts, pose, look);
    AddFace(parts, look);
    AddDetails(parts, pose, look);
    for (Part& p : parts) {
        // Character 3 (height 0.9, girth 1.25) shows both rules: the head's centre drops from 1.76
        // to 1.584 m while its size stays, and a shoe moves from x 0.12 to 0.15 and widens from
        // 0.16 to 0.2.
        p.position.y *= look.height;
        if (p.region == Region::Body) {
            // Scale acts along the part's own axes, before its tilt, so on an arm reaching
            // forwards the height factor changes its length.
            p.scale.y *= look.height;
            p.position.x *= look.girth;
            p.position.z *= look.girth;
            p.scale.x *= look.girth;
            p.scale.z *= look.girth;
        }
    }
    return parts;
}

// Skin, hair and clothes each look like what they are up close.
Material MaterialOf(const Color& c, const NeighbourLook& look) {
    // Parts carry the look's colours unchanged, which is why an exact comparison works; a tinted
    // copy would fall through to the last line. The first match wins where two fields share a
    // colour.
    if (c == look.skin) return {Surface::Skin, 0.3f, 0.55f};
    if (c == look.hair) return {Surface::Carpet, 0.15f, 1.0f};
    if (c == look.top || c == look.legs || c == look.shirt) return {Surface::Fabric, 0.12f, 1.0f};
    if (c == look.shoes) return {Surface::Plain, 1, 0.35f};
    return {Surface::Plain, 1, 0.4f};
}

}  // namespace

// The objects come back in the order of their numbers, so element 0 is the part numbered 1.
// Positions are local, which puts the parent's origin at the figure's feet.
std::vector<ObjectRef> BuildNeighbourFigure(World& world, SceneObject& parent,
                                            const std::string& prefix, NeighbourPose pose,
                                            const NeighbourLook& look) {
    std::vector<ObjectRef> built;
    int number = 1;
    for (const Part& p : FigureParts(pose, look)) {
        SceneObject& o = world.CreateObject(prefix + std::to_string(number++), &parent);
        o.SetLocalPosition(p.position);
        o.SetLocalRotation(Euler(p.tilt.x, p.tilt.y, p.tilt.z));
        o.SetLocalScale(p.scale);
        MeshRenderer& mesh = o.AddComponent<MeshRenderer>();
        mesh.primitive = p.shape;
        mesh.color = p.color;
        mesh.material = MaterialOf(p.color, look);
        built.push_back(o);
    }
    return built;
}

SceneObject& BuildNeighbourCharacters(World& world, SceneObject& parent, const std::string& prefix,
                                      NeighbourPose pose) {
    auto& choice = parent.AddComponent<SelectNeighborGamePlay>();
    // Pointers to the component's fields let the loop fill them by index. The array must have an
    // entry for each character, so raising kNeighbourCharacters also calls for a new slot here.
    ObjectRef* slots[] = {&choice.Character1, &choice.Character2, &choice.Character3,
                          &choice.Character4, &choice.Character5};
    for (int n = 1; n <= kNeighbourCharacters; ++n) {
        SceneObject& character = world.CreateObject(prefix + std::to_string(n), &parent);
        // The parts take the character's name as prefix, so with the prefix "Character" the second
        // one's first part is "Character2_1" and names stay distinct between characters.
        BuildNeighbourFigure(world, character, character.name() + "_", pose, NeighbourLookOf(n));
        character.SetActive(n == 1);
        *slots[n - 1] = character;
    }
    return parent;
}

}  // namespace content
