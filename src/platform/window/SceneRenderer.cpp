#include "platform/window/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/BoxCorners.h"
#include "platform/UserSettings.h"
#include "platform/look/Camera.h"
#include "platform/look/CameraShake.h"
#include "platform/look/OutlineHighlight.h"
#include "platform/look/SceneLook.h"
#include "platform/window/ProceduralPose.h"
#include "platform/window/SceneShaders.h"
#include "platform/window/ShakeMotion.h"

namespace platform::window {

namespace {

using Mat3 = glm::mat3;

template <class T>
T* Exactly(Component* c) {
    return &c->Info() == &T::StaticInfo() ? static_cast<T*>(c) : nullptr;
}

// The outline of a model sits on its root; its parts carry the meshes.
const OutlineHighlight* OutlineOf(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent()) {
        for (auto& c : p->components()) {
            auto* h = Exactly<OutlineHighlight>(c.get());
            if (h && h->enabled()) return h;
        }
    }
    return nullptr;
}

float Luminance(const Vec3& c) {
    return 0.3f * c.x + 0.59f * c.y + 0.11f * c.z;
}

// The sky follows the scene's light: a room darkened to night has a night sky behind its windows.
Color SkyColor(const World& world) {
    Color sky(0.55f, 0.7f, 0.9f, 1);
    if (auto* look = world.FindComponent<SceneLook>()) sky = look->sky;
    float dim = std::clamp(Luminance(Vec3(world.ambientColor)) / 0.35f, 0.06f, 1.0f);
    return Color(Vec3(sky) * dim, 1);
}

// The rectangle that holds nothing, to grow from.
constexpr Vec4 kNoRect{1e30f, 1e30f, -1e30f, -1e30f};

// The world-space box round a mesh's own box placed by `model`.
VisibilityCell::Box BoxInWorld(const Mat4& model, const Vec3& lo, const Vec3& hi) {
    VisibilityCell::Box box{Vec3(1e30f), Vec3(-1e30f)};
    for (int i = 0; i < 8; ++i) {
        Vec3 w(model * Vec4(BoxCorner(lo, hi, i), 1));
        box = {glm::min(box.min, w), glm::max(box.max, w)};
    }
    return box;
}

// Where a box's corners fall on the screen under `toClip`, as a rectangle in normalised device
// coordinates (x0, y0, x1, y1). False when the whole box is behind the eye.
bool ScreenRect(const Mat4& toClip, const Vec3& lo, const Vec3& hi, Vec4& rect) {
    rect = kNoRect;
    int behind = 0;
    for (int i = 0; i < 8; ++i) {
        Vec4 c = toClip * Vec4(BoxCorner(lo, hi, i), 1);
        if (c.w <= 1e-4f) {
            ++behind;
            continue;
        }
        float x = c.x / c.w, y = c.y / c.w;
        rect = Vec4(std::min(rect.x, x), std::min(rect.y, y), std::max(rect.z, x),
                    std::max(rect.w, y));
    }
    if (behind == 8) return false;
    // A box reaching round the eye's plane has no bounded rectangle: it may cover anything.
    if (behind > 0) rect = kWholeScreen;
    return true;
}

bool Overlap(const Vec4& a, const Vec4& b) {
    return a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w;
}

Vec4 Union(const Vec4& a, const Vec4& b) {
    return Vec4(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w));
}

// Whether the ray from `eye` through `p` meets `box`.
bool RayMeets(const Vec3& eye, const Vec3& p, const VisibilityCell::Box& box) {
    float enter = 0, leave = 1e30f;
    for (int axis = 0; axis < 3; ++axis) {
        float d = p[axis] - eye[axis];
        if (std::fabs(d) < 1e-7f) {
            if (eye[axis] < box.min[axis] || eye[axis] > box.max[axis]) return false;
            continue;
        }
        float a = (box.min[axis] - eye[axis]) / d, b = (box.max[axis] - eye[axis]) / d;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

// Whether all of a box lies in a cell or behind it as the eye, outside it, sees them. Behind
// means on the far side of every face of the cell turned towards the eye, within the cone of
// rays from the eye through the cell: that region is convex, so the box's corners tell.
bool HeldBy(const VisibilityCell::Box& cellBox, const Vec3& eye, const Vec3& lo, const Vec3& hi) {
    // Shrunk a little, so a ray grazing the cell's edge counts as passing it by.
    VisibilityCell::Box cell{cellBox.min + Vec3(0.01f), cellBox.max - Vec3(0.01f)};
    for (int i = 0; i < 8; ++i) {
        Vec3 p = BoxCorner(lo, hi, i);
        for (int axis = 0; axis < 3; ++axis) {
            if (eye[axis] < cell.min[axis] && p[axis] < cell.min[axis]) return false;
            if (eye[axis] > cell.max[axis] && p[axis] > cell.max[axis]) return false;
        }
        if (!RayMeets(eye, p, cell)) return false;
    }
    return true;
}

bool IsUnder(const SceneObject& object, const SceneObject* owner) {
    for (const SceneObject* p = &object; p; p = p->parent()) {
        if (p == owner) return true;
    }
    return false;
}

Vec4 Intersection(const Vec4& a, const Vec4& b) {
    return Vec4(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w));
}

bool Empty(const Vec4& r) {
    return r.x > r.z || r.y > r.w;
}

bool BoxesMeet(const VisibilityCell::Box& a, const Vec3& lo, const Vec3& hi) {
    return glm::all(glm::lessThanEqual(a.min, hi)) && glm::all(glm::lessThanEqual(lo, a.max));
}

bool Inside(const VisibilityCell::Box& box, const Vec3& p, float margin) {
    return glm::all(glm::greaterThanEqual(p, box.min - Vec3(margin))) &&
           glm::all(glm::lessThanEqual(p, box.max + Vec3(margin)));
}

// Whether `outer` holds all of the box from `lo` to `hi`, give or take a millimetre.
bool Contains(const VisibilityCell::Box& outer, const Vec3& lo, const Vec3& hi) {
    return Inside(outer, lo, 0.001f) && Inside(outer, hi, 0.001f);
}

constexpr int kParticleFloats = 9;     // position, corner, colour
constexpr float kBackdropRadius = 25;  // metres

}  // namespace

