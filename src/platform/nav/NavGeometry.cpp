#include "platform/nav/NavGeometry.h"

#include <cstring>

#include "platform/BoxCorners.h"

namespace platform::nav {

namespace {

Vec3 Apply(const Mat4& m, const Vec3& p) {
    return Vec3(m * Vec4(p, 1.0f));
}

// A face whose outward direction is this close to straight down is one the box stands on.
constexpr float kFacingDown = 0.7f;

// FNV-1a over the raw bytes; floats are hashed by their bits, so -0 and 0 differ, which can
// only cost a needless rebuild.
class Hasher {
  public:
    void Bytes(const void* data, size_t size) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            h_ ^= b[i];
            h_ *= 1099511628211ull;
        }
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    uint64_t value() const { return h_; }

  private:
    uint64_t h_ = 14695981039346656037ull;
};

}  // namespace

NavBounds NavGeometry::bounds() const {
    if (vertices.empty()) return {};
    NavBounds b{vertices[0], vertices[0]};
    for (const Vec3& v : vertices) {
        b.min = glm::min(b.min, v);
        b.max = glm::max(b.max, v);
    }
    return b;
}

void NavGeometry::AddBox(const Mat4& toWorld, const Vec3& center, const Vec3& size) {
    const Vec3 h = size * 0.5f;
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 8; ++i) {
        vertices.push_back(Apply(toWorld, center + BoxCorner(-h, h, i)));
    }
    // The face a box stands on is left out: nothing is walked on a box's underside, and over a
    // floor its sides already stand where the box does. Every floor, table top and shelf is a
    // box, so this halves what the mesh build rasterizes, and the spans it sorts after that.
    const Vec3 middle = Apply(toWorld, center);
    for (const auto& f : kBoxFaces) {
        const Vec3 out = (vertices[base + f[0]] + vertices[base + f[2]]) * 0.5f - middle;
        const float length = glm::length(out);
        if (length > 0 && out.y < -kFacingDown * length) continue;
        for (int t : {f[0], f[1], f[2], f[0], f[2], f[3]}) triangles.push_back(base + t);
    }
}

void NavGeometry::AddTriangles(const Mat4& toWorld, const std::vector<Vec3>& positions,
                               const std::vector<uint32_t>& indices) {
    const int base = static_cast<int>(vertices.size());
    for (const Vec3& p : positions) vertices.push_back(Apply(toWorld, p));
    // A triangle naming a corner the mesh does not have is left out rather than read past the end.
    const size_t count = positions.size();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= count || indices[i + 1] >= count || indices[i + 2] >= count) continue;
        for (size_t k = 0; k < 3; ++k) triangles.push_back(base + static_cast<int>(indices[i + k]));
    }
}

uint64_t HashBytes(const void* data, size_t size) {
    Hasher h;
    h.Bytes(data, size);
    return h.value();
}

uint64_t HashNavInput(const NavGeometry& geometry, const std::vector<NavLinkInput>& links,
                      const NavBuildSettings& settings) {
    Hasher h;
    h.Value(geometry.vertices.size());
    if (!geometry.vertices.empty()) {
        h.Bytes(geometry.vertices.data(), geometry.vertices.size() * sizeof(Vec3));
    }
    h.Value(geometry.triangles.size());
    if (!geometry.triangles.empty()) {
        h.Bytes(geometry.triangles.data(), geometry.triangles.size() * sizeof(int));
    }
    h.Value(links.size());
    for (const auto& l : links) {
        h.Value(l.start);
        h.Value(l.end);
        h.Value(l.radius);
        h.Value(l.bidirectional);
        h.Value(l.group);
    }
    h.Value(settings.agentRadius);
    h.Value(settings.agentHeight);
    h.Value(settings.maxClimb);
    h.Value(settings.maxSlope);
    h.Value(settings.cellSize);
    h.Value(settings.cellHeight);
    return h.value();
}

}  // namespace platform::nav
