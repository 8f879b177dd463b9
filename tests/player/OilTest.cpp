/*
 * Checks when the hand pump pours, where its puddle appears and what oil on the floor sets off in
 * two levels. The pouring tests run in the shared test room, where HoldPump picks up the pump and
 * sets the pitch the stream depends on. The collision tests call OnParticleCollision directly
 * instead of waiting for drops to fall, and the last one loads the gameplay scene at each level.
 */
#include <gtest/gtest.h>

#include "PlayerRoom.h"
#include "flow/dialoges.h"
#include "player/OilCheckOnFloor.h"
#include "player/oilpour.h"
#include "support/GamePlayWorld.h"

using namespace platform;

namespace {

struct OilRoom : PlayerRoom {
    void HoldPump(float pitch) {
        // Take moves and turns the player towards the pump, so position, yaw and pitch have to be
        // set after it.
        Take("OilPump");
        Seconds(1.1f);
        Player().SetPosition(Vec3(0, 0, 0));
        Player().SetRotation(Euler(0, 90, 0));  // along the open middle of the room
        SetField(Controller(), "rotationX", pitch);
        Frames(1);
    }
    OilCheckOnFloor& Drops() { return *Obj("HandOilPump/Oil").GetComponent<OilCheckOnFloor>(); }
};

}  // namespace

TEST_F(OilRoom, the_stream_shows_from_exactly_the_start_angle_below_the_horizon_of_the_pump) {
    struct Case {
        float pitch;  // degrees below the horizon; the pump starts pouring at 60 from straight down
        bool pours;
    };
    HoldPump(0);
    ASSERT_EQ(Obj("HandOilPump").GetComponent<oilpour>()->OilStartAngle, 60);
    // The angle from straight down is 90 minus the pitch: 30 gives 60 and pours, 29 gives 61 and
    // does not. Dry and pouring rows alternate, so the stream has to stop as well as start.
    for (Case c : {Case{0, false}, Case{30, true}, Case{29, false}, Case{45, true},
                   Case{-20, false}, Case{31, true}}) {
        SCOPED_TRACE(c.pitch);
        SetField(Controller(), "rotationX", c.pitch);
        Frames(1);
        EXPECT_EQ(Active("HandOilPump/Oil"), c.pours);
    }
}

TEST_F(OilRoom, oil_poured_on_the_floor_leaves_the_puddle_where_it_landed) {
    HoldPump(40);
    EXPECT_FALSE(Active("OilMesh"));
    Seconds(1);
    ASSERT_TRUE(Active("OilMesh"));
    SceneObject& puddle = Obj("OilMesh");
    // Ahead of the player, on the floor, under the stream.
    EXPECT_NEAR(puddle.position().y, 0, 0.02f);
    EXPECT_GT(puddle.position().x, 0.5f);
    EXPECT_LT(puddle.position().x, 3.0f);
    EXPECT_NEAR(puddle.position().z, Obj("HandOilPump/Oil").position().z, 0.3f);
    // Later drops land in it; it stays where it was.
    Vec3 at = puddle.position();
    // 30 is the shallowest pitch that still pours, so drops keep coming but from another angle.
    SetField(Controller(), "rotationX", 30.0f);
    Seconds(1);
    EXPECT_EQ(puddle.position(), at);
}

TEST_F(OilRoom, oil_on_anything_but_the_floor_leaves_nothing) {
    // A level pump does not pour, so no real drop can make the puddle meanwhile.
    HoldPump(0);
    for (const char* what : {"WallNorth", "Enemy", "ApplePedestal"}) {
        Drops().OnParticleCollision(Obj(what));
        EXPECT_FALSE(Active("OilMesh")) << what;
    }
}

namespace {
class HidingLevels : public ::testing::TestWithParam<int> {};
}  // namespace

TEST_P(HidingLevels, oil_on_the_floor_shows_the_hiding_place_and_its_prompt_once) {
    int level = GetParam();
    World world(testsupport::QuietWorld());
    testsupport::LoadGamePlayAt(world, level);
    std::string root = "Level" + std::to_string(level) + "/";
    world.Find(root + "MagicEuraForOil")->SetActive(true);
    auto& drops = *world.Find("HandOilPump/Oil")->GetComponent<OilCheckOnFloor>();
    SceneObject& floor = *world.FindWithTag("Floor");
    drops.OnParticleCollision(floor);
    EXPECT_FALSE(world.Find(root + "MagicEuraForOil")->activeSelf());
    EXPECT_TRUE(world.Find(root + "PlayerHideMagicEura")->activeSelf());
    EXPECT_TRUE(world.Find("Dialouge3")->activeSelf());
    EXPECT_TRUE(world.Find("OilMesh")->activeSelf());
    // The prompt is closed first, so that a later collision reopening it would show.
    dialoges::instance->Dialogesoff();
    for (int i = 0; i < 5; ++i) drops.OnParticleCollision(floor);
    EXPECT_FALSE(world.Find("Dialouge3")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels6And18, HidingLevels, ::testing::Values(6, 18));
