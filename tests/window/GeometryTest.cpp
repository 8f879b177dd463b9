/*
 * Checks the numbers that drawing starts from: mesh vertices and indices, the view projection, the
 * culling frustum and the gathered lights. The mesh tests call the builders directly and read the
 * flat vertex array back through PositionOf. The view tests start from a scene holding one camera
 * at its default pose, then turn it or add lights before asking for a view or a light set. Where
 * lights are added, the world steps one frame before they are gathered.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "platform/window/MeshData.h"
#include "platform/window/SceneView.h"

using namespace platform;
using namespace platform::window;

namespace {

// Vertex i starts at float i * 6: three floats of position, then three of normal, which is why a
// later test reads vertices[4] as the first normal's y. The index is not checked, so i must be
// below vertexCount().
Vec3 PositionOf(const MeshData& m, uint32_t i) {
    return Vec3(m.vertices[i * 6], m.vertices[i * 6 + 1], m.vertices[i * 6 + 2]);
}

// The box starts inside out, so the first vertex replaces both corners. A mesh without vertices
// would come out as about -2e9 on each axis.
Vec3 Extent(const MeshData& m) {
    Vec3 lo(1e9f), hi(-1e9f);
    for (uint32_t i = 0; i < m.vertexCount(); ++i) {
        lo = glm::min(lo, PositionOf(m, i));
        hi = glm::max(hi, PositionOf(m, i));
    }
    return hi - lo;
}

}  // namespace

TEST(PrimitiveMeshes, have_the_documented_unit_sizes_and_bounds_that_hold_every_vertex) {
    struct Case {
        Primitive primitive;
        Vec3 size;
    };
    // The capsule is twice as tall as it is wide. The plane lies flat in y while the quad stands
    // upright, flat in z.
    const Case cases[] = {{Primitive::Cube, {1, 1, 1}},    {Primitive::Sphere, {1, 1, 1}},
                          {Primitive::Capsule, {1, 2, 1}}, {Primitive::Cylinder, {1, 1, 1}},
                          {Primitive::Plane, {1, 0, 1}},   {Primitive::Quad, {1, 1, 0}}};
    for (const Case& c : cases) {
        MeshData m = BuildPrimitive(c.primitive);
        SCOPED_TRACE(static_cast<int>(c.primitive));
        ASSERT_GT(m.triangleCount(), 0u);
        Vec3 e = Extent(m);
        EXPECT_NEAR(e.x, c.size.x, 0.01f);
        EXPECT_NEAR(e.y, c.size.y, 0.01f);
        EXPECT_NEAR(e.z, c.size.z, 0.01f);
        // The bounding sphere may be larger than needed but must not cut off a vertex, or culling
        // could drop a shape still partly in view. The 1e-4 allows for rounding.
        for (uint32_t i = 0; i < m.vertexCount(); ++i) {
            EXPECT_LE(glm::length(PositionOf(m, i) - m.boundsCenter), m.boundsRadius + 1e-4f);
        }
    }
}

TEST(PrimitiveMeshes, closed_shapes_wind_every_triangle_outwards) {
    // Back-face culling and the outline shell both rely on a consistent outward winding.
    for (Primitive p :
         {Primitive::Cube, Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder}) {
        MeshData m = BuildPrimitive(p);
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            Vec3 a = PositionOf(m, m.indices[t]), b = PositionOf(m, m.indices[t + 1]),
                 c = PositionOf(m, m.indices[t + 2]);
            // The normal is compared with the direction from the origin to the triangle's middle.
            // That works because these shapes are convex and hold the origin: on the cube's top
            // the middle has y 0.5, so an upward normal gives a positive product.
            Vec3 n = glm::cross(b - a, c - a);
            if (glm::length(n) < 1e-7f) continue;  // the poles of a sphere hold slivers
            EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f), 0)
                << "primitive " << static_cast<int>(p) << " triangle " << t / 3;
        }
    }
}

TEST(BuiltMeshes, drop_triangles_with_indices_past_the_vertices_and_get_normals_from_faces) {
    Mesh mesh;
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // The second triangle names vertex 7 of three and must be dropped whole. The first has edges
    // (0,0,1) and (1,0,0), whose cross product is (0,1,0).
    mesh.indices = {0, 2, 1, 0, 1, 7};
    MeshData m = FromMesh(mesh);
    ASSERT_EQ(m.triangleCount(), 1u);
    // Counter-clockwise seen from above: the normal points up.
    EXPECT_NEAR(m.vertices[4], 1.0f, 1e-5f);
    // Halfway between the least and greatest x, 0 and 1. An average of the three corners would
    // give a third instead.
    EXPECT_NEAR(m.boundsCenter.x, 0.5f, 1e-5f);
}

struct ViewFixture : SceneFixture {
    SceneObject* camera = nullptr;
    void SetUp() override {
        Build([&](World& w) {
            camera = &w.CreateObject("Camera");
            camera->AddComponent<Camera>();
        });
    }
};

TEST_F(ViewFixture, the_camera_looks_along_its_forward_axis_with_right_on_the_right) {
    ViewSetup v = MakeView(*camera, 60, 0.1f, 100, 16.0f / 9, Vec3(0));
    Vec4 ahead = v.viewProjection * Vec4(0, 0, 5, 1);
    Vec4 right = v.viewProjection * Vec4(1, 0, 5, 1);
    Vec4 up = v.viewProjection * Vec4(0, 1, 5, 1);
    // Checked before the divisions, since a point behind the camera has a negative w, which would
    // flip the signs compared below.
    ASSERT_GT(ahead.w, 0);
    EXPECT_NEAR(ahead.x / ahead.w, 0, 1e-5f);
    EXPECT_GT(right.x / right.w, 0);
    EXPECT_GT(up.y / up.w, 0);
}

TEST_F(ViewFixture, culling_keeps_what_is_in_front_and_drops_what_is_behind_or_aside) {
    camera->SetRotation(Euler(0, 90, 0));  // looking along +x
    ViewSetup v = MakeView(*camera, 60, 0.1f, 50, 16.0f / 9, Vec3(0));
    Frustum f(v.viewProjection);
    struct Case {
        Vec3 centre;
        float radius;
        bool seen;
    };
    // The sphere 30 aside at depth 10 is out of view with radius 0.5 but reaches in with radius
    // 30. The one at 80 lies past the far plane at 50. The last has its centre before the near
    // plane at 0.1 but extends to 0.15, so it must be kept.
    const Case cases[] = {{{10, 0, 0}, 0.5f, true},   {{-10, 0, 0}, 0.5f, false},
                          {{10, 0, 30}, 0.5f, false}, {{10, 0, 30}, 30, true},
                          {{80, 0, 0}, 1, false},     {{0.05f, 0, 0}, 0.1f, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(f.Sees(c.centre, c.radius), c.seen)
            << c.centre.x << "," << c.centre.z << " r " << c.radius;
    }
}

TEST_F(ViewFixture, lights_come_nearest_first_and_only_a_few_switched_on_ones) {
    std::vector<Light*> lights;
    for (int i = 0; i < 12; ++i) {
        SceneObject& o = world.CreateObject("Lamp" + std::to_string(i));
        o.SetPosition(Vec3(0, 0, 30 - 2 * i));  // later lamps stand nearer
        auto& l = o.AddComponent<Light>();
        // Too short to reach the origin from any lamp, so the result shows that lamps are picked
        // by distance and not by whether their light arrives.
        l.range = 1;
        l.intensity = 2;
        lights.push_back(&l);
    }
    // Lamp 11, at z 8, is the nearest of all. With it off, lamp 10 at z 10 must lead the list.
    lights[11]->SetEnabled(false);
    SceneObject& sun = world.CreateObject("Sun");
    auto& s = sun.AddComponent<Light>();
    s.kind = LightKind::Directional;
    s.color = Color(1, 0.5f, 0.25f, 1);
    s.intensity = 2;
    Frames(1);
    LightSet set = GatherLights(world, Vec3(0));
    ASSERT_EQ(set.local.size(), kMaxLocal);
    EXPECT_FLOAT_EQ(set.local[0].position.z, 30 - 2 * 10);  // the nearest switched-on lamp
    // The lamps stand on the positive z axis, so z is also their distance from the origin.
    for (size_t i = 1; i < set.local.size(); ++i)
        EXPECT_GT(set.local[i].position.z, set.local[i - 1].position.z);
    // The sun has its own list and takes no place among the local lights. Its colour arrives
    // multiplied by the intensity: (1, 0.5, 0.25) times 2.
    ASSERT_EQ(set.directional.size(), 1u);
    EXPECT_EQ(set.directional[0].color, Vec3(2, 1, 0.5f));
}

TEST_F(ViewFixture, a_spot_light_narrows_to_its_cone_and_a_point_light_has_none) {
    SceneObject& torch = world.CreateObject("Torch", camera);
    auto& spot = torch.AddComponent<Light>();
    spot.kind = LightKind::Spot;
    spot.spotAngle = 60;
    world.CreateObject("Bulb").AddComponent<Light>();
    Frames(1);
    LightSet set = GatherLights(world, Vec3(0));
    ASSERT_EQ(set.local.size(), 2u);
    int spots = 0;
    for (auto& l : set.local) {
        // A cosine cannot be below -1, so a value under -1.5 can only mark a light without a cone.
        if (l.cosOuter > -1.5f) {
            ++spots;
            // spotAngle is the full width of the cone, so 60 degrees gives a half angle of 30. The
            // inner cone is narrower, hence its larger cosine.
            EXPECT_NEAR(l.cosOuter, std::cos(glm::radians(30.0f)), 1e-5f);
            EXPECT_GT(l.cosInner, l.cosOuter);
        }
    }
    EXPECT_EQ(spots, 1);
}
