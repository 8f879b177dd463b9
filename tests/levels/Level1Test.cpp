/*
 * Plays the first level from its opening cut scene to the fire alarm and its aftermath, using the
 * scenario's own cut scene lengths, so a change of those lengths needs no change here. Control
 * passes in a fixed order: cut scene, prompt, and the player once the prompt is closed. Most tests
 * therefore begin with PlayPastTheOpening. One test leaves this path and closes prompts in several
 * levels.
 */
#include "../flow/GamePlayFixture.h"

#include "flow/dialoges.h"
#include "levels/Level1_Cutscene1.h"
#include "neighbour/NeighbourAi.h"
#include "player/SC_FPSController.h"

namespace {

struct Level1 : GamePlay {
    // Valid once Play has loaded the level, since the scenario object belongs to it.
    Level1_Cutscene1& Scenario() { return *Level1_Cutscene1::instance; }
    void PlayPastTheOpening() {
        Play(1, 1);
        // Prompt 1 opens when the cut scene ends, so its close button can be clicked just after
        // that moment and not before.
        Seconds(Scenario().Cutscene1Offtime + 0.1f);
        Click("Dialogesoff");
    }
};

}  // namespace

TEST_F(Level1, prompt_1_waits_for_the_opening_cut_scene_and_leaves_the_controls_visible) {
    Play(1, 1);
    EXPECT_TRUE(Active("Level1/Cutscene1"));
    EXPECT_FALSE(Active("Player"));
    EXPECT_FALSE(Active("Enemy"));
    Seconds(Scenario().Cutscene1Offtime - 0.2f);
    EXPECT_FALSE(Active("Dialouge1"));
    EXPECT_TRUE(Active("Level1/Cutscene1"));
    // 0.2 s before the end and 0.3 s on from there make 0.1 s past it, so the prompt is checked on
    // both sides of the change.
    Seconds(0.3f);
    EXPECT_TRUE(Active("Dialouge1"));
    EXPECT_FALSE(Active("Level1/Cutscene1"));
    EXPECT_TRUE(Active("playerControls"));
}

TEST_F(Level1, closing_prompt_1_lets_the_player_in_and_shows_the_trail_to_the_alarm) {
    PlayPastTheOpening();
    EXPECT_FALSE(Active("Dialouge1"));
    EXPECT_TRUE(Active("Player"));
    EXPECT_TRUE(Active("Enemy"));
    EXPECT_FALSE(Active("ClosedMainDoor"));
    EXPECT_TRUE(Active("Level1/fireAlarm_FootStep"));
    EXPECT_FALSE(Active("Level1/escape_FootStep"));
}

TEST_F(Level1, the_alarm_cut_scene_puts_the_neighbour_at_the_marker_facing_as_before) {
    PlayPastTheOpening();
    platform::SceneObject& enemy = *world.Find("Enemy");
    // An uneven angle, so that a neighbour turned to the marker's rotation or to none would be
    // noticed.
    platform::Quat facing = platform::Euler(0, 37, 0);
    enemy.SetRotation(facing);
    Scenario().CutScene2On();
    EXPECT_TRUE(Active("Level1/Cutscene2"));
    EXPECT_FALSE(Active("Player"));
    EXPECT_FALSE(Active("Enemy"));
    EXPECT_FALSE(Active("Level1/panelParticle"));
    EXPECT_FALSE(Scenario().panel->GetComponent<platform::OutlineHighlight>()->enabled());
    platform::Vec3 marker = Scenario().EnemyTransFormPosition->position();
    EXPECT_NEAR(glm::distance(enemy.position(), marker), 0, 1e-4f);
    // A quaternion and its negative are the same rotation, hence the absolute value: 1 means the
    // same facing.
    EXPECT_NEAR(std::abs(glm::dot(enemy.rotation(), facing)), 1.0f, 1e-4f);

    Seconds(Scenario().Cutscene2Offtime + 0.05f);
    EXPECT_FALSE(Active("Level1/Cutscene2"));
    EXPECT_TRUE(Active("Player"));
    EXPECT_TRUE(Active("Enemy"));
    EXPECT_TRUE(Active("StoreRoomDoor"));
    EXPECT_TRUE(Active("ClosedMainDoor"));
    EXPECT_TRUE(Active("Level1/LevelCompleteMagicEuraParticle"));
    EXPECT_TRUE(Active("Level1/escape_FootStep"));
    EXPECT_TRUE(Active("Dialouge3"));
    // The neighbour is moving again by now, so it may be up to 0.3 m away. Its height is set to 0
    // while the marker keeps its own, so this counts on a marker close to height 0.
    EXPECT_LT(glm::distance(enemy.position() * platform::Vec3(1, 0, 1), marker), 0.3f);
}

