/*
 * Checks the mesh builder and its input hash on small hand-made geometry, with no world or files.
 * Build returns null and fills the error string when it refuses input, so the tests look at both.
 * The hash has to be the same for equal input and differ when the geometry, a link or a setting
 * changes, since that is what tells one build from another.
 */
#include <gtest/gtest.h>

#include "platform/nav/NavMesh.h"

namespace {

using platform::Mat4;
using platform::Vec3;
using platform::nav::NavBuildSettings;
using platform::nav::NavGeometry;
using platform::nav::NavLinkInput;
using platform::nav::NavMesh;

NavGeometry Floor(float size) {
    NavGeometry g;
    g.AddBox(Mat4(1.0f), Vec3(0, -0.1f, 0), Vec3(size, 0.2f, size));
    return g;
}

TEST(nav_mesh_build, a_floor_of_box_triangles_gives_walkable_polygons) {
    std::string error;
    auto mesh = NavMesh::Build(Floor(10), {}, NavBuildSettings{}, error);
    ASSERT_NE(mesh, nullptr) << error;
    EXPECT_GT(mesh->polygonCount(), 0);
}

TEST(nav_mesh_build, a_floor_wound_either_way_is_walkable) {
    NavGeometry up, down;
    // By the cross product of its edges, triangle 0, 1, 2 has a normal along +y; swapping the last
    // two corners turns it to -y.
    up.vertices = down.vertices = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    up.triangles = {0, 1, 2, 0, 2, 3};
    down.triangles = {0, 2, 1, 0, 3, 2};
    for (const NavGeometry* g : {&up, &down}) {
        std::string error;
        EXPECT_NE(NavMesh::Build(*g, {}, NavBuildSettings{}, error), nullptr) << error;
    }
}

TEST(nav_mesh_build, malformed_or_unwalkable_input_is_refused_with_a_reason) {
    NavGeometry wall;
    wall.AddBox(Mat4(1.0f), Vec3(0, 1.5f, 0), Vec3(0.1f, 3, 0.1f));  // nowhere to stand
    NavGeometry badIndex = Floor(4);
    // Written straight into the list: AddTriangles would drop such a triangle, while Build refuses
    // the whole input.
    badIndex.triangles.back() = 99;
    NavGeometry notFinite = Floor(4);
    notFinite.vertices[0].x = std::nanf("");
    struct Case {
        const char* name;
        NavGeometry geometry;
        const char* reason;
    } cases[] = {
        {"empty", NavGeometry{}, "no navigation-static triangles"},
        {"no walkable surface", wall, "nothing walkable"},
        {"index past the vertices", badIndex, "outside the"},
        {"not a number", notFinite, "not a finite number"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(NavMesh::Build(c.geometry, {}, NavBuildSettings{}, error), nullptr) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(nav_mesh_build, a_mesh_triangle_naming_a_missing_corner_is_left_out) {
    NavGeometry g;
    // Corner 7 does not exist among four vertices, and the last 0 starts a triangle that has no
    // other corners. Only 0, 1, 2 stays.
    g.AddTriangles(Mat4(1.0f), {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}},
                   {0, 1, 2, 0, 2, 7, 0});
    EXPECT_EQ(g.triangleCount(), 1);
}

TEST(nav_mesh_build, the_input_hash_tells_builds_apart) {
    NavGeometry g = Floor(10);
    std::vector<NavLinkInput> links{{Vec3(0), Vec3(1, 0, 0)}};
    NavBuildSettings s;
    const uint64_t base = platform::nav::HashNavInput(g, links, s);
    // A second floor made from the same numbers: the hash must depend on values, not on the
    // object.
    EXPECT_EQ(platform::nav::HashNavInput(Floor(10), links, s), base);
    NavGeometry moved = g;
    moved.vertices[3].y += 0.01f;
    auto otherLinks = links;
    otherLinks[0].bidirectional = false;
    NavBuildSettings coarser;
    coarser.cellSize = 0.15f;
    EXPECT_NE(platform::nav::HashNavInput(moved, links, s), base);
    EXPECT_NE(platform::nav::HashNavInput(g, otherLinks, s), base);
    EXPECT_NE(platform::nav::HashNavInput(g, links, coarser), base);
}

}  // namespace
