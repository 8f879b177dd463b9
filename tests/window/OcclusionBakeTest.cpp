#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include "OcclusionSolids.h"
#include "platform/Physics.h"
#include "platform/window/OcclusionBake.h"
#include "support/GamePlayWorld.h"

using namespace platform;
using namespace platform::window;
using occlusiontest::Solid;

namespace {

Mat4 BoxAt(Vec3 centre, Vec3 size) {
    return glm::scale(glm::translate(Mat4(1), centre), size);
}

// The openness of the baked vertex nearest to `point` on the face looking along `normal`.
float OpennessNear(const Mesh& mesh, const Mat4& toWorld, Vec3 point, Vec3 normal) {
    float best = 1e30f, openness = -1;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        if (glm::dot(glm::normalize(glm::mat3(toWorld) * mesh.normals[i]), normal) < 0.99f)
            continue;
        float d = glm::length(Vec3(toWorld * Vec4(mesh.positions[i], 1)) - point);
        if (d < best) {
            best = d;
            openness = mesh.occlusion[i];
        }
    }
    return openness;
}

// A room's floor with a wall along its far side and a cupboard standing in the middle of it.
struct Room {
    Mat4 floor = BoxAt(Vec3(0, -0.1f, 0), Vec3(6, 0.2f, 6));
    Mat4 wall = BoxAt(Vec3(0, 1.3f, -2.9f), Vec3(6, 2.6f, 0.2f));
    Mat4 cupboard = BoxAt(Vec3(1.5f, 0.5f, 1), Vec3(1, 1, 0.6f));
    std::vector<OccluderBox> boxes{MakeOccluder(floor), MakeOccluder(wall), MakeOccluder(cupboard)};
};

}  // namespace

TEST(OcclusionBake, the_foot_of_a_wall_and_of_a_cupboard_darken_and_open_floor_does_not) {
    Room room;
    Mesh floor = BakeCube(room.floor, room.boxes, 0);
    ASSERT_EQ(floor.occlusion.size(), floor.positions.size());
    const Vec3 up(0, 1, 0);
    EXPECT_FLOAT_EQ(OpennessNear(floor, room.floor, Vec3(-1.5f, 0, 0.5f), up), 1);
    const float wallFoot = OpennessNear(floor, room.floor, Vec3(-1.5f, 0, -2.8f), up);
    EXPECT_LT(wallFoot, 0.7f);
    EXPECT_GT(wallFoot, 0.2f);
    // The wall's own foot darkens where the floor meets it; its top stays open.
    Mesh wall = BakeCube(room.wall, room.boxes, 1);
    EXPECT_LT(OpennessNear(wall, room.wall, Vec3(0, 0, -2.8f), Vec3(0, 0, 1)), 0.7f);
    EXPECT_FLOAT_EQ(OpennessNear(wall, room.wall, Vec3(0, 2.6f, -2.9f), up), 1);
    // The cupboard's side darkens towards the floor it stands on.
    Mesh cupboard = BakeCube(room.cupboard, room.boxes, 2);
    const Vec3 side(1, 0, 0);
    EXPECT_LT(OpennessNear(cupboard, room.cupboard, Vec3(2, 0, 1), side),
              OpennessNear(cupboard, room.cupboard, Vec3(2, 1, 1), side) - 0.2f);
}

// A face wound the wrong way would be culled and leave a hole in the house.
TEST(OcclusionBake, every_face_winds_outwards_and_covers_the_whole_cube) {
    Room room;
    Mesh cupboard = BakeCube(room.cupboard, room.boxes, 2);
    double area = 0;
    for (size_t i = 0; i + 2 < cupboard.indices.size(); i += 3) {
        Vec3 a = cupboard.positions[cupboard.indices[i]];
        Vec3 b = cupboard.positions[cupboard.indices[i + 1]];
        Vec3 c = cupboard.positions[cupboard.indices[i + 2]];
        Vec3 face = glm::cross(b - a, c - a);
        EXPECT_GT(glm::dot(face, cupboard.normals[cupboard.indices[i]]), 0) << "triangle " << i / 3;
        area += glm::length(face) / 2;
    }
    EXPECT_NEAR(area, 6.0, 1e-4);  // the unit cube's six faces, no more and no less
}

TEST(OcclusionBake,
     a_house_loaded_again_takes_its_bake_from_memory_and_a_moved_one_is_baked_again) {
    World world{testsupport::QuietWorld()};
    SceneObject& floor = Solid(world, "Floor", Vec3(0, -0.1f, 0), Vec3(6, 0.2f, 6));
    Solid(world, "Wall", Vec3(0, 1.3f, -2.9f), Vec3(6, 2.6f, 0.2f));
    SceneObject& lamp = world.CreateObject("Lamp");  // glows: left as it is
    lamp.AddComponent<MeshRenderer>().emissive = true;
    lamp.AddComponent<BoxCollider>().navigationStatic = true;

    OcclusionBake bake;
    EXPECT_EQ(bake.Apply(world), 2);
    EXPECT_EQ(bake.bakeCount(), 1);
    auto* look = floor.GetComponent<MeshRenderer>();
    ASSERT_TRUE(look->baked);
    EXPECT_FALSE(lamp.GetComponent<MeshRenderer>()->baked);
    auto first = look->baked;

    look->baked.reset();
    EXPECT_EQ(bake.Apply(world), 2);
    EXPECT_EQ(bake.bakeCount(), 1);
    EXPECT_EQ(look->baked, first);

    floor.SetPosition(Vec3(0, -0.2f, 0));
    bake.Apply(world);
    EXPECT_EQ(bake.bakeCount(), 2);
    EXPECT_NE(look->baked, first);
}