TEST_F(Level1, after_the_alarm_the_neighbour_chases_only_within_two_metres) {
    PlayPastTheOpening();
    Scenario().CutScene2On();
    Seconds(Scenario().Cutscene2Offtime + 0.05f);
    // Prompt 3 came up as the cut scene ended and is closed before the neighbour is tried.
    Click("Dialogesoff");
    NeighbourAi& ai = *world.Find("Enemy")->GetComponent<NeighbourAi>();
    EXPECT_EQ(ai.chase_Distance, 2);
    EXPECT_EQ(ai.current_Chase_Distance, 2);
    platform::SceneObject& enemy = *world.Find("Enemy");
    platform::SceneObject& player = *world.Find("Player");
    // Standing still beside the neighbour's path: unnoticed at 3 m, chased at 1.5 m.
    for (auto [distance, chased] : {std::pair{3.0f, false}, std::pair{1.5f, true}}) {
        SCOPED_TRACE(testing::Message() << distance << " m");
        // Put back for each distance, so that the state seen afterwards comes from this distance
        // and not from an earlier one.
        ai.enemyState = NeighbourAii::PATROL;
        // Measured from where the neighbour stands now, as it has been walking: 3 m is outside the
        // limit of 2 and 1.5 m inside.
        player.SetPosition(enemy.position() + platform::Vec3(distance, 0, 0));
        Frames(2);
        EXPECT_EQ(ai.enemyState == NeighbourAii::CHASE, chased);
    }
}

TEST_F(Level1, the_key_hint_outlines_the_key_and_is_harmless_once_the_key_is_taken) {
    PlayPastTheOpening();
    Scenario().KeyHintReward();
    EXPECT_TRUE(Scenario().HintKey->GetComponent<platform::OutlineHighlight>()->enabled());
    world.Destroy(*Scenario().HintKey);
    Frames(1);
    // The key must really read as gone here, or the second hint would try nothing new.
    ASSERT_FALSE(Scenario().HintKey);
    Scenario().KeyHintReward();
    EXPECT_TRUE(Active("Player"));
}

namespace {
struct PromptCase {
    int level;
    int slot;  // 1..4
};
}  // namespace

TEST_F(Level1, closing_any_prompt_restores_the_time_scale_and_the_controls) {
    const PromptCase cases[] = {{1, 1}, {1, 2}, {1, 3}, {6, 4}, {17, 4}, {3, 2}};
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " prompt " << c.slot);
        Restart(Config());
        Play(c.level, c.level);
        dialoges& prompts = *dialoges::instance;
        // Indexed by slot less one, so slot 4 calls Dialoge4On; a slot outside 1 to 4 would read
        // past the array.
        void (dialoges::*show[])() = {&dialoges::Dialoge1On, &dialoges::Dialoge2On,
                                      &dialoges::Dialoge3On, &dialoges::Dialoge4On};
        (prompts.*show[c.slot - 1])();
        // Stopped by the test after the prompt has opened, so the 1 expected below must come from
        // closing it, whether or not that prompt stops time itself.
        world.SetTimeScale(0);
        std::string name = "Dialouge" + std::to_string(c.slot);
        EXPECT_TRUE(Active(name.c_str()));
        // Each prompt has a close button of the same name, so the path starts with the prompt to
        // press the right one.
        platform::SceneObject* close = world.FindActive(name + "/Dialogesoff");
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(close->GetComponent<platform::Button>()->Press());
        EXPECT_EQ(world.time().timeScale, 1);
        EXPECT_TRUE(Active("playerControls"));
        for (int slot = 1; slot <= 3; ++slot) {
            EXPECT_FALSE(Active(("Dialouge" + std::to_string(slot)).c_str()));
        }
    }
}

TEST_F(Level1, the_fire_alarm_starts_the_alarm_cut_scene_once_only) {
    PlayPastTheOpening();
    platform::SceneObject& player = *world.Find("Player");
    platform::SceneObject& panel = *Scenario().panel;
    // Standing before the alarm, looking at the wall it hangs on and down at the alarm.
    auto pressFacingTheAlarm = [&] {
        // Straight in front of the panel at the same x, keeping the player's own height.
        player.SetPosition(platform::Vec3(panel.position().x, player.position().y, -1.5f));
        player.SetRotation(platform::Identity());
        // Lets the camera follow the player before its position is read as the eye.
        Frames(1);
        platform::Vec3 eye = world.FindComponent<platform::Camera>()->object().position();
        platform::Vec3 to = panel.position() - eye;
        // The angle is positive when the alarm is below the eye: 1 m lower and 1 m away gives 45
        // degrees.
        float pitch = glm::degrees(std::atan2(-to.y, glm::length(platform::Vec2(to.x, to.z))));
        SC_FPSController& look = *SC_FPSController::instance;
        // The pitch is set in the controller's own field, found by name, and the frames after it
        // let the view turn before the key is tapped.
        look.Info().Field("rotationX")->set(look, pitch);
        Frames(2);
        world.input().TapKey(platform::Key::F);
        Frames(2);
    };
    pressFacingTheAlarm();
    EXPECT_TRUE(Active("Level1/Cutscene2"));
    // The used panel loses its tag, and the second press below must then start nothing.
    EXPECT_TRUE(panel.CompareTag("Untagged"));
    EXPECT_FALSE(Active("Level1/fireAlarm_FootStep"));
    Seconds(Scenario().Cutscene2Offtime + 0.1f);
    Click("Dialogesoff");
    // Stops the test if the first cut scene is still running, since the second press would then
    // prove nothing.
    ASSERT_FALSE(Active("Level1/Cutscene2"));
    pressFacingTheAlarm();
    EXPECT_FALSE(Active("Level1/Cutscene2"));
    EXPECT_TRUE(Active("Player"));
}
