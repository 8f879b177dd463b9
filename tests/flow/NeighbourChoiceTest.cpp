/*
 * Follows the choice of neighbour from the stored Character keys to the models in the level: the
 * hunting body, the actor of the opening cut scene and the body that grabs the player. The first
 * test makes the choice through the menu, the second writes the keys directly to cover all five
 * and the case of no choice. The last compares the looks themselves, without a world.
 */
#include "MenuFixture.h"
#include "content/neighbour/NeighbourLooks.h"
#include "neighbour/NeighbourAi.h"

namespace {
// Switched on itself: the neighbour as a whole is hidden while the opening cut scene plays.
bool On(platform::World& world, const std::string& path) {
    // A path that finds nothing counts as off and does not crash.
    platform::SceneObject* o = world.Find(path);
    return o && o->activeSelf();
}
}  // namespace

TEST_F(Menus, the_neighbour_chosen_in_the_menu_is_the_only_one_that_hunts) {
    SetPref("UnlockAllNeighbors_6_99", 1);
    Open("MainMenu");
    Click("Shop_Pan");
    Click("PreviewNeighbor_Pan");
    Click("Charact_3");
    Click("SelectCharacter");
    // Loaded in the same world without a restart, so the keys written by the menu are the ones the
    // level reads.
    world.LoadSceneNow("GamePlay");
    Frames(2);
    for (int n = 1; n <= 5; ++n) {
        std::string model = "Enemy/MainMesh/Character" + std::to_string(n);
        EXPECT_EQ(On(world, model), n == 3) << model;
    }
}

TEST_F(GamePlay, every_neighbour_the_store_names_hunts_and_is_caught_as_itself) {
    // 0 stands for a store without a Character key.
    for (int chosen = 0; chosen <= 5; ++chosen) {
        SCOPED_TRACE(testing::Message() << "chosen " << chosen);
        Restart(Config());
        Boot();
        // Written between Boot and the loading of the level, so the choice is in place when the
        // level starts.
        if (chosen) world.prefs().SetInt("Character" + std::to_string(chosen), 1);
        LoadGamePlay();
        int shown = chosen ? chosen : 1;  // no choice: the scene's own, the first
        for (int n = 1; n <= 5; ++n) {
            std::string suffix = std::to_string(n);
            EXPECT_EQ(On(world, "Enemy/MainMesh/Character" + suffix), n == shown) << n;
            EXPECT_EQ(On(world, "Cutscene1/NeighbourActor/ActorCharacter" + suffix), n == shown)
                << n;
        }
        // The catch hides the hunting body and shows the grabbing one, in the same clothes.
        world.Find("Enemy")->SetActive(true);
        world.Find("CaughtAnim")->SetActive(true);
        world.Find("MainMesh")->SetActive(false);
        Frames(1);
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(On(world, "CaughtAnim/CaughtCharacter" + std::to_string(n)), n == shown) << n;
    }
}

TEST(NeighbourLooks, the_five_neighbours_differ_in_clothes_hair_and_build) {
    for (int a = 1; a <= content::kNeighbourCharacters; ++a) {
        // Starting at a + 1 compares each pair once and no look with itself: ten pairs for five
        // neighbours.
        for (int b = a + 1; b <= content::kNeighbourCharacters; ++b) {
            const content::NeighbourLook& x = content::NeighbourLookOf(a);
            const content::NeighbourLook& y = content::NeighbourLookOf(b);
            SCOPED_TRACE(testing::Message() << x.nameKey << " and " << y.nameKey);
            EXPECT_NE(x.top, y.top);
            // Two neighbours may share a hair style if the colour differs, or a height if the
            // girth does; the top alone must differ for each pair.
            EXPECT_TRUE(x.hairStyle != y.hairStyle || x.hair != y.hair);
            EXPECT_TRUE(x.height != y.height || x.girth != y.girth);
        }
    }
}
