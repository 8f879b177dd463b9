/*
 * Calls the trigger callbacks of CheckPlayerInMagicEura and DetectEnemy1 by hand and checks what
 * they change in the scene. Play has to run first in a test, because it loads the level and fills
 * the zone and aura pointers. Results are read partly from those objects and partly from the
 * static instances of Level11, PlayerInteractions and SC_FPSController.
 */
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "flow/Preferences.h"
#include "levels/Level11.h"
#include "neighbour/CheckPlayerInMagicEura.h"
#include "neighbour/DetectEnemy1.h"
#include "platform/Scene.h"
#include "player/PlayerInteractions.h"
#include "player/SC_FPSController.h"
#include "support/GamePlayWorld.h"

using platform::SceneObject;

namespace {

// The gameplay scene at one level with a glowing zone beside the player.
struct Zone : ::testing::Test {
    platform::World world{testsupport::QuietWorld()};
    SceneObject* zone = nullptr;
    CheckPlayerInMagicEura* aura = nullptr;

    void Play(int level) {
        testsupport::LoadGamePlayAt(world, level);
        zone = &world.CreateObject("MagicEura");
        aura = &zone->AddComponent<CheckPlayerInMagicEura>();
        // Both objects start hidden, so finding one active later shows that the callback revealed
        // it.
        aura->CameraLockTextBox = world.CreateObject("CameraLockTextBox");
        aura->CameraLockTextBox->SetActive(false);
        aura->MedicineForLevel14 = world.CreateObject("MedicineForLevel14");
        aura->MedicineForLevel14->SetActive(false);
    }
    // Usable only after Play, since the lookup needs a loaded scene.
    SceneObject& Player() { return *world.Find("Player"); }
};

}  // namespace

TEST_F(Zone, in_level_11_the_lock_text_shows_only_while_inside_and_the_password_stays) {
    Play(11);
    // A text the level already has is kept. It is hidden next so that entering the zone has
    // something to reveal.
    if (!Level11::instance->PasswordText)
        Level11::instance->PasswordText = world.CreateObject("PasswordText");
    Level11::instance->PasswordText->SetActive(false);
    aura->OnTriggerEnter(Player());
    EXPECT_TRUE(aura->CameraLockTextBox->activeSelf());
    EXPECT_TRUE(Level11::instance->PasswordText->activeSelf());
    aura->OnTriggerExit(Player());
    EXPECT_FALSE(aura->CameraLockTextBox->activeSelf());
    EXPECT_TRUE(Level11::instance->PasswordText->activeSelf());
    EXPECT_TRUE(zone->activeSelf());
}

TEST_F(Zone, in_level_7_it_reveals_the_medicine_and_empties_the_hands) {
    for (bool holding : {true, false}) {
        SCOPED_TRACE(holding ? "holding an item" : "empty hands");
        // Rebuilding the world in place gives the second pass a fresh scene, while the fixture
        // still destroys one living world at the end. zone and aura dangle until Play sets them
        // again.
        world.~World();
        new (&world) platform::World(testsupport::QuietWorld());
        Play(7);
        SceneObject& hand = world.CreateObject("HeldCola");
        PlayerInteractions::instance->HandObject = holding ? platform::ObjectRef(hand) : nullptr;
        SC_FPSController::instance->NoItemPose = false;
        aura->OnTriggerEnter(Player());
        EXPECT_TRUE(aura->MedicineForLevel14->activeSelf());
        // When held, HeldCola must end inactive; otherwise it is not in the hand and must stay
        // active. NoItemPose was cleared above, so true comes from the callback in both passes.
        EXPECT_EQ(hand.activeSelf(), !holding);
        EXPECT_TRUE(SC_FPSController::instance->NoItemPose);
        EXPECT_TRUE(zone->activeSelf());
    }
}

TEST_F(Zone, elsewhere_it_goes_out_when_the_player_steps_in_and_ignores_anyone_else) {
    Play(5);
    // The enemy goes first, while the zone is still lit; after the player's entry this check could
    // prove nothing.
    aura->OnTriggerEnter(*world.Find("Enemy"));
    EXPECT_TRUE(zone->activeSelf());
    aura->OnTriggerEnter(Player());
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_FALSE(aura->MedicineForLevel14->activeSelf());
    EXPECT_FALSE(aura->CameraLockTextBox->activeSelf());
}

TEST_F(Zone, the_doorway_watch_unlocks_while_the_neighbour_stands_in_it) {
    Play(2);
    auto& watch = zone->AddComponent<DetectEnemy1>();
    ASSERT_TRUE(PlayerInteractions::instance->IsLevel7DoorClosed);
    watch.OnTriggerEnter(Player());
    // The player entering, and later leaving, must not touch the flag; only the Enemy object flips
    // it.
    EXPECT_TRUE(PlayerInteractions::instance->IsLevel7DoorClosed);
    watch.OnTriggerEnter(*world.Find("Enemy"));
    EXPECT_FALSE(PlayerInteractions::instance->IsLevel7DoorClosed);
    watch.OnTriggerExit(Player());
    EXPECT_FALSE(PlayerInteractions::instance->IsLevel7DoorClosed);
    watch.OnTriggerExit(*world.Find("Enemy"));
    EXPECT_TRUE(PlayerInteractions::instance->IsLevel7DoorClosed);
}
