/*
 * Turns shapes into interleaved vertex and index lists ready for upload. BuildPrimitive picks a
 * generator, which feeds points and triangles to a Builder and takes the result from its Finish;
 * FromMesh bypasses the Builder and converts a mesh made in code. Both write six floats per
 * vertex, position then unit normal, and a bounding sphere. Triangles of the primitives wind
 * counter-clockwise seen from outside, so any new shape must keep that order.
 */
#include "platform/window/MeshData.h"

#include <algorithm>
#include <cmath>

namespace platform::window {

namespace {

constexpr float kPi = 3.14159265358979f;

// Collects one shape: Vertex hands back the index that Triangle then takes. Finish moves the data
// out, so a Builder serves a single shape.
class Builder {
  public:
    uint32_t Vertex(const Vec3& p, const Vec3& n) {
        // A zero-length normal cannot be normalized without giving NaN, so it becomes straight up.
        Vec3 unit = glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0);
        data_.vertices.insert(data_.vertices.end(), {p.x, p.y, p.z, unit.x, unit.y, unit.z});
        return static_cast<uint32_t>(data_.vertexCount() - 1);
    }
    // Counter-clockwise seen from the side the normal points to.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        data_.indices.insert(data_.indices.end(), {a, b, c});
    }
    // The corners are centre ± u ± v, so u and v are half edges. The face looks along u cross v;
    // swapping the two turns it round.
    void QuadFace(const Vec3& centre, const Vec3& u, const Vec3& v) {
        Vec3 n = glm::cross(u, v);
        uint32_t a = Vertex(centre - u - v, n), b = Vertex(centre + u - v, n);
        uint32_t c = Vertex(centre + u + v, n), d = Vertex(centre - u + v, n);
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // The radius is measured from the origin and boundsCenter stays zero, which suits shapes built
    // around the origin. A unit cube gets about 0.866.
    MeshData Finish() {
        float r = 0;
        for (size_t i = 0; i < data_.vertices.size(); i += 6) {
            r = std::max(r, glm::length(Vec3(data_.vertices[i], data_.vertices[i + 1],
                                             data_.vertices[i + 2])));
        }
        data_.boundsRadius = r;
        return std::move(data_);
    }
    MeshData& data() { return data_; }

  private:
    MeshData data_;
};

MeshData Cube() {
    Builder b;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        // Taking the axes in cyclic order makes u cross v point along +n; the opposite face swaps
        // them to point along -n.
        Vec3 n = axes[i] * 0.5f, u = axes[(i + 1) % 3] * 0.5f, v = axes[(i + 2) % 3] * 0.5f;
        b.QuadFace(n, u, v);
        b.QuadFace(-n, v, u);
    }
    return b.Finish();
}

// A sphere of `radius` split at the equator and pulled apart by `halfGap` (a capsule when the
// gap is not zero).
MeshData RoundBody(float radius, float halfGap, int kSegments) {
    const int kRings = kSegments / 2;
    Builder b;
    for (int ring = 0; ring <= kRings; ++ring) {
        float phi = kPi * ring / kRings;  // 0 at the top
        float y = std::cos(phi), s = std::sin(phi);
        float shift = ring <= kRings / 2 ? halfGap : -halfGap;
        // The last column repeats the first at a full turn, so each row has kSegments + 1 vertices
        // and the indices need no wrap-around.
        for (int seg = 0; seg <= kSegments; ++seg) {
            float theta = 2 * kPi * seg / kSegments;
            Vec3 n(s * std::cos(theta), y, s * std::sin(theta));
            // The shift moves the position only; the normal stays that of the sphere.
            b.Vertex(n * radius + Vec3(0, shift, 0), n);
        }
        if (ring == kRings / 2 && halfGap > 0) {
            // The straight side: a second equator ring at the lower shift.
            for (int seg = 0; seg <= kSegments; ++seg) {
                float theta = 2 * kPi * seg / kSegments;
                Vec3 n(std::cos(theta), 0, std::sin(theta));
                b.Vertex(n * radius - Vec3(0, halfGap, 0), n);
            }
        }
    }
    // With 16 segments a sphere has 9 rows and a capsule 10, the extra one being the second
    // equator ring.
    int rows = kRings + 1 + (halfGap > 0 ? 1 : 0);
    for (int r = 0; r + 1 < rows; ++r) {
        for (int seg = 0; seg < kSegments; ++seg) {
            uint32_t a = r * (kSegments + 1) + seg, c = a + kSegments + 1;
            b.Triangle(a, a + 1, c);
            b.Triangle(a + 1, c + 1, c);
        }
    }
    return b.Finish();
}

