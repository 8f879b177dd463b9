/*
 * Walks the player into the lock of a padlocked door and checks that the lock passes from the door
 * to the hands. A parameterised test covers levels with and without a code input, which has to
 * appear as the lock is taken. Two more cover a code level whose scenario is absent and a body
 * that is not the player.
 */
#include <gtest/gtest.h>

#include "PlayerRoom.h"
#include "levels/Level12.h"
#include "levels/Level24_CutScene1.h"
#include "player/LockOpenningScript.h"

using namespace platform;

namespace {

// The test room's padlocked door, at a level of the test's choosing.
struct LockRoom : PlayerRoom {
    void SetUp() override {}

    // The code-input object of a code-lock level, with the scenario that owns it switched off:
    // only its instance and that field take part.
    template <class Scenario>
    SceneObject& AddCodeInput() {
        SceneObject& input = world.CreateObject("LevelUnlockInputField");
        // Starts off, so a test can tell whether taking the lock switched it on.
        input.SetActive(false);
        auto& scenario = world.CreateObject("Scenario").AddComponent<Scenario>();
        scenario.SetEnabled(false);
        scenario.LevelUnlockInputField = input;
        return input;
    }
    void WalkIntoTheLock() {
        // Setting the origin 1 m below the lock object lets the player's body overlap it; the sync
        // and two frames then let the contact be noticed.
        Player().SetPosition(Obj("LockOpenningObject").position() - Vec3(0, 1, 0));
        Physics::SyncTransforms(world);
        Frames(2);
    }
    bool Unlocking() {
        return Obj("HandLock/HandAtLock").Require<Animator>().GetBool("UnlockLocker");
    }
};

struct LockCase {
    int level;
    SceneObject* (*addInput)(LockRoom&);  // null: the level has no code entry
};

// A plain function for each scenario type, so that its address fits the case table's function
// pointer.
template <class Scenario>
SceneObject* CodeInputOf(LockRoom& room) {
    return &room.AddCodeInput<Scenario>();
}

class WalkingIntoTheLock : public LockRoom, public ::testing::WithParamInterface<LockCase> {};

TEST_P(WalkingIntoTheLock, takes_the_lock_into_the_hands_and_shows_the_levels_code_input) {
    Open(GetParam().level);
    // Made only after Open has set up the room, and before the player touches the lock.
    SceneObject* input = GetParam().addInput ? GetParam().addInput(*this) : nullptr;
    Frames(1);
    ASSERT_EQ(LockOpenningScript::instance,
              Obj("LockOpenningObject").GetComponent<LockOpenningScript>());
    EXPECT_TRUE(Active("DoorLock"));
    EXPECT_FALSE(Active("HandLock"));

    WalkIntoTheLock();
    EXPECT_TRUE(Unlocking());
    EXPECT_FALSE(Active("Hands"));
    EXPECT_TRUE(Active("HandLock"));
    EXPECT_FALSE(Active("DoorLock"));
    if (input) {
        EXPECT_TRUE(input->activeInHierarchy());
    }
    // The streamed front() is evaluated only when the check fails, so an empty log is never asked
    // for its first line.
    EXPECT_TRUE(world.log().Lines().empty()) << world.log().Lines().front();
}

// Elsewhere the lock still changes hands, with no code to type.
INSTANTIATE_TEST_SUITE_P(CodeLockLevelsAndOthers, WalkingIntoTheLock,
                         ::testing::Values(LockCase{1, nullptr},
                                           LockCase{12, &CodeInputOf<Level12>},
                                           LockCase{24, &CodeInputOf<Level24_CutScene1>},
                                           LockCase{25, nullptr}));

TEST_F(LockRoom, a_code_lock_level_played_without_its_scenario_still_swaps_the_locks) {
    Open(12);
    WalkIntoTheLock();
    EXPECT_TRUE(Unlocking());
    EXPECT_TRUE(Active("HandLock"));
    EXPECT_FALSE(Active("DoorLock"));
}

TEST_F(LockRoom, nothing_but_the_player_takes_the_lock) {
    Open(12);
    SceneObject& input = AddCodeInput<Level12>();
    SceneObject& visitor = world.CreateObject("Visitor");
    visitor.SetTag("Enemy");
    visitor.SetPosition(Obj("LockOpenningObject").position());
    visitor.AddComponent<SphereCollider>().radius = 0.3f;
    // Without gravity the body hangs at the lock for the whole half second instead of dropping
    // away from it.
    visitor.AddComponent<Rigidbody>().useGravity = false;
    Seconds(0.5f);
    EXPECT_FALSE(Unlocking());
    EXPECT_TRUE(Active("Hands"));
    EXPECT_TRUE(Active("DoorLock"));
    EXPECT_FALSE(input.activeInHierarchy());
}

}  // namespace
