#include "platform/window/OcclusionBake.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/CacheFile.h"
#include "platform/physics/BoxCollider.h"
#include "platform/window/OcclusionCache.h"

namespace platform::window {

namespace {

// Strips of this width along the lines where solids meet carry the darkening; past them a face
// is open again. Cuts closer together than the merge distance are one cut.
constexpr float kBand = 0.35f;
constexpr float kMerge = 0.2f;
constexpr size_t kMostCuts = 12;  // per side of a face
constexpr int kRays = 16;
// The share of the sky hidden; never below a bound, so a chair pushed under a table does not go
// black and a dark level keeps what the brightness setting gives it.
constexpr float kStrength = 1.25f;
constexpr float kDarkest = 0.3f;
// A solid this close to a face stands on it or against it: the foot of a wall, a cupboard.
constexpr float kTouching = 0.05f;
constexpr float kLongContact = 1.5f;  // metres
constexpr int kHousesKept = 4;

// Directions over the hemisphere around +z, denser towards the pole as light from the sky falls.
const std::array<Vec3, kRays>& HemisphereRays() {
    static const std::array<Vec3, kRays> rays = [] {
        std::array<Vec3, kRays> r{};
        const float golden = 2.39996323f;
        for (int i = 0; i < kRays; ++i) {
            float s = (i + 0.5f) / kRays;
            float radius = std::sqrt(s);
            float angle = golden * static_cast<float>(i);
            r[i] = Vec3(radius * std::cos(angle), radius * std::sin(angle), std::sqrt(1 - s));
        }
        return r;
    }();
    return rays;
}

// Metres from `origin` along `direction` to the unit cube of `box`, or a negative number when
// the ray misses it within `reach`.
float DistanceTo(const OccluderBox& box, const Vec3& origin, const Vec3& direction, float reach) {
    Vec3 o = Vec3(box.fromWorld * Vec4(origin, 1));
    Vec3 d = Vec3(box.fromWorld * Vec4(direction, 0));
    float near = -1e30f, far = 1e30f;
    for (int k = 0; k < 3; ++k) {
        if (std::abs(d[k]) < 1e-9f) {
            if (o[k] < -0.5f || o[k] > 0.5f) return -1;
            continue;
        }
        float t0 = (-0.5f - o[k]) / d[k], t1 = (0.5f - o[k]) / d[k];
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return -1;
    }
    if (far <= 1e-4f || near >= reach) return -1;
    return std::max(near, 0.0f);
}

bool Overlaps(const Vec3& aMin, const Vec3& aMax, const Vec3& bMin, const Vec3& bMax) {
    return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y &&
           aMin.z <= bMax.z && aMax.z >= bMin.z;
}

// The first of `near` that holds the point within it, a millimetre in at least, or -1.
int SolidAround(const Vec3& point, const std::vector<OccluderBox>& occluders,
                const std::vector<int>& near) {
    for (int i : near) {
        const OccluderBox& o = occluders[i];
        if (!Overlaps(o.min, o.max, point, point)) continue;
        const Vec3 l = Vec3(o.fromWorld * Vec4(point, 1));
        const Vec3 metres(glm::length(Vec3(o.toWorld[0])), glm::length(Vec3(o.toWorld[1])),
                          glm::length(Vec3(o.toWorld[2])));
        const Vec3 margin = 1e-3f / glm::max(metres, Vec3(1e-6f));
        if (glm::all(glm::lessThan(glm::abs(l), Vec3(0.5f) - margin))) return i;
    }
    return -1;
}

// The cuts across one side of a face, in the cube's own units (-0.5 to 0.5), sorted, the ends
// always among them. Where another solid goes in or meets the face is always cut, or the dark
// of a corner buried in it would spread along the face to the next cut; the strips of shade
// beside them are kept only as far apart as the merge distance, and fewer where there are many.
struct Cuts {
    std::vector<float> edges;  // where solids go in or meet the face
    std::vector<float> strips;
    void Edge(float at) {
        if (at > -0.5f && at < 0.5f) edges.push_back(at);
    }
    void Strip(float at) {
        if (at > -0.5f && at < 0.5f) strips.push_back(at);
    }
    std::vector<float> Merged(float metresPerUnit) const;
};

std::vector<float> Cuts::Merged(float metresPerUnit) const {
    const float unit = std::max(metresPerUnit, 1e-4f);
    std::vector<float> kept = edges;
    kept.push_back(-0.5f);
    kept.push_back(0.5f);
    std::sort(kept.begin(), kept.end());
    // Cuts within a millimetre of each other are one.
    kept.erase(std::unique(kept.begin(), kept.end(),
                           [&](float a, float b) { return (b - a) * unit < 1e-3f; }),
               kept.end());
    std::vector<float> sorted = strips;
    std::sort(sorted.begin(), sorted.end());
    for (float merge = kMerge;; merge *= 1.5f) {
        const float gap = merge / unit;
        std::vector<float> all = kept;
        for (float c : sorted) {
            auto at = std::lower_bound(all.begin(), all.end(), c);
            bool clear =
                (at == all.end() || *at - c >= gap) && (at == all.begin() || c - *(at - 1) >= gap);
            if (clear) all.insert(at, c);
        }
        if (all.size() <= std::max(kMostCuts, kept.size())) return all;
    }
}

struct Receiver {
    MeshRenderer* renderer;
    Mat4 toWorld;
    int occluder;  // its own box among the occluders
};

bool IsUnitBox(const BoxCollider& box) {
    return box.center == Vec3(0) && box.size == Vec3(1);
}

}  // namespace

OccluderBox MakeOccluder(const Mat4& toWorld) {
    OccluderBox b;
    b.toWorld = toWorld;
    b.fromWorld = glm::inverse(toWorld);
    b.min = Vec3(1e30f);
    b.max = Vec3(-1e30f);
    for (int i = 0; i < 8; ++i) {
        Vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        Vec3 w = Vec3(toWorld * Vec4(corner, 1));
        b.min = glm::min(b.min, w);
        b.max = glm::max(b.max, w);
    }
    return b;
}

float OpennessAt(const Vec3& point, const Vec3& normal, const std::vector<OccluderBox>& occluders,
                 const std::vector<int>& near) {
    if (near.empty()) return 1;
    Vec3 n = glm::normalize(normal);
    Vec3 side = std::abs(n.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    Vec3 t = glm::normalize(glm::cross(side, n));
    Vec3 b = glm::cross(n, t);
    Vec3 origin = point + n * 1e-3f;
    // Only what comes within reach of this point: a long floor has the whole room near it.
    int close[64];
    int count = 0;
    const Vec3 reach(OcclusionBake::kReach);
    for (int i : near) {
        const OccluderBox& o = occluders[i];
        if (count < 64 && Overlaps(o.min, o.max, point - reach, point + reach)) close[count++] = i;
    }
    if (count == 0) return 1;
    float hidden = 0;
    for (const Vec3& r : HemisphereRays()) {
        Vec3 d = t * r.x + b * r.y + n * r.z;
        float nearest = -1;
        for (int c = 0; c < count; ++c) {
            const int i = close[c];
            float distance = DistanceTo(occluders[i], origin, d, OcclusionBake::kReach);
            if (distance >= 0 && (nearest < 0 || distance < nearest)) nearest = distance;
        }
        // What is close hides more of the sky than what only just comes within reach.
        if (nearest >= 0) hidden += 1 - nearest / OcclusionBake::kReach;
    }
    return std::clamp(1 - kStrength * hidden / kRays, kDarkest, 1.0f);
}

Mesh BakeCube(const Mat4& toWorld, const std::vector<OccluderBox>& occluders, int self) {
    Mesh mesh;
    const Mat4 fromWorld = glm::inverse(toWorld);
    const Vec3 metres(glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])),
                      glm::length(Vec3(toWorld[2])));
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    for (int face = 0; face < 6; ++face) {
        const int a = face / 2, u = (a + 1) % 3, v = (a + 2) % 3;
        const float s = face % 2 == 0 ? 1.0f : -1.0f;
        Vec3 localNormal(0);
        localNormal[a] = s;
        const Vec3 worldNormal = glm::normalize(normalMatrix * localNormal);

        // The face's own box in the world, grown by the reach: what lies outside cannot darken it.
        Vec3 faceMin(1e30f), faceMax(-1e30f);
        for (int i = 0; i < 4; ++i) {
            Vec3 p(0);
            p[a] = s * 0.5f;
            p[u] = (i & 1) ? 0.5f : -0.5f;
            p[v] = (i & 2) ? 0.5f : -0.5f;
            Vec3 w = Vec3(toWorld * Vec4(p, 1));
            faceMin = glm::min(faceMin, w);
            faceMax = glm::max(faceMax, w);
        }
        const Vec3 grow(OcclusionBake::kReach);
        std::vector<int> near;
        Cuts cutsU, cutsV;
        for (int i = 0; i < static_cast<int>(occluders.size()); ++i) {
            const OccluderBox& o = occluders[i];
            if (i == self || !Overlaps(o.min, o.max, faceMin - grow, faceMax + grow)) continue;
            // The other solid in this cube's own units.
            Vec3 lo(1e30f), hi(-1e30f);
            for (int k = 0; k < 8; ++k) {
                Vec3 corner((k & 1) ? 0.5f : -0.5f, (k & 2) ? 0.5f : -0.5f, (k & 4) ? 0.5f : -0.5f);
                Vec3 l = Vec3(fromWorld * (o.toWorld * Vec4(corner, 1)));
                lo = glm::min(lo, l);
                hi = glm::max(hi, l);
            }
            // Out in front of the face, within reach of it.
            const float front = std::max(s * lo[a], s * hi[a]),
                        back = std::min(s * lo[a], s * hi[a]);
            const float gap = (back - 0.5f) * metres[a];
            if (front <= 0.5f + 1e-4f || gap >= OcclusionBake::kReach) continue;
            near.push_back(i);
            // A solid that goes into the cube, or a long one that meets the face (a wall on a
            // floor, a floor at the foot of a wall), cuts it and gets a strip of shade beside it.
            // Every cut runs across the whole face and costs a software rasteriser its
            // triangles, so what only stands on a floor darkens it as far as the cuts already
            // there let it.
            const float longest =
                std::max((hi[u] - lo[u]) * metres[u], (hi[v] - lo[v]) * metres[v]);
            if (gap >= -1e-3f && (gap >= kTouching || longest < kLongContact)) continue;
            cutsU.Edge(lo[u]);
            cutsU.Edge(hi[u]);
            cutsV.Edge(lo[v]);
            cutsV.Edge(hi[v]);
            cutsU.Strip(lo[u] - kBand / metres[u]);
            cutsU.Strip(hi[u] + kBand / metres[u]);
            cutsV.Strip(lo[v] - kBand / metres[v]);
            cutsV.Strip(hi[v] + kBand / metres[v]);
        }
        const std::vector<float> us = cutsU.Merged(metres[u]);
        const std::vector<float> vs = cutsV.Merged(metres[v]);
        const auto first = static_cast<uint32_t>(mesh.positions.size());
        std::vector<int> inside;  // the solid each vertex lies within, or -1
        for (float y : vs) {
            for (float x : us) {
                Vec3 p(0);
                p[a] = s * 0.5f;
                p[u] = x;
                p[v] = y;
                const Vec3 w = Vec3(toWorld * Vec4(p, 1));
                mesh.positions.push_back(p);
                mesh.normals.push_back(localNormal);
                mesh.occlusion.push_back(OpennessAt(w, worldNormal, occluders, near));
                inside.push_back(SolidAround(w, occluders, near));
            }
        }
        const auto columns = static_cast<uint32_t>(us.size());
        for (uint32_t j = 0; j + 1 < vs.size(); ++j) {
            for (uint32_t i = 0; i + 1 < columns; ++i) {
                uint32_t k00 = first + j * columns + i, k10 = k00 + 1;
                uint32_t k01 = k00 + columns, k11 = k01 + 1;
                // A cell wholly within another solid (a floor under a wall) is never seen: the
                // box is convex, so what lies between its corners lies in it too.
                const int under = inside[k00 - first];
                if (under >= 0 && inside[k10 - first] == under && inside[k01 - first] == under &&
                    inside[k11 - first] == under)
                    continue;
                // u cross v is the face's axis: counter-clockwise from outside on the + faces.
                if (s > 0)
                    mesh.indices.insert(mesh.indices.end(), {k00, k10, k11, k00, k11, k01});
                else
                    mesh.indices.insert(mesh.indices.end(), {k00, k11, k10, k00, k01, k11});
            }
        }
    }
    return mesh;
}