bool SceneRenderer::BuildLit(LitProgram& lit, Build build, std::string& error) {
    static const char* const kDefines[kBuildCount] = {"", "#define WITH_SPOTS 1\n",
                                                      "#define PER_PIXEL 1\n",
                                                      "#define PER_PIXEL 1\n#define SHADOWS 1\n"};
    static const char* const kNames[kBuildCount] = {"lit", "spot-lit", "pixel-lit",
                                                    "pixel-lit-shadowed"};
    std::string head = std::string("#version 330 core\n") + kDefines[build];
    std::string vertex = head + shaders::kLitVertexBody;
    std::string fragment = head + shaders::kLitFragmentBody;
    if (!lit.program.Build(kNames[build], vertex.c_str(), fragment.c_str(), error)) return false;
    GLuint p = lit.program.id();
    auto at = [p](const char* name) { return glGetUniformLocation(p, name); };
    lit.u = {at("uModel"),          at("uViewProjection"),   at("uNormalMatrix"),
             at("uInflate"),        at("uTwoSided"),         at("uColor"),
             at("uUnlit"),          at("uAmbient"),          at("uEye"),
             at("uDirectionalDir"), at("uDirectionalColor"), at("uPointCount"),
             at("uPointPosition"),  at("uPointColor"),       at("uSpotCount"),
             at("uSpotPosition"),   at("uSpotDir"),          at("uSpotColor"),
             at("uSpotCone"),       at("uFogColor"),         at("uFogRange"),
             at("uScale"),          at("uSurface"),          at("uRoughness"),
             at("uExposure"),       at("uSunShadowOn"),      at("uSpotShadowOn"),
             at("uSunMatrix"),      at("uSpotMatrix"),       at("uShelterMin"),
             at("uShelterMax")};
    glUseProgram(p);
    glUniform1i(at("uSurfaces"), 0);
    glUniform1i(at("uSunShadow"), 1);
    glUniform1i(at("uSpotShadow"), 2);
    glUseProgram(0);
    return true;
}

void SceneRenderer::UseProgram(bool withSpots) {
    LitProgram* wanted = preset_.perPixel ? &lit_[preset_.shadows ? kPixelLitShadows : kPixelLit]
                         : withSpots      ? &lit_[kVertexLitSpots]
                                          : &lit_[kVertexLit];
    if (wanted == current_) return;
    current_ = wanted;
    glUseProgram(current_->program.id());
}

bool SceneRenderer::Create(std::string& error) {
    if (created_) return true;
    for (int b = 0; b < kBuildCount; ++b) {
        if (!BuildLit(lit_[b], static_cast<Build>(b), error)) return false;
    }
    if (!shadowProgram_.Build("shadow", shaders::kShadowVertex, shaders::kShadowFragment, error))
        return false;
    shadowLightModel_ = shadowProgram_.Uniform("uLightModel");
    if (!particleProgram_.Build("particle", shaders::kParticleVertex, shaders::kParticleFragment,
                                error))
        return false;
    particleViewProjection_ = particleProgram_.Uniform("uViewProjection");
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    PackedFloatAttributes({3, 2, 4});  // position, corner, colour: kParticleFloats
    glBindVertexArray(0);
    meshes_.Create();
    created_ = true;
    return true;
}

void SceneRenderer::Release() {
    if (!created_) return;
    for (LitProgram& lit : lit_) lit.program.Release();
    shadowProgram_.Release();
    particleProgram_.Release();
    surfaces_.Release();
    sunShadow_.Release();
    spotShadow_.Release();
    multisample_.Release();
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteBuffers(1, &particleVbo_);
    particleVao_ = particleVbo_ = 0;
    meshes_.Release();
    created_ = false;
}

