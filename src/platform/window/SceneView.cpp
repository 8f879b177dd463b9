/*
 * Turns a camera object and the world's light components into plain values a frame can be drawn
 * with: matrices, culling planes, a short list of lights and a bit mask of lights for a given
 * sphere. MakeView's viewProjection is the kind of matrix Frustum takes. BoundsInWorld gives a
 * world-space sphere of the sort that both Frustum::Sees and LightsReaching test. A mask's bits
 * are indices into LightSet::local, so it holds only for the set it was computed from.
 */
#include "platform/window/SceneView.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/look/Light.h"

namespace platform::window {

Frustum::Frustum(const Mat4& m) {
    // glm stores columns, so after the transpose t[i] is row i, and each clip plane is row 3 plus
    // or minus another row.
    Mat4 t = glm::transpose(m);
    planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // Scaling by the normal's length turns plane values into world distances, which Sees needs to
    // compare them with a radius.
    for (auto& p : planes_) p /= glm::length(Vec3(p));
}

bool Frustum::Sees(const Vec3& c, float radius) const {
    for (const auto& p : planes_) {
        // Rejects a sphere only when it lies wholly behind one plane: distance -2 with radius 3
        // still passes. A sphere outside near a corner can pass too, which costs a draw but loses
        // nothing visible.
        if (glm::dot(Vec3(p), c) + p.w < -radius) return false;
    }
    return true;
}

ViewSetup MakeView(const SceneObject& cameraObject, float fieldOfView, float nearClip,
                   float farClip, float aspect, const Vec3& shakeDegrees) {
    // Multiplied on the right, the shake turns about the camera's own axes, not the world's.
    Quat rotation = cameraObject.rotation() * Euler(shakeDegrees.x, shakeDegrees.y, shakeDegrees.z);
    Vec3 eye = cameraObject.position();
    Mat4 cameraToWorld = glm::translate(Mat4(1), eye) * glm::mat4_cast(rotation);
    // The game looks along +z; OpenGL's eye looks along -z, so the view flips z.
    Mat4 flip = glm::scale(Mat4(1), Vec3(1, 1, -1));
    ViewSetup v;
    v.view = flip * glm::inverse(cameraToWorld);
    // The tangent of half the angle is zero at 0 degrees and unbounded at 180, so both ends are
    // kept out.
    float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    // A perspective projection needs a near plane above zero and a far plane beyond it.
    float nearZ = std::max(nearClip, 0.001f);
    v.farClip = std::max(farClip, nearZ * 2);
    v.projection = glm::perspective(glm::radians(fov), std::max(aspect, 0.01f), nearZ, v.farClip);
    float halfHeight = std::tan(glm::radians(fov) / 2),
          halfWidth = halfHeight * std::max(aspect, 0.01f);
    // With a 90 degree view and aspect 1 both halves are 1, so a near plane at 0.1 reaches 0.1 *
    // sqrt(3), about 0.173.
    v.nearReach = nearZ * std::sqrt(1 + halfHeight * halfHeight + halfWidth * halfWidth);
    v.viewProjection = v.projection * v.view;
    v.eye = eye;
    v.forward = Forward(rotation);
    return v;
}

LightSet GatherLights(const World& world, const Vec3& eye) {
    LightSet set;
    set.ambient = Vec3(world.ambientColor);
    std::vector<std::pair<float, LocalLight>> local;
    for (const Light* l : world.FindComponents<Light>()) {
        if (!l->isActiveAndEnabled() || l->intensity <= 0) continue;
        const SceneObject& o = l->object();
        Vec3 color = Vec3(l->color) * l->intensity;
        if (l->kind == LightKind::Directional) {
            if (set.directional.size() < kMaxDirectional)
                set.directional.push_back({o.forward(), color});
            continue;
        }
        LocalLight light;
        light.position = o.position();
        light.direction = o.forward();
        light.color = color;
        light.range = std::max(l->range, 0.01f);
        if (l->kind == LightKind::Spot) {
            // spotAngle is the full cone: 60 gives a half angle of 30, cosOuter 0.866 and, at
            // three quarters of it, cosInner 0.924. Point lights keep the default -2 that isSpot
            // tests for.
            float half = glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f);
            light.cosOuter = std::cos(half);
            light.cosInner = std::cos(half * 0.75f);
        }
        // Nearest by the edge of its reach, so a wide lamp across the room outranks a small one
        // just behind the wall.
        float distance = std::max(0.0f, glm::length(light.position - eye) - light.range);
        local.emplace_back(distance, light);
    }
    // Lights whose range covers the eye all count as distance 0; the stable sort keeps them in the
    // order they were found.
    std::stable_sort(local.begin(), local.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < local.size() && i < kMaxLocal; ++i) set.local.push_back(local[i].second);
    return set;
}

unsigned LightsReaching(const LightSet& lights, const Vec3& centre, float radius) {
    unsigned mask = 0;
    // Points and spots have separate quotas, so four near points do not shut out a spot. The list
    // is sorted from the eye, so the quotas favour lights near the eye rather than near this
    // sphere.
    size_t points = 0, spots = 0;
    for (size_t i = 0; i < lights.local.size(); ++i) {
        const LocalLight& l = lights.local[i];
        if (glm::length(l.position - centre) > l.range + radius) continue;
        size_t& used = l.isSpot() ? spots : points;
        if (used >= (l.isSpot() ? kMaxSpotsPerObject : kMaxPointsPerObject)) continue;
        ++used;
        mask |= 1u << i;
    }
    return mask;
}

WorldSphere BoundsInWorld(const Mat4& model, const Vec3& localCentre, float localRadius) {
    // The longest axis decides, so scale (1, 2, 3) turns radius 0.5 into 1.5. Lengths drop the
    // sign, so mirrored models work as well.
    float scale = std::max(
        {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    return {Vec3(model * Vec4(localCentre, 1)), localRadius * scale};
}

}  // namespace platform::window
