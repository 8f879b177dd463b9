#include "../flow/GamePlayFixture.h"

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
