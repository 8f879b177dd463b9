#pragma once

#include <array>
#include <vector>

#include "platform/Math.h"
#include "platform/World.h"
#include "platform/look/MeshRenderer.h"

namespace platform::window {

// The camera of one frame.
struct ViewSetup {
    Mat4 view{1};
    Mat4 projection{1};
    Mat4 viewProjection{1};
    Vec3 eye{0};
    Vec3 forward{0, 0, 1};
    float farClip = 200;
    float nearReach = 0;  // metres from the eye to the near plane's farthest corner
};

struct DirectionalLight {
    Vec3 direction{0, -1, 0};  // where the light travels
    Vec3 color{1};             // colour x intensity
};

struct LocalLight {
    Vec3 position{0};
    Vec3 direction{0, 0, 1};
    Vec3 color{1};
    float range = 10;
    float cosOuter = -2;  // below -1: a point light
    float cosInner = -2;
    bool isSpot() const { return cosOuter > -1.5f; }
};

constexpr size_t kMaxDirectional = 2;
constexpr size_t kMaxLocal = 8;  // per frame
// Per mesh, of the frame's lights that reach it.
constexpr size_t kMaxPointsPerObject = 4;
constexpr size_t kMaxSpotsPerObject = 2;

struct LightSet {
    Vec3 ambient{0.35f};
    std::vector<DirectionalLight> directional;  // at most kMaxDirectional
    std::vector<LocalLight> local;              // nearest first, at most kMaxLocal
};

// One mesh to draw this frame.
// The whole screen as a rectangle in normalised device coordinates (x0, y0, x1, y1).
inline constexpr Vec4 kWholeScreen{-1, -1, 1, 1};

struct GpuMesh;

struct DrawItem {
    const MeshRenderer* renderer = nullptr;
    const GpuMesh* mesh = nullptr;  // the shape at the detail chosen for its size on screen
    Mat4 model{1};
    Color color{1};
    bool emissive = false;
    bool mirrored = false;  // negative scale turns the winding round
    bool outlined = false;
    Color outlineColor{1};
    float outlineWidth = 0;
    float nearness = 0;          // metres from the eye to the nearest point of its box
    bool solid = false;          // fills its box: what it covers is hidden
    unsigned lightMask = 0;      // which of the frame's local lights reach it
    Vec4 window = kWholeScreen;  // the part of the screen it can show in
};

// The local lights whose reach touches a sphere, nearest first, within the per-mesh limits.
unsigned LightsReaching(const LightSet& lights, const Vec3& centre, float radius);

struct FrameCounters {
    int drawCalls = 0;
    int triangles = 0;
    int culled = 0;
};

// Clip-space culling of a bounding sphere given in world space.
class Frustum {
  public:
    explicit Frustum(const Mat4& viewProjection);
    bool Sees(const Vec3& centre, float radius) const;

  private:
    std::array<Vec4, 6> planes_;
};

// Where the live camera stands, with an optional shake (degrees of pitch, yaw, roll).
ViewSetup MakeView(const SceneObject& cameraObject, float fieldOfView, float nearClip,
                   float farClip, float aspect, const Vec3& shakeDegrees);

// The world's lights as the shader takes them: the strongest directional ones and the local
// lights nearest to the eye that can reach it or what it sees.
LightSet GatherLights(const World& world, const Vec3& eye);

// Bounding sphere of a mesh in world space.
struct WorldSphere {
    Vec3 centre;
    float radius;
};
WorldSphere BoundsInWorld(const Mat4& model, const Vec3& localCentre, float localRadius);

}  // namespace platform::window