void SceneRenderer::Abandon() {
    for (LitProgram& lit : lit_) lit.program.Abandon();
    shadowProgram_.Abandon();
    particleProgram_.Abandon();
    surfaces_.Abandon();
    sunShadow_.Abandon();
    spotShadow_.Abandon();
    multisample_.Abandon();
    particleVao_ = particleVbo_ = 0;
    meshes_.Abandon();
    created_ = false;
}

// The parts an animator moves: the hands as a whole, or a figure's main meshes, each moved in
// the animator's own space so that a figure leans and falls as one body.
void SceneRenderer::PoseAnimatedParts(const World& world) {
    posed_.clear();
    for (const Animator* a : world.FindComponents<Animator>()) {
        if (!a->isActiveAndEnabled()) continue;
        const SceneObject& o = a->object();
        Motion motion = MotionOf(*a);
        Mat4 offset = PoseOffset(motion, a->clipTime(), world.time().time);
        Mat4 placed = o.localToWorld();
        Mat4 adjust = placed * offset * glm::inverse(placed);
        if (o.name() == "Hands") {
            posed_.emplace_back(&o, adjust);
            continue;
        }
        for (const SceneObject* child : o.children()) {
            if (child->name().rfind("MainMesh", 0) == 0) posed_.emplace_back(child, adjust);
        }
    }
}

const Mat4* SceneRenderer::PoseOf(const SceneObject& object) const {
    if (posed_.empty()) return nullptr;
    for (const SceneObject* p = &object; p; p = p->parent()) {
        for (auto& [part, adjust] : posed_) {
            if (part == p) return &adjust;
        }
    }
    return nullptr;
}

void SceneRenderer::FindCells(const World& world, const ViewSetup& view) {
    cells_.clear();
    for (const VisibilityCell* cell : world.FindComponents<VisibilityCell>()) {
        if (!cell->isActiveAndEnabled()) continue;
        // Near enough a wall for the near plane to cut into it, the eye is on neither side:
        // the view sees past that wall.
        float margin = view.nearReach + 0.05f;
        CellView seen{&cell->object(), cell, {}, EyePlace::Outside, nullptr};
        if (Inside(cell->bounds, view.eye, -margin))
            seen.eye = EyePlace::Inside;
        else if (Inside(cell->bounds, view.eye, margin))
            seen.eye = EyePlace::Near;
        for (const auto* gaps : {&cell->openings, &cell->panes}) {
            if (gaps == &cell->panes && !preset_.throughGlass) continue;
            for (const VisibilityCell::Box& o : *gaps) {
                Vec4 rect;
                if (ScreenRect(view.viewProjection, o.min, o.max, rect))
                    seen.openings.push_back(rect);
            }
        }
        cells_.push_back(std::move(seen));
    }
    for (CellView& c : cells_) {
        for (const CellView& around : cells_) {
            if (&around != &c &&
                Contains(around.cell->bounds, c.cell->bounds.min, c.cell->bounds.max))
                c.enclosing = &around;
        }
    }
}

namespace {

// The part of `rect` that any of a cell's openings shows, as one rectangle round all of them;
// empty when none does.
Vec4 ThroughOpenings(const std::vector<Vec4>& openings, const Vec4& rect) {
    Vec4 shown = kNoRect;
    for (const Vec4& o : openings) {
        if (Overlap(rect, o)) shown = Union(shown, o);
    }
    return Intersection(shown, rect);
}

}  // namespace