int OcclusionBake::Apply(World& world) {
    std::vector<OccluderBox> occluders;
    std::vector<Receiver> receivers;
    for (const auto& o : world.objects()) {
        if (!o->activeInHierarchy() || o->destroyPending()) continue;
        // Only what is seen darkens: a walkable ramp under drawn steps or a blocker in a
        // doorway is not there for the eye.
        const auto* look = o->GetComponent<MeshRenderer>();
        if (!look || !look->enabled()) continue;
        const BoxCollider* own = nullptr;
        int ownIndex = -1;
        bool any = false;
        Mat4 toWorld(1);
        for (const auto& comp : o->components()) {
            auto* box = dynamic_cast<const BoxCollider*>(comp.get());
            if (!box || !box->enabled() || !box->navigationStatic || box->isTrigger) continue;
            if (!any) toWorld = o->localToWorld();
            any = true;
            if (!own && IsUnitBox(*box)) {
                own = box;
                ownIndex = static_cast<int>(occluders.size());
            }
            occluders.push_back(MakeOccluder(glm::translate(toWorld, box->center) *
                                             glm::scale(Mat4(1), box->size)));
        }
        if (!own) continue;
        for (const auto& comp : o->components()) {
            auto* r = dynamic_cast<MeshRenderer*>(comp.get());
            if (!r || !r->enabled() || r->primitive != Primitive::Cube || r->emissive ||
                r->color.w < 0.999f)
                continue;
            receivers.push_back({r, toWorld, ownIndex});
        }
    }
    if (receivers.empty()) return 0;

    // Everything the bake reads, counts included, so that no two houses share a key: the key
    // names the file a later run trusts. Its settings are in it too, so a bake tuned anew
    // never draws a house stored by the old one.
    const uint64_t counts[] = {kVersion, kMostCuts, kRays, occluders.size(), receivers.size()};
    const float settings[] = {kReach, kBand, kMerge, kStrength, kDarkest, kTouching, kLongContact};
    uint64_t key = DigestBytes(counts, sizeof counts);
    key = DigestBytes(settings, sizeof settings, key);
    for (const OccluderBox& b : occluders) key = DigestBytes(&b.toWorld, sizeof b.toWorld, key);
    for (const Receiver& r : receivers) {
        key = DigestBytes(&r.toWorld, sizeof r.toWorld, key);
        key = DigestBytes(&r.occluder, sizeof r.occluder, key);
    }

    auto found =
        std::find_if(houses_.begin(), houses_.end(), [&](const Baked& h) { return h.key == key; });
    if (found == houses_.end()) {
        if (houses_.size() >= kHousesKept) houses_.erase(houses_.begin());
        Baked baked{key, {}};
        if (!ReadFromDisk(world, key, receivers.size(), baked.meshes)) {
            for (const Receiver& r : receivers)
                baked.meshes.push_back(
                    std::make_shared<const Mesh>(BakeCube(r.toWorld, occluders, r.occluder)));
            ++bakes_;
            WriteToDisk(world, key, baked.meshes);
        }
        houses_.push_back(std::move(baked));
        found = houses_.end() - 1;
    }
    for (size_t i = 0; i < receivers.size(); ++i) receivers[i].renderer->baked = found->meshes[i];
    return static_cast<int>(receivers.size());
}

