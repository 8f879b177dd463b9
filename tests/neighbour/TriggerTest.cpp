/*
 * Checks the trigger components by calling their contact handlers directly and comparing the scene
 * with one expected outcome. Each Row gives a level, a contact and an outcome; the parameterised
 * test loads the level, runs the contact on an object named "Zone" and passes the result to Check.
 * Two separate tests cover a falling object and a scene replay.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/Scenes.h"
#include "flow/GameManager.h"
#include "flow/Preferences.h"
#include "levels/Level11.h"
#include "neighbour/CameraRaysDetected.h"
#include "neighbour/DetectionCollision.h"
#include "neighbour/LevelCompleteEnemy.h"
#include "neighbour/LevelCompletePlayer.h"
#include "neighbour/OnDisableFunc.h"
#include "neighbour/PlayNextScene.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "support/GamePlayWorld.h"

using platform::SceneObject;

namespace {

// The real gameplay scene at a given level, with a trigger object of our own beside it.
struct GamePlayAt {
    platform::World world{testsupport::QuietWorld()};

    explicit GamePlayAt(int level) { testsupport::LoadGamePlayAt(world, level); }
    SceneObject& Player() { return *world.Find("Player"); }
    SceneObject& Enemy() { return *world.Find("Enemy"); }
    // Created on first use and found again afterwards, so a world gets only one. It serves as a
    // contact that is neither the player nor the neighbour.
    SceneObject& Crate() {
        SceneObject* c = world.Find("Crate");
        return c ? *c : world.CreateObject("Crate");
    }
    SceneObject& Zone() { return *world.Find("Zone"); }
    template <class T>
    T& Add() {
        // The zone is made on the first call, which puts the component under test first on it.
        // Check relies on that order.
        SceneObject* zone = world.Find("Zone");
        if (!zone) zone = &world.CreateObject("Zone");
        return zone->AddComponent<T>();
    }
    bool Over() const { return GameManager::instance->isOver; }
    bool Completed() const { return GameManager::instance->isCompleted; }
};

// What one contact may lead to. ZoneGone means the zone object is inactive; ZoneSwitchedOff means
// the object stays active and only its component is disabled.
enum class Outcome { Nothing, GameOver, Complete, HandedOver, ZoneGone, ZoneSwitchedOff };

struct Row {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int level;
    // Receives the scene as an argument because the rows are built before any scene is loaded.
    std::function<void(GamePlayAt&)> contact;
    Outcome outcome;
};

// Each state is compared in both directions, so a row also fails on an effect it did not expect:
// Complete, for example, demands that the game is not over. The contact must have created the zone
// first, since it is read here unconditionally.
void Check(GamePlayAt& g, Outcome outcome) {
    EXPECT_EQ(g.Over(), outcome == Outcome::GameOver);
    EXPECT_EQ(g.Completed(), outcome == Outcome::Complete);
    EXPECT_EQ(!g.Zone().activeSelf(), outcome == Outcome::ZoneGone);
    platform::Component& first = *g.Zone().components().front();
    EXPECT_EQ(!first.enabled(), outcome == Outcome::ZoneSwitchedOff);
}

class Reactions : public ::testing::TestWithParam<Row> {};

}  // namespace

TEST_P(Reactions, each_trigger_reacts_to_its_own_contacts_only) {
    const Row& row = GetParam();
    GamePlayAt g(row.level);
    // No frame runs between contact and check, so only what the handler does at once is judged.
    row.contact(g);
    Check(g, row.outcome);
}

// For the rows that hand a level to its script, Nothing means that the contact itself neither
// completes nor fails the level and leaves the zone as it was.
INSTANTIATE_TEST_SUITE_P(
    Table, Reactions,
    ::testing::Values(
        Row{"camera_rays_seen_entering", 3,
            [](GamePlayAt& g) { g.Add<CameraRaysDetected>().OnTriggerEnter(g.Player()); },
            Outcome::GameOver},
        Row{"camera_rays_seen_bumping", 12,
            [](GamePlayAt& g) { g.Add<CameraRaysDetected>().OnCollisionEnter(g.Player()); },
            Outcome::GameOver},
        Row{"camera_rays_ignore_the_neighbour", 3,
            [](GamePlayAt& g) {
                // Both ways of touching are tried, each with an object that is not the player.
                auto& c = g.Add<CameraRaysDetected>();
                c.OnTriggerEnter(g.Enemy());
                c.OnCollisionEnter(g.Crate());
            },
            Outcome::Nothing},
        Row{"neighbour_goal_entered", 21,
            [](GamePlayAt& g) { g.Add<LevelCompleteEnemy>().OnTriggerEnter(g.Enemy()); },
            Outcome::Complete},
        Row{"neighbour_goal_bumped", 5,
            [](GamePlayAt& g) { g.Add<LevelCompleteEnemy>().OnCollisionEnter(g.Enemy()); },
            Outcome::Complete},
        Row{"neighbour_goal_ignores_the_player", 5,
            [](GamePlayAt& g) {
                auto& c = g.Add<LevelCompleteEnemy>();
                c.OnTriggerEnter(g.Player());
                c.OnCollisionEnter(g.Player());
            },
            Outcome::Nothing},
        Row{"player_goal_completes_an_ordinary_level", 1,
            [](GamePlayAt& g) { g.Add<LevelCompletePlayer>().OnTriggerEnter(g.Player()); },
            Outcome::Complete},
        Row{"player_goal_ignores_the_neighbour", 1,
            [](GamePlayAt& g) { g.Add<LevelCompletePlayer>().OnTriggerEnter(g.Enemy()); },
            Outcome::Nothing},
        Row{"player_goal_hands_level_7_to_its_script", 7,
            [](GamePlayAt& g) { g.Add<LevelCompletePlayer>().OnTriggerEnter(g.Player()); },
            Outcome::Nothing},
        Row{"player_goal_hands_level_10_to_its_script", 10,
            [](GamePlayAt& g) { g.Add<LevelCompletePlayer>().OnTriggerEnter(g.Player()); },
            Outcome::Nothing},
        Row{"player_goal_hands_level_17_to_its_script", 17,
            [](GamePlayAt& g) { g.Add<LevelCompletePlayer>().OnTriggerEnter(g.Player()); },
            Outcome::Nothing},
        Row{"player_goal_hands_level_23_to_its_script", 23,
            [](GamePlayAt& g) { g.Add<LevelCompletePlayer>().OnTriggerEnter(g.Player()); },
            Outcome::Nothing},
        Row{"player_goal_counts_in_level_25_and_switches_off_but_keeps_counting", 25,
            [](GamePlayAt& g) {
                // The first contact disables the component. The second still reaches the handler
                // because it is called directly, and even two contacts must not complete the
                // level.
                auto& c = g.Add<LevelCompletePlayer>();
                c.OnTriggerEnter(g.Player());
                c.OnTriggerEnter(g.Player());
            },
            Outcome::ZoneSwitchedOff},
        Row{"next_scene_zone_goes_out_once_the_player_steps_in", 4,
            [](GamePlayAt& g) { g.Add<PlayNextScene>().OnTriggerEnter(g.Player()); },
            Outcome::ZoneGone},
        Row{"next_scene_zone_ignores_the_neighbour", 4,
            [](GamePlayAt& g) { g.Add<PlayNextScene>().OnTriggerEnter(g.Enemy()); },
            Outcome::Nothing},
        Row{"plates_leaving_outside_level_9_change_nothing", 8,
            [](GamePlayAt& g) {
                g.Add<OnDisableFunc>();
                // Switching off is the event under test; the zone is switched on again because
                // Nothing expects it to be active.
                g.Zone().SetActive(false);
                g.Zone().SetActive(true);
            },
            Outcome::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FallingObject, any_contact_lets_it_fall) {
    GamePlayAt g(1);
    SceneObject& vase = g.world.CreateObject("Vase");
    auto& body = vase.AddComponent<platform::Rigidbody>();
    // Gravity is off beforehand, so finding it on afterwards can only come from the contact.
    body.useGravity = false;
    vase.AddComponent<DetectionCollision>().OnCollisionEnter(g.Crate());  // tagged "Untagged"
    EXPECT_TRUE(body.useGravity);
}

TEST(PlatesOfLevelNine, going_away_with_the_scene_is_no_miss) {
    GamePlayAt g(9);
    // Placed on the level's own object, so it goes away as part of the level when the scene is
    // replaced.
    g.world.Find("Level9")->AddComponent<OnDisableFunc>();
    g.world.LoadScene("GamePlay");  // a replay tears the level down
    // Gives the requested load a frame in which to happen; the teardown has to run through without
    // trouble for the last check to be reached.
    g.world.Step(1.0f / 60);
    EXPECT_EQ(g.world.sceneName(), "GamePlay");
}