// A closed cell is seen into, or out of, only through its openings. So a mesh inside a cell
// the eye is outside of, or outside a cell the eye is in, shows at most where its screen
// rectangle meets theirs: `window` narrows to that, and false means nowhere.
//
// Cells that fill a cell around them, as rooms fill a house, share their walls, floors and
// ceilings: such a surface faces only the rooms whose boxes it touches. From a room it does
// not touch, it shows only through the openings of those it does.
bool SceneRenderer::ScreenWindow(const SceneObject& object, const Mat4& model, const GpuMesh& mesh,
                                 const VisibilityCell::Box& world, const ViewSetup& view,
                                 Vec4& window) const {
    window = kWholeScreen;
    if (cells_.empty()) return true;
    const Vec3& lo = mesh.boxMin;
    const Vec3& hi = mesh.boxMax;
    const Vec3& worldLo = world.min;
    const Vec3& worldHi = world.max;
    Vec4 rect;
    if (!ScreenRect(view.viewProjection * model, lo, hi, rect)) return false;
    auto narrow = [&](const Vec4& shown) {
        window = Intersection(window, shown);
        return !Empty(window);
    };
    auto touches = [&](const VisibilityCell::Box& box) {
        return BoxesMeet(box, worldLo - Vec3(0.001f), worldHi + Vec3(0.001f));
    };
    for (const CellView& cell : cells_) {
        if (cell.eye == EyePlace::Inside && !touches(cell.cell->bounds) &&
            !narrow(ThroughOpenings(cell.openings, rect)))
            return false;
    }
    auto held = [&](const CellView& cell) {
        const VisibilityCell::Box& box = cell.cell->bounds;
        return cell.eye == EyePlace::Outside &&
               (Contains(box, worldLo, worldHi) || HeldBy(box, view.eye, worldLo, worldHi));
    };
    Vec4 shared = kNoRect;
    bool faced = false, seenDirectly = false;
    for (const CellView& cell : cells_) {
        if (!IsUnder(object, cell.owner)) continue;
        const VisibilityCell::Box& box = cell.cell->bounds;
        if (held(cell) && !narrow(ThroughOpenings(cell.openings, rect))) return false;
        if (!cell.enclosing || !touches(box)) continue;
        // Shut in by the cell round it, the surface does not face the open air.
        const VisibilityCell::Box& around = cell.enclosing->cell->bounds;
        bool enclosed = Contains(around, worldLo, worldHi) || held(*cell.enclosing);
        if (cell.eye != EyePlace::Outside || !enclosed) {
            seenDirectly = true;
            continue;
        }
        faced = true;
        shared = Union(shared, ThroughOpenings(cell.openings, rect));
    }
    if (faced && !seenDirectly) return narrow(shared);
    return true;
}

bool SceneRenderer::InAPane(const VisibilityCell::Box& box) const {
    for (const CellView& c : cells_) {
        for (const VisibilityCell::Box& pane : c.cell->panes) {
            if (Contains(pane, box.min, box.max)) return true;
        }
    }
    return false;
}

void SceneRenderer::Collect(const World& world, const ViewSetup& view, const LightSet& lights) {
    opaque_.clear();
    transparent_.clear();
    casters_.clear();
    PoseAnimatedParts(world);
    FindCells(world, view);
    Frustum frustum(view.viewProjection);
    float pixelsPerRadian =
        static_cast<float>(height_) /
        (2 * std::tan(glm::radians(std::clamp(fieldOfView_, 1.0f, 179.0f)) / 2));
    for (auto& object : world.objects()) {
        if (!object->activeInHierarchy()) continue;
        for (auto& c : object->components()) {
            auto* r = Exactly<MeshRenderer>(c.get());
            if (!r || !r->enabled()) continue;
            const GpuMesh* mesh = meshes_.For(*r, MeshLibrary::Detail::Normal, preset_.occlusion);
            if (!mesh) continue;
            window::DrawItem item;
            item.renderer = r;
            item.model = object->localToWorld();
            if (const Mat4* adjust = PoseOf(*object)) item.model = *adjust * item.model;
            if (preset_.shadows && r->castShadows && !r->emissive && r->color.w >= 0.999f &&
                !mesh->doubleSided) {
                // The plain shape casts: the outline of the baked one in a fraction of its
                // triangles, and without seams between the pieces of a face to let the sun in.
                casters_.push_back(
                    {meshes_.For(*r, MeshLibrary::Detail::Normal, false), item.model});
            }
            WorldSphere s = BoundsInWorld(item.model, mesh->boundsCenter, mesh->boundsRadius);
            VisibilityCell::Box box = BoxInWorld(item.model, mesh->boxMin, mesh->boxMax);
            if (!frustum.Sees(s.centre, s.radius) ||
                !ScreenWindow(*object, item.model, *mesh, box, view, item.window)) {
                ++counters_.culled;
                continue;
            }
            // By the nearest point of the box: a long wall beside the eye is in front of what
            // stands at the far end of it, wherever its centre is.
            item.nearness = glm::length(glm::clamp(view.eye, box.min, box.max) - view.eye);
            // Ground and backdrops are mostly hidden behind what stands on them: drawn last
            // among the opaque, the depth test spares most of their pixels.
            if (s.radius > kBackdropRadius) item.nearness += view.farClip;
            item.lightMask = LightsReaching(lights, s.centre, s.radius);
            item.mesh = mesh;
            if (r->primitive == Primitive::Sphere || r->primitive == Primitive::Capsule ||
                r->primitive == Primitive::Cylinder) {
                // Pixels across the view that the shape's bounds cover.
                float distance = std::max(glm::length(s.centre - view.eye), 0.05f);
                float pixels = s.radius / distance * pixelsPerRadian;
                auto detail = pixels < 24                        ? MeshLibrary::Detail::Coarse
                              : pixels > 260 && preset_.perPixel ? MeshLibrary::Detail::Fine
                                                                 : MeshLibrary::Detail::Normal;
                item.mesh = meshes_.For(*r, detail);
            }
            item.solid = r->primitive == Primitive::Cube && !mesh->doubleSided &&
                         !(preset_.occlusion && r->baked);
            item.color = r->color;
            // Where the rooms are not drawn through the glass, the pane is drawn solid, as
            // glass seen from afar: nothing shows, or is drawn, behind it.
            if (item.color.w < 0.999f && !preset_.throughGlass && InAPane(box)) item.color.w = 1;
            item.emissive = r->emissive;
            item.mirrored = glm::determinant(Mat3(item.model)) < 0;
            if (const OutlineHighlight* h = OutlineOf(*object)) {
                item.outlined = true;
                item.outlineColor = h->color;
                item.outlineWidth = std::max(h->width, 0.005f);
            }
            (item.color.w < 0.999f ? transparent_ : opaque_).push_back(item);
        }
    }
    // Opaque near to far: the depth test then drops hidden pixels before they are shaded, which
    // is most of a software rasteriser's frame. Transparent far to near, so what is behind a
    // glass shows through it.
    std::sort(opaque_.begin(), opaque_.end(),
              [](auto& a, auto& b) { return a.nearness < b.nearness; });
    std::sort(transparent_.begin(), transparent_.end(),
              [](auto& a, auto& b) { return a.nearness > b.nearness; });
    LeaveOutHidden(view);
}

