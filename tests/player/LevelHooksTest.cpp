/*
 * Loads the real gameplay scene at a given level, puts an item or fixture in front of the player's
 * eyes, presses F at it and checks what that level does in answer. Play has to come first, because
 * it creates the services, stores the level and loads the scene; PressAt then does the placing and
 * pressing. Waits counted in frames let a pick-up finish or a delayed completion fall due. Results
 * are read from the game's singletons, the log and the active state of scene objects.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/Scenes.h"
#include "content/player/Fixtures.h"
#include "content/player/Items.h"
#include "flow/GameManager.h"
#include "flow/Preferences.h"
#include "flow/dialoges.h"
#include "levels/Level14_CutScene1.h"
#include "levels/Level5_CutScene1.h"
#include "neighbour/NeighbourAi.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "player/PlayerInteractions.h"
#include "player/SC_FPSController.h"

using namespace platform;

namespace {

// The real gameplay scene at a chosen level, with an item or fixture put right in front of the
// player's eyes.
struct GamePlayHands : ::testing::Test {
    World world{Config()};

    static WorldConfig Config() {
        WorldConfig c;
        c.echoLog = false;
        c.network = NetworkMode::Off;
        return c;
    }
    void Play(int level) {
        // The services are made first since Preferences::Instance is used next, and the level is
        // stored before the load so that the scene comes up at that level.
        content::CreateRunServices(world);
        content::RegisterScenes(world);
        Preferences::Instance->SetLevelUnlock(level);
        Preferences::Instance->SetLevel(level);
        world.LoadSceneNow("GamePlay");
        SceneObject& ground = world.CreateObject("TestGround");
        ground.SetPosition(Vec3(0, -0.1f, 0));
        // A slab 0.2 m thick centred at -0.1 has its top at y = 0.
        ground.SetLocalScale(Vec3(60, 0.2f, 60));
        ground.AddComponent<BoxCollider>();
        Frames(2);
        world.FindActive("btnCloseBriefing")->Require<Button>().Press();
        // The player's hands are under test, not the level's opening: the player comes in at
        // once, as after the opening cut scene.
        Player().SetActive(true);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }
    // The added half rounds to the nearest frame: 1.1 s is 66 frames even if the float product
    // falls just short of 66.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    SceneObject& Player() { return *world.Find("Player"); }
    // Places `thing` 1 m ahead of the eyes, at their height, and presses F at it.
    void PressAt(SceneObject& thing, float lift = 0) {
        // With the camera's local rotation cleared, the view runs level along the player's
        // forward, the same line on which the thing is placed.
        SceneObject& eyes = *world.Find("PlayerCamera");
        eyes.SetLocalRotation(Identity());
        // A positive lift is subtracted, so 0.15 sets the thing 15 cm below the eyes.
        thing.SetPosition(eyes.position() + Player().forward() * 1.0f - Vec3(0, lift, 0));
        Physics::SyncTransforms(world);
        // One frame passes with the thing in place before the key is tapped, and one more handles
        // the tap.
        Frames(1);
        world.input().TapKey(Key::F);
        Frames(1);
    }
    bool Logged(const std::string& line) {
        const auto& lines = world.log().Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

struct CompletionCase {
    int level;
    const char* item;
    bool completes;
};

class AppleOrCola : public GamePlayHands, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(AppleOrCola, completes_only_its_levels_two_seconds_after_the_pick_up) {
    const CompletionCase& c = GetParam();
    Play(c.level);
    SceneObject& item = content::BuildWorldItem(world, c.item, nullptr);
    PressAt(item, 0.15f);
    ASSERT_TRUE(PlayerInteractions::instance->HasObjectInHand);
    // PressAt has already run the frame of the press, so 119 more stop one frame short of the 120
    // that follow it in 2 s.
    Frames(119);
    EXPECT_FALSE(GameManager::instance->isCompleted);
    Frames(1);  // 2 s after the press
    EXPECT_EQ(GameManager::instance->isCompleted, c.completes);
    Seconds(1);
    EXPECT_EQ(GameManager::instance->isCompleted, c.completes);
}

// The last two rows each break one half of the rule: an apple in a level it does not complete, and
// the wrong item in a level that an apple does.
INSTANTIATE_TEST_SUITE_P(LevelHooks, AppleOrCola,
                         ::testing::Values(CompletionCase{6, "Apple", true},
                                           CompletionCase{8, "CocaCola", true},
                                           CompletionCase{22, "Apple", true},
                                           CompletionCase{7, "Apple", false},
                                           CompletionCase{6, "Plates", false}));

TEST_F(GamePlayHands, the_level_2_door_keeps_the_item_and_starts_the_second_cut_scene_once) {
    Play(2);
    PressAt(content::BuildWorldItem(world, "Plates", nullptr), 0.15f);
    Seconds(1.1f);
    ASSERT_TRUE(world.Find("HandPlates")->activeInHierarchy());
    SceneObject& door = content::BuildFixture(world, "SimpleDoor", Vec3(0));
    PressAt(door);
    EXPECT_TRUE(Logged("2"));
    EXPECT_TRUE(Logged("Level2 Implement"));
    EXPECT_TRUE(world.Find("HandPlates")->activeInHierarchy());
    EXPECT_FALSE(SC_FPSController::instance->NoItemPose);
    EXPECT_FALSE(PlayerInteractions::instance->IsLevel7DoorClosed);
    ASSERT_NE(NeighbourAi::instance, nullptr);
    EXPECT_EQ(NeighbourAi::instance->chase_Distance, 2);
    EXPECT_EQ(NeighbourAi::instance->current_Chase_Distance, 2);
    Frames(1);
    // The same door pressed again: the line counted below must not be logged twice.
    PressAt(door);
    const auto& lines = world.log().Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Level2 Implement"), 1);
}

TEST_F(GamePlayHands, in_level_5_every_second_battery_shows_the_goal_and_prompt_3) {
    Play(5);
    Level5_CutScene1& scenario = *Level5_CutScene1::instance;
    SceneObject& aura = world.CreateObject("TestAura");
    SceneObject& steps = world.CreateObject("TestSteps");
    // Both start off so that being switched on can be seen.
    aura.SetActive(false);
    steps.SetActive(false);
    scenario.LevelCompleteMagicEura = aura;
    scenario.footStep = steps;
    scenario.torch_FootStep = world.CreateObject("TestTorchSteps");
    PressAt(content::BuildWorldItem(world, "Torch", nullptr), 0.15f);
    Seconds(1.1f);
    // Two rounds, so the fourth battery is checked as well as the second; the odd ones must leave
    // the goal dark.
    for (int pair = 0; pair < 2; ++pair) {
        PressAt(content::BuildWorldItem(world, "Battery", nullptr), 0.15f);
        Frames(1);
        EXPECT_FALSE(aura.activeSelf());
        Seconds(0.6f);  // the battery is gone from the world
        PressAt(content::BuildWorldItem(world, "Battery", nullptr), 0.15f);
        Frames(1);
        EXPECT_TRUE(aura.activeSelf());
        EXPECT_TRUE(steps.activeSelf());
        EXPECT_TRUE(dialoges::instance->Dialouge3->activeSelf());
        EXPECT_TRUE(world.Find("TorchLight")->activeSelf());
        // Put out again so that the second pair has to light them afresh.
        aura.SetActive(false);
        dialoges::instance->Dialouge3->SetActive(false);
        Seconds(0.6f);
    }
}

struct MedicineCase {
    int level;
    bool lightsTheZone;
};

class Medicine : public GamePlayHands, public ::testing::WithParamInterface<MedicineCase> {};

// Level 14 carries another scenario class; the zone of level 7's is only there in level 7.
TEST_P(Medicine, lights_the_medicine_zone_where_its_scenario_is_in_play) {
    Play(GetParam().level);
    SceneObject& zone = world.CreateObject("TestZone");
    zone.SetActive(false);
    // The zone is handed over only where this scenario has an instance. Going by the cases that is
    // level 7, whatever the class is called; elsewhere the zone stays dark.
    if (Level14_CutScene1::instance) Level14_CutScene1::instance->MagicEuraLight = zone;
    PressAt(content::BuildWorldItem(world, "Medicine", nullptr), 0.15f);
    EXPECT_TRUE(PlayerInteractions::instance->HasObjectInHand);
    EXPECT_EQ(zone.activeSelf(), GetParam().lightsTheZone);
}

INSTANTIATE_TEST_SUITE_P(LevelHooks, Medicine,
                         ::testing::Values(MedicineCase{7, true}, MedicineCase{14, false}));

}  // namespace

// The buttons over the view go while the player is put away (a cut scene, the catch) and come
// back with him for what his hands still hold.
TEST_F(GamePlayHands, the_throw_button_waits_out_the_players_absence_with_the_item_in_hand) {
    Play(9);
    PressAt(content::BuildWorldItem(world, "Plates", nullptr), 0.15f);
    Seconds(1.1f);
    SceneObject& throwButton = *world.Find("ThrowButton");
    ASSERT_TRUE(throwButton.activeSelf());
    // No frame is stepped between the switch and the check, so the button has to follow within the
    // SetActive call itself.
    Player().SetActive(false);
    EXPECT_FALSE(throwButton.activeSelf());
    Player().SetActive(true);
    EXPECT_TRUE(throwButton.activeSelf());
    // Put away with empty hands, he comes back with nothing to throw.
    Player().SetActive(false);
    world.Find("HandPlates")->SetActive(false);
    Player().SetActive(true);
    EXPECT_FALSE(throwButton.activeSelf());
}
