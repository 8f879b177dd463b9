#include "content/neighbour/NeighbourFigure.h"

namespace content {

using namespace platform;

namespace {

const Color kSkin{0.93f, 0.74f, 0.6f, 1};
const Color kCardigan{0.58f, 0.38f, 0.22f, 1};
const Color kShirt{0.92f, 0.9f, 0.82f, 1};
const Color kTrousers{0.3f, 0.33f, 0.42f, 1};
const Color kShoes{0.16f, 0.1f, 0.07f, 1};
const Color kHair{0.6f, 0.6f, 0.62f, 1};
const Color kDark{0.08f, 0.07f, 0.07f, 1};

struct Part {
    Primitive shape;
    Vec3 position;  // metres, from the feet
    Vec3 scale;     // of the unit primitive
    Vec3 tilt;      // degrees
    Color color;
};

// Arms hang at the sides, or reach forwards to grab at head height.
void AddArms(std::vector<Part>& parts, NeighbourPose pose) {
    for (float side : {-1.0f, 1.0f}) {
        if (pose == NeighbourPose::Standing) {
            parts.push_back({Primitive::Capsule,
                             {side * 0.37f, 1.24f, 0},
                             {0.15f, 0.33f, 0.15f},
                             {0, 0, side * 8},
                             kCardigan});
            parts.push_back(
                {Primitive::Sphere, {side * 0.41f, 0.86f, 0.02f}, Vec3(0.13f), {0, 0, 0}, kSkin});
        } else {
            parts.push_back({Primitive::Capsule,
                             {side * 0.3f, 1.44f, 0.3f},
                             {0.15f, 0.33f, 0.15f},
                             {80, 0, 0},
                             kCardigan});
            parts.push_back(
                {Primitive::Sphere, {side * 0.27f, 1.5f, 0.66f}, Vec3(0.14f), {0, 0, 0}, kSkin});
        }
    }
}

std::vector<Part> FigureParts(NeighbourPose pose) {
    std::vector<Part> parts;
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back({Primitive::Cube,
                         {side * 0.12f, 0.05f, 0.05f},
                         {0.16f, 0.1f, 0.3f},
                         {0, 0, 0},
                         kShoes});
        parts.push_back({Primitive::Capsule,
                         {side * 0.12f, 0.52f, 0},
                         {0.17f, 0.42f, 0.17f},
                         {0, 0, 0},
                         kTrousers});
    }
    // A round belly under a cardigan worn open over a pale shirt.
    parts.push_back(
        {Primitive::Sphere, {0, 1.15f, 0.02f}, {0.62f, 0.72f, 0.52f}, {0, 0, 0}, kCardigan});
    parts.push_back(
        {Primitive::Capsule, {0, 1.38f, 0}, {0.52f, 0.28f, 0.38f}, {0, 0, 0}, kCardigan});
    parts.push_back({Primitive::Cube, {0, 1.3f, 0.25f}, {0.13f, 0.5f, 0.06f}, {-6, 0, 0}, kShirt});
    AddArms(parts, pose);
    parts.push_back(
        {Primitive::Capsule, {0, 1.6f, 0}, {0.14f, 0.06f, 0.14f}, {0, 0, 0}, kSkin});  // neck
    parts.push_back({Primitive::Sphere, {0, 1.76f, 0.01f}, {0.3f, 0.34f, 0.3f}, {0, 0, 0}, kSkin});
    parts.push_back(
        {Primitive::Sphere, {0, 1.87f, -0.02f}, {0.32f, 0.15f, 0.32f}, {0, 0, 0}, kHair});
    parts.push_back({Primitive::Sphere, {0, 1.75f, 0.16f}, Vec3(0.075f), {0, 0, 0}, kSkin});
    parts.push_back({Primitive::Cube, {0, 1.7f, 0.15f}, {0.15f, 0.035f, 0.03f}, {0, 0, 0}, kHair});
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back(
            {Primitive::Sphere, {side * 0.065f, 1.8f, 0.14f}, Vec3(0.045f), {0, 0, 0}, kDark});
        parts.push_back({Primitive::Sphere,
                         {side * 0.155f, 1.76f, 0},
                         {0.05f, 0.08f, 0.04f},
                         {0, 0, 0},
                         kSkin});
    }
    return parts;
}

}  // namespace

std::vector<ObjectRef> BuildNeighbourFigure(World& world, SceneObject& parent,
                                            const std::string& prefix, NeighbourPose pose) {
    std::vector<ObjectRef> built;
    int number = 1;
    for (const Part& p : FigureParts(pose)) {
        SceneObject& o = world.CreateObject(prefix + std::to_string(number++), &parent);
        o.SetLocalPosition(p.position);
        o.SetLocalRotation(Euler(p.tilt.x, p.tilt.y, p.tilt.z));
        o.SetLocalScale(p.scale);
        MeshRenderer& mesh = o.AddComponent<MeshRenderer>();
        mesh.primitive = p.shape;
        mesh.color = p.color;
        built.push_back(o);
    }
    return built;
}

}  // namespace content
