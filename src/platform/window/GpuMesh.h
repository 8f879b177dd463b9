#pragma once

#include <map>
#include <memory>

#include "platform/look/MeshRenderer.h"
#include "platform/window/Gl.h"
#include "platform/window/MeshData.h"

namespace platform::window {

// The lit shaders' per-vertex openness (SceneShaders.h); a mesh without it leaves the attribute
// off and the shaders read the constant 1 the renderer sets.
inline constexpr GLuint kOcclusionAttribute = 2;

// A mesh in GPU buffers, with the bounds and facing the drawing needs.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLuint occlusionVbo = 0;  // none: the shaders take every vertex as open
    GLsizei indexCount = 0;
    Vec3 boundsCenter{0};
    float boundsRadius = 0;
    Vec3 boxMin{0}, boxMax{0};  // of the vertices, in the mesh's own space
    bool doubleSided = false;

    void Upload(const MeshData& data);
    void Release();
    void Abandon() { vao = vbo = ebo = occlusionVbo = 0; }
};

// The unit primitives, built once, and the game's own meshes, uploaded on first use and kept
// while the game holds them.
class MeshLibrary {
  public:
    ~MeshLibrary() { Release(); }
    void Create();
    void Release();
    // Drops handles without GL calls: used after the context that owned them was lost.
    void Abandon();
    // How finely a round primitive is drawn: a shape a few pixels across needs a fraction of the
    // triangles, one that fills the view more on a card that can afford them.
    enum class Detail { Coarse, Normal, Fine };
    // A renderer with a baked mesh draws that whatever the detail, where `baked` allows it.
    const GpuMesh* For(const MeshRenderer& renderer, Detail detail = Detail::Normal,
                       bool baked = true);
    // Frees the uploads of meshes nobody holds any more.
    void Trim();
    size_t customCount() const { return custom_.size(); }

  private:
    const GpuMesh* Custom(const std::shared_ptr<const Mesh>& mesh);
    struct CustomEntry {
        std::weak_ptr<const Mesh> mesh;
        GpuMesh gpu;
    };
    GpuMesh primitives_[3][6];  // by detail
    std::map<const Mesh*, CustomEntry> custom_;
    bool created_ = false;
};

}  // namespace platform::window
