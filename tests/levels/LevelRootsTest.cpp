#include <cstdio>
#include <filesystem>

#include "../flow/GamePlayFixture.h"
#include "content/levels/Placeholders.h"
#include "events/RunningLevel.h"
#include "levels/Level25.h"
#include "levels/StandIn.h"

namespace {

// The number is padded to two digits, so level 7 looks for level07.txt. The path starts at the
// source folder, so the working directory of the test run does not matter.
bool HasWalkthrough(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.txt", level);
    return std::filesystem::exists(std::filesystem::path(PRANKHOUSE_SOURCE_DIR) / "walkthroughs" /
                                   name);
}

}  // namespace

TEST_F(GamePlay, every_level_scenario_has_all_its_scene_references_under_the_scene) {
    Boot();
    LoadGamePlay();
    for (int level = 1; level <= 25; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        platform::SceneObject* root = world.Find("Level" + std::to_string(level));
        ASSERT_NE(root, nullptr);
        ASSERT_FALSE(root->components().empty());
        const platform::Component& scenario = *root->components().front();
        for (const platform::FieldInfo& field : scenario.Info().fields) {
            // Only fields that refer to scene objects can be left empty in this sense; numbers and
            // other kinds are passed over.
            if (field.kind != platform::FieldKind::Object) continue;
            EXPECT_NE(field.target(scenario), nullptr) << scenario.Info().name << "." << field.name;
        }
    }
}

TEST_F(GamePlay, every_level_root_carries_the_scenario_of_its_level_and_is_reached_through_it) {
    for (int level = 1; level <= levels::kLevelCount; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        Restart(Config());
        Play(level, level);
        platform::SceneObject& root = *world.Find("Level" + std::to_string(level));
        // The cast gives null when another kind of component comes first on the root, and the
        // assertion then ends the whole test, not just this level.
        auto* scenario = dynamic_cast<LevelScenario*>(root.components().front().get());
        ASSERT_NE(scenario, nullptr);
        EXPECT_EQ(scenario->level(), level);
        EXPECT_EQ(levels::CurrentScenario(), scenario);
        EXPECT_EQ(levels::CurrentLevel(), level);
    }
}

TEST_F(GamePlay, no_level_keeps_a_stand_in_and_a_start_logs_nothing_about_them) {
    Boot();
    LoadGamePlay();
    for (int level = 1; level <= levels::kLevelCount; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        platform::SceneObject& root = *world.Find("Level" + std::to_string(level));
        // A leftover is reported without stopping, so one run names the fields of all levels that
        // still have one.
        for (StandIn* s : root.GetComponentsInChildren<StandIn>(true))
            ADD_FAILURE() << "stand-in for " << s->field;
    }
    for (const std::string& line : world.log().Lines())
        EXPECT_EQ(line.find("stand-in"), std::string::npos) << line;
}

// The safety net for a level that leaves a scene field empty by mistake: the level still plays,
// on objects of its own that are switched off, and the log names every field they fill.
TEST(StandIns, an_empty_scene_field_is_filled_switched_off_and_named_in_the_log) {
    platform::World world(GamePlay::Config());
    platform::SceneObject& root = world.CreateObject("Level25");
    Level25& scenario = root.AddComponent<Level25>();
    platform::SceneObject& kids = world.CreateObject("Kids", &root);
    // Kids is set beforehand while GirlKid and BoyKid stay empty, so the test sees both sides: a
    // set field keeps its object, an empty one gets a new one.
    scenario.Kids = kids;
    content::FillEmptySceneFields(world, root, scenario);
    EXPECT_EQ(scenario.Kids.get(), &kids);
    for (platform::SceneObject* filled : {scenario.GirlKid.get(), scenario.BoyKid.get()}) {
        ASSERT_NE(filled, nullptr);
        EXPECT_FALSE(filled->activeSelf());
        EXPECT_NE(filled->GetComponent<StandIn>(), nullptr);
    }
    EXPECT_EQ(scenario.GirlKid->name(), "GirlKid");
    ASSERT_FALSE(world.log().Lines().empty());
    // Both filled fields are looked for in the same, last line of the log.
    const std::string& line = world.log().Lines().back();
    EXPECT_NE(line.find("GirlKid"), std::string::npos) << line;
    EXPECT_NE(line.find("BoyKid"), std::string::npos) << line;
    EXPECT_EQ(line.find("Kids,"), std::string::npos) << line;
}

TEST_F(GamePlay, every_level_with_a_walkthrough_has_hint_steps_that_its_hint_button_opens) {
    for (int level = 1; level <= levels::kLevelCount; ++level) {
        // A level whose walkthrough file is missing is skipped without failing.
        if (!HasWalkthrough(level)) continue;
        SCOPED_TRACE(testing::Message() << "level " << level);
        Restart(Config());
        Play(level, level);
        Frames(1);
        EXPECT_TRUE(Active("OpenHints"));
        std::string first = "Level" + std::to_string(level) + "Step1";
        // Before the click only the step's own switch is asked for; whether it really shows is
        // checked once the button has opened the hints.
        EXPECT_TRUE(world.Find(first) && world.Find(first)->activeSelf()) << first;
        Click("OpenHints");
        EXPECT_TRUE(Active(first.c_str()));
    }
}
