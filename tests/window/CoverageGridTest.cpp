#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/window/CoverageGrid.h"

using namespace platform;
using namespace platform::window;

namespace {

// The eye at the origin looking along -z, as the renderer's view puts it; boxes are unit cubes
// placed by their centre and size.
struct Placed {
    Vec3 centre, size;
    float yaw = 0;  // degrees about the vertical
};

Mat4 ModelOf(const Placed& p) {
    return glm::translate(Mat4(1), p.centre) *
           glm::rotate(Mat4(1), glm::radians(p.yaw), Vec3(0, 1, 0)) * glm::scale(Mat4(1), p.size);
}

const Mat4 kProjection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.05f, 100.0f);
const Vec3 kLo(-0.5f), kHi(0.5f);

Vec3 EyeIn(const Mat4& model) {
    return Vec3(glm::inverse(model) * Vec4(0, 0, 0, 1));
}

CoverageGrid GridWith(const std::vector<Placed>& solids, Vec4 window = Vec4(-1, -1, 1, 1)) {
    CoverageGrid grid;
    grid.Reset(1280, 720);
    for (const Placed& s : solids) {
        Mat4 model = ModelOf(s);
        grid.AddSolidBox(kProjection * model, kLo, kHi, EyeIn(model), window);
    }
    return grid;
}

bool Hidden(const CoverageGrid& grid, const Placed& box) {
    Mat4 model = ModelOf(box);
    return grid.Hides(kProjection * model, kLo, kHi, EyeIn(model));
}

}  // namespace

TEST(CoverageGrid, a_box_is_hidden_only_where_a_solid_covers_all_of_it_from_in_front) {
    const Placed wall{Vec3(0, 0, -5), Vec3(20, 10, 0.2f)};       // across the whole view
    const Placed sideWall{Vec3(-1, 0, -5), Vec3(0.2f, 10, 20)};  // beside the eye, past it
    const Placed narrow{Vec3(0, 0, -5), Vec3(1, 1, 0.2f)};       // a small panel ahead
    struct Case {
        const char* what;
        std::vector<Placed> solids;
        Placed box;
        bool hidden;
    } cases[] = {
        {"behind a wall", {wall}, {Vec3(0, 0, -10), Vec3(1)}, true},
        {"just behind the wall's back", {wall}, {Vec3(0, 0, -5.2f), Vec3(1, 1, 0.1f)}, true},
        {"in front of the wall", {wall}, {Vec3(0, 0, -3), Vec3(1)}, false},
        {"touching the wall's face", {wall}, {Vec3(0, 0, -4.85f), Vec3(1, 1, 0.1f)}, false},
        {"nothing drawn before it", {}, {Vec3(0, 0, -10), Vec3(1)}, false},
        {"wider than the panel before it", {narrow}, {Vec3(0, 0, -10), Vec3(4)}, false},
        {"wholly behind the panel", {narrow}, {Vec3(0, 0, -10), Vec3(0.5f)}, true},
        {"behind a wall seen along its length", {sideWall}, {Vec3(-3, 0, -5), Vec3(1)}, true},
        {"on the eye's side of that wall", {sideWall}, {Vec3(0, 0, -5), Vec3(0.5f)}, false},
        // Long and close behind a wall seen slantwise: each cell must hold, not the box's
        // nearest corner against the wall's farthest.
        {"a long step behind a slanting wall",
         {sideWall},
         {Vec3(-1.4f, -1, -6), Vec3(0.4f, 1, 6)},
         true},
        {"across the eye's near plane", {wall}, {Vec3(0, 0, -0.02f), Vec3(0.2f)}, false},
        {"round the eye", {wall}, {Vec3(0, 0, 0), Vec3(2)}, false},
    };
    for (const Case& c : cases) {
        CoverageGrid grid = GridWith(c.solids);
        EXPECT_EQ(Hidden(grid, c.box), c.hidden) << c.what;
    }
}

// Only what a box draws covers: the faces turned to the eye, in front of the near plane, within
// the part of the screen it may draw in.
TEST(CoverageGrid, a_solid_covers_only_what_it_draws) {
    const Placed ahead{Vec3(0, 0, -10), Vec3(1)};
    const Placed underFloor{Vec3(0, -3, -8), Vec3(1)};
    const Vec4 whole(-1, -1, 1, 1);
    struct Case {
        const char* what;
        Placed solid;
        Vec4 window;
        Placed box;
        bool hides;
    } cases[] = {
        {"a wall ahead", {Vec3(0, 0, -5), Vec3(20, 10, 0.2f)}, whole, ahead, true},
        // Its faces all turn away from an eye inside it, so none is drawn.
        {"a box round the eye", {Vec3(0, 0, 0), Vec3(30, 30, 30)}, whole, ahead, false},
        {"a wall drawn only in the left half",
         {Vec3(0, 0, -5), Vec3(20, 10, 0.2f)},
         Vec4(-1, -1, 0, 1),
         ahead,
         false},
        // The floor runs from behind the eye to far ahead: the part past the near plane covers.
        {"the floor under the eye",
         {Vec3(0, -1.6f, -10), Vec3(20, 0.2f, 30)},
         whole,
         underFloor,
         true},
    };
    for (const Case& c : cases) {
        CoverageGrid grid = GridWith({c.solid}, c.window);
        EXPECT_EQ(Hidden(grid, c.box), c.hides) << c.what;
    }
}