// Caps and side have their own rim vertices because their normals differ, which keeps the edge
// sharp.
MeshData Cylinder(int kSegments) {
    Builder b;
    for (int side = 0; side < 2; ++side) {
        float y = side == 0 ? 0.5f : -0.5f;
        Vec3 n(0, side == 0 ? 1 : -1, 0);
        uint32_t centre = b.Vertex(Vec3(0, y, 0), n);
        for (int seg = 0; seg <= kSegments; ++seg) {
            float t = 2 * kPi * seg / kSegments;
            b.Vertex(Vec3(0.5f * std::cos(t), y, 0.5f * std::sin(t)), n);
        }
        for (int seg = 0; seg < kSegments; ++seg) {
            uint32_t a = centre + 1 + seg;
            if (side == 0)
                b.Triangle(centre, a + 1, a);
            else
                b.Triangle(centre, a, a + 1);
        }
    }
    // The side starts after both caps: 36 vertices in at 16 segments. From here top and bottom
    // vertices alternate, hence the steps of two below.
    uint32_t first = static_cast<uint32_t>(b.data().vertexCount());
    for (int seg = 0; seg <= kSegments; ++seg) {
        float t = 2 * kPi * seg / kSegments;
        Vec3 n(std::cos(t), 0, std::sin(t));
        b.Vertex(Vec3(0.5f * n.x, 0.5f, 0.5f * n.z), n);
        b.Vertex(Vec3(0.5f * n.x, -0.5f, 0.5f * n.z), n);
    }
    for (int seg = 0; seg < kSegments; ++seg) {
        uint32_t top = first + 2 * seg, bottom = top + 1;
        b.Triangle(top, top + 2, bottom);
        b.Triangle(top + 2, bottom + 2, bottom);
    }
    return b.Finish();
}

MeshData Flat(const Vec3& u, const Vec3& v) {
    Builder b;
    b.QuadFace(Vec3(0), u, v);
    MeshData m = b.Finish();
    m.doubleSided = true;
    return m;
}

}  // namespace

MeshData BuildPrimitive(Primitive primitive, int segments) {
    // At least 4 and rounded down to even: 17 becomes 16, 3 becomes 4.
    segments = std::max(segments, 4) & ~1;
    switch (primitive) {
        case Primitive::Cube:
            return Cube();
        case Primitive::Sphere:
            return RoundBody(0.5f, 0, segments);
        case Primitive::Capsule:
            return RoundBody(0.5f, 0.5f, segments);
        case Primitive::Cylinder:
            return Cylinder(segments);
        case Primitive::Plane:
            return Flat(Vec3(0, 0, 0.5f), Vec3(0.5f, 0, 0));
        case Primitive::Quad:
            return Flat(Vec3(-0.5f, 0, 0), Vec3(0, 0.5f, 0));
        case Primitive::Custom:
            return {};
    }
    return {};
}

MeshData FromMesh(const Mesh& mesh) {
    MeshData out;
    size_t n = mesh.positions.size();
    std::vector<Vec3> normals = mesh.normals;
    // Normals are used only when there is one per position; otherwise all are recomputed.
    bool computeNormals = normals.size() != n;
    if (computeNormals) normals.assign(n, Vec3(0));
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // A bad index would read past the vertices on the GPU; such a triangle is dropped.
        if (a >= n || b >= n || c >= n) continue;
        out.indices.insert(out.indices.end(), {a, b, c});
        if (computeNormals) {
            // The cross product is left unnormalized, so larger faces weigh more in a shared
            // vertex's normal.
            Vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a],
                                   mesh.positions[c] - mesh.positions[a]);
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    Vec3 lo(0), hi(0);
    for (size_t i = 0; i < n; ++i) {
        const Vec3& p = mesh.positions[i];
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
        Vec3 nn = glm::length(normals[i]) > 0 ? glm::normalize(normals[i]) : Vec3(0, 1, 0);
        // Every vertex is kept, even if its triangles were dropped, so the copied indices still
        // match.
        out.vertices.insert(out.vertices.end(), {p.x, p.y, p.z, nn.x, nn.y, nn.z});
    }
    // An occlusion list of another length is left out, which means open everywhere.
    if (mesh.occlusion.size() == n) out.occlusion = mesh.occlusion;
    out.boundsCenter = (lo + hi) * 0.5f;
    for (const Vec3& p : mesh.positions)
        out.boundsRadius = std::max(out.boundsRadius, glm::length(p - out.boundsCenter));
    return out;
}

}  // namespace platform::window
