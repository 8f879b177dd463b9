/*
 * Copies mesh data into OpenGL buffers and keeps the copies for drawing. The built-in shapes are
 * uploaded up front at three levels of detail; other meshes are uploaded when first asked for and
 * cached by address, beside a weak reference that tells whether the mesh still lives. Uploading
 * and releasing need the owning context to be current.
 */
#include "platform/window/GpuMesh.h"

namespace platform::window {

// Expects an empty mesh, since the names held are overwritten without being deleted.
void GpuMesh::Upload(const MeshData& data) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be made while that array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // Attributes take the array buffer bound at this moment, so this comes before the occlusion
    // buffer is bound.
    PackedFloatAttributes({3, 3});  // position, normal
    if (!data.occlusion.empty()) {
        glGenBuffers(1, &occlusionVbo);
        glBindBuffer(GL_ARRAY_BUFFER, occlusionVbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.occlusion.size() * sizeof(float)),
                     data.occlusion.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(kOcclusionAttribute);
        glVertexAttribPointer(kOcclusionAttribute, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
    }
    glBindVertexArray(0);
    indexCount = static_cast<GLsizei>(data.indices.size());
    boundsCenter = data.boundsCenter;
    boundsRadius = data.boundsRadius;
    boxMin = boxMax = data.boundsCenter;
    // Six floats a vertex: 12 floats give i = 0 and 6, two positions. With no vertices the box
    // stays a point at the centre.
    for (size_t i = 0; i + 2 < data.vertices.size(); i += 6) {
        Vec3 p(data.vertices[i], data.vertices[i + 1], data.vertices[i + 2]);
        boxMin = glm::min(boxMin, p);
        boxMax = glm::max(boxMax, p);
    }
    doubleSided = data.doubleSided;
}

void GpuMesh::Release() {
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ebo) glDeleteBuffers(1, &ebo);
    if (occlusionVbo) glDeleteBuffers(1, &occlusionVbo);
    Abandon();
}

void MeshLibrary::Create() {
    if (created_) return;
    // For() indexes these levels by the value of Detail, so the order here must match that enum.
    const int segments[3] = {8, kRoundSegments, 32};
    for (int d = 0; d < 3; ++d) {
        for (int i = 0; i < 6; ++i)
            primitives_[d][i].Upload(BuildPrimitive(static_cast<Primitive>(i), segments[d]));
    }
    created_ = true;
}

void MeshLibrary::Release() {
    for (auto& level : primitives_) {
        for (auto& p : level) p.Release();
    }
    for (auto& [key, entry] : custom_) entry.gpu.Release();
    custom_.clear();
    created_ = false;
}

// For a lost context: its buffers went with it, so nothing is deleted, and Create() will upload
// again.
void MeshLibrary::Abandon() {
    for (auto& level : primitives_) {
        for (auto& p : level) p.Abandon();
    }
    custom_.clear();
    created_ = false;
}

// A non-empty baked mesh wins if asked for, then the built-in shape, then the renderer's own mesh;
// null means nothing to draw.
const GpuMesh* MeshLibrary::For(const MeshRenderer& r, Detail detail, bool baked) {
    if (baked && r.baked && !r.baked->indices.empty()) return Custom(r.baked);
    if (r.primitive != Primitive::Custom)
        return &primitives_[static_cast<int>(detail)][static_cast<int>(r.primitive)];
    if (!r.mesh || r.mesh->indices.empty()) return nullptr;
    return Custom(r.mesh);
}

const GpuMesh* MeshLibrary::Custom(const std::shared_ptr<const Mesh>& mesh) {
    auto it = custom_.find(mesh.get());
    // The same address may now hold a different mesh if the old one was freed.
    if (it != custom_.end() && it->second.mesh.lock() != mesh) {
        it->second.gpu.Release();
        custom_.erase(it);
        it = custom_.end();
    }
    if (it == custom_.end()) {
        CustomEntry entry{mesh, {}};
        entry.gpu.Upload(FromMesh(*mesh));
        it = custom_.emplace(mesh.get(), entry).first;
    }
    return &it->second.gpu;
}

// Frees the buffers of meshes that no longer have an owner.
void MeshLibrary::Trim() {
    for (auto it = custom_.begin(); it != custom_.end();) {
        if (it->second.mesh.expired()) {
            it->second.gpu.Release();
            it = custom_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::window