// Near to far, each solid box drawn covers what stands behind it, and what lies wholly behind
// the cover is left out. An outlined mesh stays: its outline may show round what hides it.
void SceneRenderer::LeaveOutHidden(const ViewSetup& view) {
    if (!leaveOutHidden_) return;
    coverage_.Reset(width_, height_);
    // True when the mesh is hidden; otherwise, when `covers` and it is a solid box, it covers
    // what is drawn after it.
    auto leftOut = [&](const DrawItem& item, bool covers) {
        Mat4 toClip = view.viewProjection * item.model;
        Vec3 eye(glm::inverse(item.model) * Vec4(view.eye, 1));
        const Vec3 &lo = item.mesh->boxMin, &hi = item.mesh->boxMax;
        if (!item.outlined && coverage_.Hides(toClip, lo, hi, eye)) {
            ++counters_.culled;
            return true;
        }
        if (covers && item.solid) coverage_.AddSolidBox(toClip, lo, hi, eye, item.window);
        return false;
    };
    // In order: a box covers only for those drawn after it.
    size_t kept = 0;
    for (const DrawItem& item : opaque_) {
        if (!leftOut(item, true)) opaque_[kept++] = item;
    }
    opaque_.resize(kept);
    std::erase_if(transparent_, [&](const DrawItem& item) { return leftOut(item, false); });
}

namespace {

// Colours are chosen as they look on screen; light adds up in linear light.
Vec3 Linear(const Vec3& c) {
    return glm::pow(glm::max(c, Vec3(0)), Vec3(2.2f));
}

}  // namespace

void SceneRenderer::SetFrameUniforms(const ViewSetup& view, const LightSet& lights,
                                     const Color& fog) {
    bool linear = preset_.perPixel;
    VisibilityCell::Box shelter = Shelter(view);
    auto shade = [linear](const Vec3& c) { return linear ? Linear(c) : c; };
    for (LitProgram& lit : lit_) {
        const LitUniforms& u = lit.u;
        glUseProgram(lit.program.id());
        glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
        glUniform3fv(u.ambient, 1, glm::value_ptr(shade(lights.ambient)));
        glUniform3fv(u.eye, 1, glm::value_ptr(view.eye));
        for (size_t i = 0; i < kMaxDirectional; ++i) {
            DirectionalLight d = i < lights.directional.size()
                                     ? lights.directional[i]
                                     : DirectionalLight{Vec3(0, -1, 0), Vec3(0)};
            GLint at = static_cast<GLint>(i);
            glUniform3fv(u.directionalDir + at, 1, glm::value_ptr(d.direction));
            glUniform3fv(u.directionalColor + at, 1, glm::value_ptr(shade(d.color)));
        }
        lit.boundLights = ~0u;
        glUniform3fv(u.fogColor, 1, glm::value_ptr(shade(Vec3(fog))));
        glUniform2f(u.fogRange, view.farClip * 0.35f, view.farClip);
        glUniform1f(u.exposure, 1.4f);
        glUniform1i(u.sunShadowOn, sunShadowOn_ ? 1 : 0);
        glUniform1i(u.spotShadowOn, spotShadowOn_ ? 1 : 0);
        glUniformMatrix4fv(u.sunMatrix, 1, GL_FALSE, glm::value_ptr(sunMatrix_));
        glUniformMatrix4fv(u.spotMatrix, 1, GL_FALSE, glm::value_ptr(spotMatrix_));
        glUniform3fv(u.shelterMin, 1, glm::value_ptr(shelter.min));
        glUniform3fv(u.shelterMax, 1, glm::value_ptr(shelter.max));
    }
    current_ = &lit_[kVertexLit];
    glUseProgram(current_->program.id());
}

