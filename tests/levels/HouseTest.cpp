/*
 * Checks that the house can be walked through, both on the neighbour's navigation mesh and by the
 * player's own body. The mesh tests ask for paths between points of the house plan, so a change to
 * the plan moves the tests with it. The others look at the colliders of doors and floors, drive
 * the player up the stairs with the input axis and let doors swing open. Every test begins in
 * level 1.
 */
#include "../flow/GamePlayFixture.h"

#include "content/house/HousePlan.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"

namespace house = content::house;
using platform::Vec3;

namespace {

struct HouseWalks : GamePlay {
    void SetUp() override { Play(1, 1); }
    // True when the neighbour's mesh leads from `from` to within `tolerance` of `to`.
    bool Reachable(Vec3 from, Vec3 to, float tolerance = 0.5f) {
        // Both points are first moved onto the mesh, from at most 1.5 away, because a room's
        // centre need not lie on it exactly.
        Vec3 start, goal;
        if (!platform::Navigation::SamplePosition(world, from, 1.5f, start)) return false;
        if (!platform::Navigation::SamplePosition(world, to, 1.5f, goal)) return false;
        std::vector<Vec3> corners;
        if (!platform::Navigation::CalculatePath(world, start, goal, corners)) return false;
        // A path may end short of its goal, so success alone is not enough. The last corner is
        // measured against the point on the mesh, not against `to`.
        return glm::distance(corners.back(), goal) <= tolerance;
    }
};

}  // namespace

TEST_F(HouseWalks, every_room_can_be_walked_to_from_the_garden_gate) {
    for (const house::RoomPlan& room : house::kRooms) {
        SCOPED_TRACE(std::string(room.name));
        EXPECT_TRUE(Reachable(house::kGatePoint, house::RoomCentre(room.room)));
    }
}

TEST_F(HouseWalks, the_stairs_lead_up_and_the_stair_well_is_fenced) {
    std::vector<Vec3> corners;
    Vec3 bottom{2, house::kGroundFloorTop, -2}, landing{0, house::kStoreyHeight, 5.5f};
    ASSERT_TRUE(platform::Navigation::CalculatePath(world, bottom, landing, corners));
    // The path must end at the upper storey's height; one that stopped below the stairs would end
    // near the ground floor.
    EXPECT_NEAR(corners.back().y, house::kStoreyHeight, 0.3f);
    // Nothing walkable floats in the well above the lower steps.
    Vec3 hit;
    // The small radius keeps the search inside the well; a larger one could find the steps or the
    // floor around it.
    EXPECT_FALSE(platform::Navigation::SamplePosition(world, Vec3(2, 3, 1), 0.2f, hit));
}

TEST_F(HouseWalks, closed_doors_block_people_but_not_the_neighbours_mesh) {
    // The main door is shut in the house's own state; the mesh still runs through its doorway
    // so that levels can open and close it without a new mesh.
    platform::SceneObject* door = world.Find("House/Doors/ClosedMainDoor");
    ASSERT_NE(door, nullptr);
    EXPECT_NE(door->GetComponent<platform::BoxCollider>(), nullptr);
    // The door has a collider that stops people but is not marked static for navigation, which
    // keeps it out of the mesh.
    EXPECT_FALSE(door->GetComponent<platform::BoxCollider>()->navigationStatic);
    EXPECT_TRUE(Reachable(house::kFrontDoorStep, house::RoomCentre(house::Room::Hall)));
}

TEST_F(HouseWalks, every_floor_is_tagged_for_footsteps_and_solid) {
    int floors = 0;
    for (platform::SceneObject* o : world.FindAllWithTag("Floor")) {
        auto* box = o->GetComponent<platform::BoxCollider>();
        ASSERT_NE(box, nullptr) << o->name();
        EXPECT_TRUE(box->navigationStatic) << o->name();
        ++floors;
    }
    // Without this count the loop would also pass if no object carried the tag.
    EXPECT_GE(floors, static_cast<int>(house::kRooms.size()));
}

TEST_F(HouseWalks, the_player_walks_up_the_stairs_to_the_landing) {
    Seconds(6.2f);
    // The dialogue is closed before the player is placed and walked.
    Click("Dialogesoff");
    platform::SceneObject& player = *world.Find("Player");
    player.SetPosition(Vec3(2, house::kGroundFloorTop, -2.5f));
    // Without rotation the player faces +z, the way the stairs climb, so pushing the vertical axis
    // forward leads up them.
    player.SetRotation(platform::Identity());
    Frames(2);
    world.input().SetAxis(platform::Axis::Vertical, 1);
    Seconds(1.5f);
    world.input().SetAxis(platform::Axis::Vertical, 0);
    Frames(2);
    EXPECT_NEAR(player.position().y, house::kStoreyHeight, 0.15f);
    // Being at the right height is not enough: the player must also have come to the head of the
    // stairs, give or take half a unit.
    EXPECT_GT(player.position().z, house::kStairsTopZ - 0.5f);
}

TEST_F(HouseWalks, doors_opened_by_hand_swing_into_the_room_they_lead_to) {
    struct Case {
        const char* door;
        house::Room room;
        const char* doorway;
    };
    const Case cases[] = {{"StoreRoomDoor", house::Room::StoreRoom, "StoreRoomDoorway"},
                          {"lockDoor", house::Room::Kitchen, "KitchenDoorway"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.door);
        platform::SceneObject& panel = *world.Find(c.door);
        panel.GetComponent<platform::Animator>()->SetBool("OpenDoor", true);
        // Gives the opening animation time to swing the panel before its position is read.
        Seconds(1.5f);
        Vec3 doorway = world.Find(c.doorway)->position();
        Vec3 intoRoom = house::RoomCentre(c.room) - doorway;
        Vec3 leaf = panel.position() - doorway;
        // Heights are dropped, so only the direction across the floor is compared.
        leaf.y = intoRoom.y = 0;
        // A dot product above 0.5 means less than 60 degrees between the open panel and the way to
        // the room's centre. A door swinging the other way would give a negative value.
        EXPECT_GT(glm::dot(glm::normalize(leaf), glm::normalize(intoRoom)), 0.5f);
    }
}
