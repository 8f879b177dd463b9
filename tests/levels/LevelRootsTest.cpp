#include <cstdio>
#include <filesystem>

#include "../flow/GamePlayFixture.h"
#include "events/RunningLevel.h"
#include "levels/StandIn.h"

namespace {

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
        auto* scenario = dynamic_cast<LevelScenario*>(root.components().front().get());
        ASSERT_NE(scenario, nullptr);
        EXPECT_EQ(scenario->level(), level);
        EXPECT_EQ(levels::CurrentScenario(), scenario);
        EXPECT_EQ(levels::CurrentLevel(), level);
    }
}

TEST_F(GamePlay, a_level_with_a_walkthrough_has_no_stand_in_and_every_stand_in_is_logged) {
    Boot();
    LoadGamePlay();
    for (int level = 1; level <= levels::kLevelCount; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        std::string rootName = "Level" + std::to_string(level);
        platform::SceneObject& root = *world.Find(rootName);
        auto standIns = root.GetComponentsInChildren<StandIn>(true);
        if (HasWalkthrough(level)) {
            for (StandIn* s : standIns) ADD_FAILURE() << "stand-in for " << s->field;
            continue;
        }
        std::string line;
        for (const std::string& l : world.log().Lines()) {
            if (l.rfind(rootName + " is not built yet", 0) == 0) line = l;
        }
        for (StandIn* s : standIns) {
            std::string field = s->field.substr(s->field.find('.') + 1);
            EXPECT_NE(line.find(field), std::string::npos) << s->field << " not in: " << line;
        }
    }
}

TEST_F(GamePlay, every_level_with_a_walkthrough_has_hint_steps_that_its_hint_button_opens) {
    for (int level = 1; level <= levels::kLevelCount; ++level) {
        if (!HasWalkthrough(level)) continue;
        SCOPED_TRACE(testing::Message() << "level " << level);
        Restart(Config());
        Play(level, level);
        Frames(1);
        EXPECT_TRUE(Active("OpenHints"));
        std::string first = "Level" + std::to_string(level) + "Step1";
        EXPECT_TRUE(world.Find(first) && world.Find(first)->activeSelf()) << first;
        Click("OpenHints");
        EXPECT_TRUE(Active(first.c_str()));
    }
}