// Uploads the lights of one mesh, skipped when the mesh before it had the same ones.
void SceneRenderer::UseLights(unsigned mask) {
    if (mask == current_->boundLights) return;
    current_->boundLights = mask;
    const LitUniforms& u = current_->u;
    Vec4 pointPosition[kMaxPointsPerObject], spotPosition[kMaxSpotsPerObject];
    Vec3 pointColor[kMaxPointsPerObject], spotColor[kMaxSpotsPerObject],
        spotDir[kMaxSpotsPerObject];
    Vec2 spotCone[kMaxSpotsPerObject];
    GLint points = 0, spots = 0;
    for (size_t i = 0; i < lights_.local.size(); ++i) {
        if (!(mask & (1u << i))) continue;
        const LocalLight& l = lights_.local[i];
        if (l.isSpot()) {
            spotPosition[spots] = Vec4(l.position, l.range);
            spotDir[spots] = l.direction;
            spotColor[spots] = preset_.perPixel ? Linear(l.color) : l.color;
            spotCone[spots] = Vec2(l.cosOuter, l.cosInner);
            ++spots;
        } else {
            pointPosition[points] = Vec4(l.position, l.range);
            pointColor[points] = preset_.perPixel ? Linear(l.color) : l.color;
            ++points;
        }
    }
    glUniform1i(u.pointCount, points);
    glUniform1i(u.spotCount, spots);
    if (points > 0) {
        glUniform4fv(u.pointPosition, points, glm::value_ptr(pointPosition[0]));
        glUniform3fv(u.pointColor, points, glm::value_ptr(pointColor[0]));
    }
    if (spots > 0) {
        glUniform4fv(u.spotPosition, spots, glm::value_ptr(spotPosition[0]));
        glUniform3fv(u.spotDir, spots, glm::value_ptr(spotDir[0]));
        glUniform3fv(u.spotColor, spots, glm::value_ptr(spotColor[0]));
        glUniform2fv(u.spotCone, spots, glm::value_ptr(spotCone[0]));
    }
}

// Limits drawing to a mesh's window on the screen: the rasteriser then never visits the pixels
// round a doorway that the walls would hide again.
void SceneRenderer::UseWindow(const Vec4& window) {
    auto pixel = [](float ndc, int size, float round) {
        return std::clamp(round + (ndc + 1) * 0.5f * static_cast<float>(size), 0.0f,
                          static_cast<float>(size));
    };
    float x0 = std::floor(pixel(window.x, width_, -1)),
          y0 = std::floor(pixel(window.y, height_, -1));
    float x1 = std::ceil(pixel(window.z, width_, 1)), y1 = std::ceil(pixel(window.w, height_, 1));
    Vec4 box(x0, y0, x1 - x0, y1 - y0);
    if (box == boundWindow_) return;
    boundWindow_ = box;
    glScissor(static_cast<GLint>(box.x), static_cast<GLint>(box.y), static_cast<GLsizei>(box.z),
              static_cast<GLsizei>(box.w));
}

void SceneRenderer::Draw(const window::DrawItem& item, bool outline) {
    const GpuMesh* mesh = item.mesh;
    if (!mesh) return;
    UseWindow(item.window);
    bool spots = !outline && !item.emissive && (item.lightMask & spotMask_) != 0;
    UseProgram(spots);
    const LitUniforms& u = current_->u;
    Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(item.model)));
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    const Material& material = item.renderer->material;
    Vec3 size(glm::length(Vec3(item.model[0])), glm::length(Vec3(item.model[1])),
              glm::length(Vec3(item.model[2])));
    glUniform3fv(u.scale, 1, glm::value_ptr(size));
    glUniform2f(u.surface, outline ? 0.0f : static_cast<float>(material.surface),
                std::max(material.repeat, 0.01f));
    glUniform1f(u.roughness, std::clamp(material.roughness, 0.0f, 1.0f));
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    if (outline) {
        // The inflated shell's back faces peek out around the model as its outline.
        glUniform1f(u.inflate, item.outlineWidth);
        glUniform4fv(u.color, 1, glm::value_ptr(item.outlineColor));
        glUniform1i(u.unlit, 1);
        glCullFace(GL_FRONT);
    } else {
        glUniform1f(u.inflate, 0);
        glUniform4fv(u.color, 1, glm::value_ptr(item.color));
        glUniform1i(u.unlit, item.emissive ? 1 : 0);
        if (!item.emissive) UseLights(item.lightMask);
        glCullFace(GL_BACK);
    }
    bool flat = mesh->doubleSided;
    glUniform1i(u.twoSided, flat ? 1 : 0);
    if (flat) {
        glDisable(GL_CULL_FACE);
        // Decals lie on the floor: pull them forward so they do not flicker against it.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -2.0f);
    }
    glBindVertexArray(mesh->vao);
    glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    if (flat) {
        glEnable(GL_CULL_FACE);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    ++counters_.drawCalls;
    counters_.triangles += mesh->indexCount / 3;
}

