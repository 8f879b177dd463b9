#pragma once

#include <memory>
#include <vector>

#include "platform/World.h"
#include "platform/look/Material.h"

namespace platform {

enum class Primitive { Cube, Sphere, Capsule, Cylinder, Plane, Quad, Custom };

// A mesh of our own, built in code (a model made of primitives, a floor decal).
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<uint32_t> indices;
    // How open each vertex is to the light around it (1 open, 0 shut in); empty: all open.
    std::vector<float> occlusion;
};

// How an object looks: a primitive or a built mesh, in one colour and a material, drawn while
// enabled.
// Primitives are unit sized (cube 1x1x1, sphere diameter 1, capsule 1x2x1), scaled by the
// transform.
class MeshRenderer : public Behaviour<MeshRenderer> {
  public:
    static constexpr const char* kClassName = "MeshRenderer";
    static void Describe(ClassBuilder<MeshRenderer>& c) {
        c.Field("castShadows", &MeshRenderer::castShadows);
        c.Field("emissive", &MeshRenderer::emissive);
    }
    Primitive primitive = Primitive::Cube;
    std::shared_ptr<const Mesh> mesh;  // for Custom
    // Drawn in place of the primitive where the renderer has darkened its corners for where it
    // stands (parts of the static house); set by the renderer.
    std::shared_ptr<const Mesh> baked;
    Color color{0.8f, 0.8f, 0.8f, 1.0f};
    Material material;
    bool emissive = false;  // glows: drawn unlit
    bool castShadows = true;
};

}  // namespace platform
