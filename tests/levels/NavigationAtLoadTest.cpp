#include <vector>

#include "../flow/GamePlayFixture.h"
#include "platform/Navigation.h"
#include "platform/nav/NavigationSystem.h"

// Level 7 has no neighbour, so nothing in it walks the house: its mesh is still made with the
// load, and a path asked for in play finds it ready instead of building it then.
TEST_F(GamePlay, a_level_without_a_neighbour_has_the_house_mesh_ready_from_the_load) {
    Play(7, 7);
    ASSERT_FALSE(Active("Enemy"));
    auto* nav = world.FindSystem<platform::NavigationSystem>();
    ASSERT_NE(nav, nullptr);
    EXPECT_TRUE(nav->hasMesh());
    const int builds = nav->buildCount() + nav->diskHits();

    Seconds(6);
    std::vector<platform::Vec3> corners;
    EXPECT_TRUE(platform::Navigation::CalculatePath(world, {0.5f, 0, -1.5f}, {8, 0, -5}, corners));
    EXPECT_EQ(nav->buildCount() + nav->diskHits(), builds);
}