bool OcclusionBake::ReadFromDisk(World& world, uint64_t key, size_t receivers, Meshes& meshes) {
    if (world.cacheDir().empty()) return false;
    const OcclusionCache disk(world.cacheDir(), kVersion);
    OcclusionCache::Lookup found = disk.Load(key, receivers);
    switch (found.outcome) {
        case OcclusionCache::Outcome::Missing:
            return false;
        case OcclusionCache::Outcome::Damaged:
            // Only time is lost: the house is baked again and the file replaced.
            world.log().Write("occlusion cache: " + disk.FileFor(key).string() + " " +
                              found.problem + "; the house is baked again");
            return false;
        case OcclusionCache::Outcome::Loaded:
            ++diskHits_;
            meshes = std::move(found.meshes);
            return true;
    }
    return false;
}

void OcclusionBake::WriteToDisk(World& world, uint64_t key, const Meshes& meshes) {
    if (world.cacheDir().empty()) return;
    const OcclusionCache disk(world.cacheDir(), kVersion);
    std::string error;
    if (disk.Store(key, meshes, error) || reportedUnwritable_) return;
    reportedUnwritable_ = true;
    world.log().Write("occlusion cache: cannot write to " + disk.folder().string() + " (" + error +
                      "); the house is baked at every start");
}

}  // namespace platform::window
