/*
 * Checks a component that switches its own object off a set number of seconds after it came on.
 * The fixture builds a room with one inactive message set to two seconds, and the tests activate
 * it and step the world to either side of that limit. The count follows scaled game time and
 * begins again with a new activation.
 */
#include <gtest/gtest.h>

#include "flow/HideAfter.h"
#include "platform/Scene.h"

using namespace platform;

namespace {

struct MessageRoom : ::testing::Test {
    World world;
    // Owned by the world and set by the scene builder, so it is valid once SetUp has loaded the
    // room.
    SceneObject* message = nullptr;

    void SetUp() override {
        world.RegisterScene("Room", [this](World& w) {
            message = &w.CreateObject("Message");
            message->AddComponent<HideAfter>().seconds = 2;
            message->SetActive(false);
        });
        world.LoadSceneNow("Room");
    }
    void Seconds(float s) {
        // The added half rounds to the nearest frame, so 1.9 s gives 114 even if the product falls
        // slightly below it.
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) world.Step(1.0f / 60);
    }
};

}  // namespace

TEST_F(MessageRoom, a_message_goes_by_itself_its_seconds_after_it_came) {
    Seconds(3);  // switched off, it counts nothing
    message->SetActive(true);
    Seconds(1.9f);
    EXPECT_TRUE(message->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(message->activeSelf());
}

TEST_F(MessageRoom, a_paused_game_keeps_the_message_up) {
    message->SetActive(true);
    world.SetTimeScale(0);
    Seconds(5);
    EXPECT_TRUE(message->activeSelf());
    world.SetTimeScale(1);
    Seconds(2.1f);
    EXPECT_FALSE(message->activeSelf());
}

TEST_F(MessageRoom, a_message_shown_again_counts_its_time_afresh) {
    message->SetActive(true);
    Seconds(1.5f);
    message->SetActive(false);
    message->SetActive(true);
    // The message has now been up for three seconds in all, but only 1.5 since it was shown again.
    Seconds(1.5f);
    EXPECT_TRUE(message->activeSelf());
    Seconds(0.6f);
    EXPECT_FALSE(message->activeSelf());
}