void SceneRenderer::DrawParticles(const ViewSetup& view) {
    particleVertices_.clear();
    Mat4 inverseView = glm::inverse(view.view);
    Vec3 right(inverseView[0]), up(inverseView[1]);
    for (auto& [key, e] : particles_.emitters()) {
        const ParticleSystem* s = e.system.get();
        if (!s) continue;
        for (const Particle& p : e.particles) {
            float fade = 1.0f - p.age / p.lifetime;
            Color c(Vec3(s->color), s->color.w * fade);
            const Vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
            for (const Vec2& k : corners) {
                Vec3 at = p.position + (right * k.x + up * k.y) * (s->size * 0.5f);
                particleVertices_.insert(particleVertices_.end(),
                                         {at.x, at.y, at.z, k.x, k.y, c.x, c.y, c.z, c.w});
            }
        }
    }
    if (particleVertices_.empty()) return;
    UseWindow(kWholeScreen);
    glUseProgram(particleProgram_.id());
    glUniformMatrix4fv(particleViewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(float)),
                 particleVertices_.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    GLsizei count = static_cast<GLsizei>(particleVertices_.size() / kParticleFloats);
    glDrawArrays(GL_TRIANGLES, 0, count);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    ++counters_.drawCalls;
    counters_.triangles += count / 3;
}

namespace {

constexpr int kSunShadowSize = 2048;    // texels a side
constexpr int kSpotShadowSize = 1024;   // texels a side
constexpr float kSunShadowReach = 18;   // metres from the middle of the map to its edge
constexpr float kSunShadowDepth = 120;  // metres of the box the map covers along the light

// The sun's view of a box round what the eye sees near it, moved in whole texels so the edges
// of shadows stand still as the player turns.
Mat4 SunView(const Vec3& direction, const ViewSetup& view) {
    Vec3 d = glm::normalize(direction);
    Vec3 up = std::abs(d.y) > 0.95f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    Vec3 centre = view.eye + view.forward * (kSunShadowReach * 0.5f);
    Mat4 look = glm::lookAt(Vec3(0), d, up);
    Vec3 c(look * Vec4(centre, 1));
    float texel = 2 * kSunShadowReach / kSunShadowSize;
    c = glm::floor(c / texel) * texel;
    Mat4 ortho = glm::ortho(c.x - kSunShadowReach, c.x + kSunShadowReach, c.y - kSunShadowReach,
                            c.y + kSunShadowReach, -c.z - kSunShadowDepth * 0.5f,
                            -c.z + kSunShadowDepth * 0.5f);
    return ortho * look;
}

Mat4 SpotView(const LocalLight& spot) {
    Vec3 d = glm::normalize(spot.direction);
    Vec3 up = std::abs(d.y) > 0.95f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    float cone = 2 * std::acos(std::clamp(spot.cosOuter, -1.0f, 1.0f)) + glm::radians(6.0f);
    Mat4 projection = glm::perspective(std::min(cone, glm::radians(170.0f)), 1.0f, 0.05f,
                                       std::max(spot.range, 0.1f));
    return projection * glm::lookAt(spot.position, spot.position + d, up);
}

}  // namespace

