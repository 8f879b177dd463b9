#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "content/house/HousePlan.h"
#include "platform/look/Camera.h"
#include "platform/look/VisibilityCell.h"
#include "platform/window/GameWindow.h"
#include "support/GamePlayWorld.h"

using namespace platform;
using namespace platform::window;

namespace {

// The real house, looked at from many places inside and round it. Needs a display (run under
// xvfb-run); without one there is nothing to open.
struct GameWindowHouseFixture : ::testing::Test {
    World world{testsupport::QuietWorld()};
    GameWindow window;
    SceneObject* eye = nullptr;

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        testsupport::LoadGamePlayAt(world, 1);
        // At the preset these frames are drawn at (low on a software rasteriser) the glass shows
        // the sky, not the rooms behind it, which the frames without cells do show: here the
        // windows count as open, and what is checked is what the walls hide.
        for (VisibilityCell* c : world.FindComponents<VisibilityCell>()) {
            c->openings.insert(c->openings.end(), c->panes.begin(), c->panes.end());
            c->panes.clear();
        }
        eye = &world.CreateObject("TestEye");
        eye->AddComponent<Camera>().depth = 1000;  // in front of every camera the level has
        std::string error;
        ASSERT_TRUE(window.Open(SmallTestWindow(), world, error)) << error;
        window.Render(world);
        window.EndFrame();
    }

    void SetCells(bool on) {
        for (VisibilityCell* c : world.FindComponents<VisibilityCell>()) c->SetEnabled(on);
    }
};

int Differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    int n = 0;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        for (size_t k = 0; k < 3; ++k) {
            if (std::abs(a[i + k] - b[i + k]) > 16) {
                ++n;
                break;
            }
        }
    }
    return n;
}

// From the middle of every room, either side of every doorway and all round the garden, each
// turned eight ways and tipped two.
struct HouseView {
    Vec3 at;
    float pitch, yaw;
};

std::vector<HouseView> HouseViews() {
    using namespace content::house;
    std::vector<Vec3> places;
    for (const RoomPlan& r : kRooms) places.push_back(RoomPoint(r.room, 0.5f, 0.5f, 1.6f));
    for (const DoorPlan& d : kDoors) {
        for (float side : {-0.6f, 0.6f}) {
            Vec3 p(d.along, FloorY(d.storey) + 1.6f, d.wallAt + side);
            if (d.axis == WallAxis::ConstX) p = Vec3(d.wallAt + side, p.y, d.along);
            places.push_back(p);
        }
    }
    for (float x : {kHouseMinX - 6, 2.0f, kHouseMaxX + 6}) {
        for (float z : {kHouseMinZ - 8, 0.0f, kHouseMaxZ + 8}) {
            if (x != 2.0f || z != 0.0f) places.push_back(Vec3(x, 1.6f, z));
        }
    }
    places.push_back(Vec3(2, 14, kHouseMinZ - 10));  // above the garden, looking down on the roof
    std::vector<HouseView> views;
    for (const Vec3& at : places) {
        for (float pitch : {0.0f, 25.0f}) {
            for (float yaw = 0; yaw < 360; yaw += 45) views.push_back({at, pitch, yaw});
        }
    }
    return views;
}

}  // namespace

// The cells leave out what the walls, floors and ceilings hide and nothing else: from every view
// of the house the picture is the same with the cells as without them.
TEST_F(GameWindowHouseFixture, the_cells_leave_out_only_what_the_house_hides) {
    std::vector<HouseView> views = HouseViews();
    for (const HouseView& v : views) {
        eye->SetPosition(v.at);
        eye->SetRotation(Euler(v.pitch, v.yaw, 0));
        SetCells(true);
        std::vector<unsigned char> culled = window.CaptureFrame();
        SetCells(false);
        std::vector<unsigned char> whole = window.CaptureFrame();
        ASSERT_FALSE(whole.empty());
        EXPECT_LE(Differing(culled, whole), 4)
            << "from (" << v.at.x << ", " << v.at.y << ", " << v.at.z << ") turned " << v.yaw
            << " and tipped " << v.pitch;
    }
    EXPECT_GT(views.size(), 500u);
}

// What lies wholly behind the solid boxes drawn before it is left out, and the picture is the
// same to the pixel: a box taken for hidden that showed even one would differ.
TEST_F(GameWindowHouseFixture, what_the_walls_cover_is_left_out_and_the_picture_stays_the_same) {
    int leftOut = 0;
    for (const HouseView& v : HouseViews()) {
        eye->SetPosition(v.at);
        eye->SetRotation(Euler(v.pitch, v.yaw, 0));
        window.SetLeaveOutHidden(false);
        std::vector<unsigned char> whole = window.CaptureFrame();
        int before = window.stats().culled;
        window.SetLeaveOutHidden(true);
        std::vector<unsigned char> covered = window.CaptureFrame();
        leftOut += window.stats().culled - before;
        ASSERT_FALSE(whole.empty());
        EXPECT_EQ(Differing(covered, whole), 0)
            << "from (" << v.at.x << ", " << v.at.y << ", " << v.at.z << ") turned " << v.yaw
            << " and tipped " << v.pitch;
    }
    // Most views look at a wall with a room behind it.
    EXPECT_GT(leftOut, 1000);
}
