#pragma once

#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/look/VisibilityCell.h"
#include "platform/window/CoverageGrid.h"
#include "platform/window/FrameSignature.h"
#include "platform/window/GpuMesh.h"
#include "platform/window/OcclusionBake.h"
#include "platform/window/ParticleField.h"
#include "platform/window/RenderQuality.h"
#include "platform/window/SceneTargets.h"
#include "platform/window/SceneView.h"
#include "platform/window/ShaderProgram.h"

namespace platform::window {

// Draws the world through its live camera: lit meshes, outlines, particles, sky and fog.
class SceneRenderer {
  public:
    ~SceneRenderer() { Release(); }
    bool Create(std::string& error);
    void Release();
    // The context went away with everything in it; nothing may be deleted through it.
    void Abandon();
    // `deltaTime` is the frame's scaled time for the effects the renderer animates itself.
    void Render(World& world, int width, int height, float deltaTime,
                Quality quality = Quality::Low);
    // Render in two steps: what the frame will show, with its signature added to `signature`,
    // and then the drawing of it (which may be left out when nothing changed).
    void Prepare(World& world, int width, int height, float deltaTime, Quality quality,
                 FrameSignature& signature);
    void DrawPrepared(World& world);
    // The prepared frame is not drawn: the counters stay those of the frame on screen.
    void SkipPrepared() { counters_ = shown_; }
    const FrameCounters& counters() const { return counters_; }
    // What solid boxes hide wholly is left out unless this is turned off (to compare against).
    void SetLeaveOutHidden(bool on) { leaveOutHidden_ = on; }
    // Whether the context draws on a software rasteriser, which takes no anti-aliasing.
    void SetSoftwareRasteriser(bool software) { softwareRasteriser_ = software; }
    const OcclusionBake& occlusion() const { return occlusion_; }

  private:
    struct LitUniforms {
        GLint model, viewProjection, normalMatrix, inflate, twoSided, color, unlit, ambient, eye;
        GLint directionalDir, directionalColor;
        GLint pointCount, pointPosition, pointColor, spotCount, spotPosition, spotDir, spotColor,
            spotCone;
        GLint fogColor, fogRange;
        GLint scale, surface, roughness, exposure, sunShadowOn, spotShadowOn, sunMatrix, spotMatrix;
        GLint shelterMin, shelterMax;
    };
    // The builds of the lit program (see SceneShaders.h).
    enum Build { kVertexLit, kVertexLitSpots, kPixelLit, kPixelLitShadows, kBuildCount };
    void Collect(const World& world, const ViewSetup& view, const LightSet& lights);
    void LeaveOutHidden(const ViewSetup& view);
    void FindCells(const World& world, const ViewSetup& view);
    // Whether the box lies in one of the windows of the frame's cells.
    bool InAPane(const VisibilityCell::Box& box) const;
    bool ScreenWindow(const SceneObject& object, const Mat4& model, const GpuMesh& mesh,
                      const VisibilityCell::Box& world, const ViewSetup& view, Vec4& window) const;
    void UseWindow(const Vec4& window);
    void UseLights(unsigned mask);
    void PoseAnimatedParts(const World& world);
    const Mat4* PoseOf(const SceneObject& object) const;
    void SetFrameUniforms(const ViewSetup& view, const LightSet& lights, const Color& fog);
    void DrawShadows(const ViewSetup& view);
    VisibilityCell::Box Shelter(const ViewSetup& view) const;
    void DrawShadowCasters(ShadowMap& map, const Mat4& lightViewProjection);
    void Draw(const window::DrawItem& item, bool outline);
    void DrawParticles(const ViewSetup& view);

    struct LitProgram {
        ShaderProgram program;
        LitUniforms u{};
        unsigned boundLights = ~0u;  // the light set its uniforms hold
    };
    bool BuildLit(LitProgram& lit, Build build, std::string& error);
    void UseProgram(bool withSpots);
    LitProgram lit_[kBuildCount];
    LitProgram* current_ = &lit_[kVertexLit];
    QualityPreset preset_ = PresetOf(Quality::Low);
    SurfaceArray surfaces_;
    ShadowMap sunShadow_, spotShadow_;
    MultisampleTarget multisample_;
    ShaderProgram shadowProgram_;
    GLint shadowLightModel_ = -1;
    bool sunShadowOn_ = false, spotShadowOn_ = false;
    Mat4 sunMatrix_{1}, spotMatrix_{1};
    // What casts a shadow this frame, seen or not: the mesh and where it stands.
    struct Caster {
        const GpuMesh* mesh;
        Mat4 model;
    };
    std::vector<Caster> casters_;
    ShaderProgram particleProgram_;
    GLint particleViewProjection_ = -1;
    GLuint particleVao_ = 0, particleVbo_ = 0;
    MeshLibrary meshes_;
    OcclusionBake occlusion_;
    uint64_t bakedScene_ = ~uint64_t(0);  // the scene load the static house was baked for
    ParticleField particles_;
    std::vector<window::DrawItem> opaque_, transparent_;
    // The frame's cells: where the eye is, the screen rectangles of their openings in front of
    // the eye (normalised device x0, y0, x1, y1), and the cell each lies in, if any.
    enum class EyePlace { Inside, Near, Outside };
    struct CellView {
        const SceneObject* owner;
        const VisibilityCell* cell;
        std::vector<Vec4> openings;
        EyePlace eye;
        const CellView* enclosing;  // into cells_, which stays put until the next frame
    };
    std::vector<CellView> cells_;
    CoverageGrid coverage_;
    bool leaveOutHidden_ = true;
    bool softwareRasteriser_ = false;
    int width_ = 0, height_ = 0;
    float fieldOfView_ = 60;  // degrees, vertical, of this frame's camera
    Vec4 boundWindow_{0};     // the scissor box set last, in pixels (x, y, width, height)
    std::vector<float> particleVertices_;
    FrameCounters counters_;
    FrameCounters shown_;  // of the last frame drawn
    LightSet lights_;
    ViewSetup view_;
    Color sky_{0};
    bool hasView_ = false;
    unsigned spotMask_ = 0;  // which of the frame's local lights are spots
    std::vector<std::pair<const SceneObject*, Mat4>> posed_;  // part, world-space adjustment
    bool created_ = false;
};

}  // namespace platform::window