void SceneRenderer::DrawShadowCasters(ShadowMap& map, const Mat4& lightViewProjection) {
    map.Begin();
    Frustum frustum(lightViewProjection);
    for (const Caster& c : casters_) {
        WorldSphere s = BoundsInWorld(c.model, c.mesh->boundsCenter, c.mesh->boundsRadius);
        if (!frustum.Sees(s.centre, s.radius)) continue;
        Mat4 m = lightViewProjection * c.model;
        glUniformMatrix4fv(shadowLightModel_, 1, GL_FALSE, glm::value_ptr(m));
        glBindVertexArray(c.mesh->vao);
        glDrawElements(GL_TRIANGLES, c.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        ++counters_.drawCalls;
    }
}

// The closed cell nearest the eye that no other holds, such as a house: the sun reaches into it
// only through its openings. Only the shadow map sees those, so without one, and beyond its
// edge, no sunlight reaches in at all. Empty when there is no such cell.
VisibilityCell::Box SceneRenderer::Shelter(const ViewSetup& view) const {
    VisibilityCell::Box nearest{Vec3(1e30f), Vec3(-1e30f)};
    float best = 1e30f;
    for (const CellView& c : cells_) {
        if (c.enclosing) continue;
        const VisibilityCell::Box& box = c.cell->bounds;
        float distance = glm::length(glm::clamp(view.eye, box.min, box.max) - view.eye);
        if (distance < best) {
            best = distance;
            nearest = box;
        }
    }
    return nearest;
}

// The sun's and the torch's depth, drawn before the view. Room lights cast none: there are many
// of them, and their rooms are lit from every side anyway.
void SceneRenderer::DrawShadows(const ViewSetup& view) {
    sunShadowOn_ = spotShadowOn_ = false;
    if (!preset_.shadows) return;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glUseProgram(shadowProgram_.id());
    if (!lights_.directional.empty() && Luminance(lights_.directional[0].color) > 0.02f) {
        sunShadow_.Make(kSunShadowSize);
        sunMatrix_ = SunView(lights_.directional[0].direction, view);
        DrawShadowCasters(sunShadow_, sunMatrix_);
        sunShadowOn_ = true;
    }
    for (const LocalLight& l : lights_.local) {
        if (!l.isSpot()) continue;
        spotShadow_.Make(kSpotShadowSize);
        spotMatrix_ = SpotView(l);
        DrawShadowCasters(spotShadow_, spotMatrix_);
        spotShadowOn_ = true;
        break;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, sunShadow_.texture());
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, spotShadow_.texture());
    glActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::Render(World& world, int width, int height, float deltaTime, Quality quality) {
    FrameSignature ignored;
    Prepare(world, width, height, deltaTime, quality, ignored);
    DrawPrepared(world);
}

void SceneRenderer::Prepare(World& world, int width, int height, float deltaTime, Quality quality,
                            FrameSignature& signature) {
    shown_ = counters_;
    counters_ = {};
    preset_ = PresetOf(quality);
    // The software rasteriser can hang for good resolving a multisampled frame of the garden at
    // high (a walk up the path from level 1's gate is enough); it draws high without it.
    if (softwareRasteriser_) preset_.samples = 0;
    sky_ = SkyColor(world);
    width_ = width;
    height_ = height;
    particles_.Step(world, deltaTime);
    Camera* camera = Camera::Live(world);
    hasView_ = camera && width > 0 && height > 0;
    signature.Add(quality);
    signature.Add(width);
    signature.Add(height);
    signature.Add(sky_);
    if (!hasView_) return;
    if (preset_.occlusion && world.scenesLoaded() != bakedScene_) {
        bakedScene_ = world.scenesLoaded();
        occlusion_.Apply(world);
    }
    Vec3 shake = ViewShake(world, camera->GetComponent<CameraShake>(), deltaTime);
    fieldOfView_ = camera->fieldOfView;
    view_ = MakeView(camera->object(), camera->fieldOfView, camera->nearClip, camera->farClip,
                     static_cast<float>(width) / static_cast<float>(height), shake);
    lights_ = GatherLights(world, view_.eye);
    // The brightness setting lifts the light that fills every corner, which is what a dark
    // level lacks; lamps and the torch stay as they are.
    lights_.ambient *= ReadSettingScale(world.prefs(), setting::kBrightness);
    spotMask_ = 0;
    for (size_t i = 0; i < lights_.local.size(); ++i) {
        if (lights_.local[i].isSpot()) spotMask_ |= 1u << i;
    }
    Collect(world, view_, lights_);
    signature.Add(view_.viewProjection);
    signature.Add(lights_.ambient);
    for (const DirectionalLight& d : lights_.directional) signature.Add(d);
    for (const LocalLight& l : lights_.local) signature.Add(l);
    for (const auto* list : {&opaque_, &transparent_}) {
        for (const DrawItem& item : *list) {
            signature.Add(item.renderer);
            signature.Add(item.model);
            signature.Add(item.color);
            signature.Add(item.outlined);
            signature.Add(item.outlineColor);
        }
    }
    for (auto& [key, e] : particles_.emitters()) {
        for (const Particle& p : e.particles) signature.Add(p.position);
    }
}

void SceneRenderer::DrawPrepared(World& world) {
    int width = width_, height = height_;
    const Color& sky = sky_;
    if (!hasView_) {
        glViewport(0, 0, width, height);
        glClearColor(sky.x, sky.y, sky.z, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const ViewSetup& view = view_;
    if (preset_.patternSize > 0) surfaces_.Make(preset_.patternSize);
    // Read by every mesh that has no occlusion of its own.
    glVertexAttrib1f(kOcclusionAttribute, 1.0f);
    DrawShadows(view);

    bool multisampled = preset_.samples > 0 && multisample_.Make(width, height, preset_.samples);
    if (multisampled) multisample_.Bind();
    glViewport(0, 0, width, height);
    glClearColor(sky.x, sky.y, sky.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    boundWindow_ = Vec4(-1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, surfaces_.texture());
    SetFrameUniforms(view, lights_, sky);
    for (auto& item : opaque_) Draw(item, false);
    for (auto& item : opaque_) {
        if (item.outlined) Draw(item, true);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (auto& item : transparent_) Draw(item, false);
    glDepthMask(GL_TRUE);
    for (auto& item : transparent_) {
        if (item.outlined) Draw(item, true);
    }
    DrawParticles(view);
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    if (multisampled) multisample_.Resolve();
    if (world.time().frameCount % 600 == 0) meshes_.Trim();
}

}  // namespace platform::window
