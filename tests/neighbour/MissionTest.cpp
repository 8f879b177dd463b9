/*
 * Runs a MissionAI inside the gameplay scene and checks how each mission sets itself up, counts
 * down, completes or fails. Build creates the objects a mission works on, wires them to the
 * controller while its holder is off, then switches the holder on and runs one frame. The tests
 * call MissionDone or let time pass, then read the controller's fields, the scene's objects and
 * the GameManager's flags. Many expectations depend on the time since Build, so adding frames can
 * move a check past an event.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/GameManager.h"
#include "neighbour/MissionAI.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "support/GamePlayWorld.h"

using namespace platform;

namespace {

// Counts the "Action" messages a car hears.
class CarProbe : public Behaviour<CarProbe> {
  public:
    static constexpr const char* kClassName = "CarProbe";
    // Publishes the method under the message name, so a sender that knows only "Action" can reach
    // it.
    static void Describe(ClassBuilder<CarProbe>& c) { c.Op("Action", &CarProbe::Action); }
    int actions = 0;
    void Action() { ++actions; }
};

// The real gameplay scene, without its neighbour, with a mission controller and everything its
// missions reach: three soldiers (and one switched off), a car, a clock, a bomb and its blast.
struct MissionScene : ::testing::Test {
    World world{testsupport::QuietWorld()};
    MissionAI* mission = nullptr;
    CarProbe* car = nullptr;

    void Build(Mission which) {
        testsupport::LoadGamePlayAt(world, 8);
        world.Find("Enemy")->SetActive(false);
        for (int i = 0; i < 4; ++i) {
            SceneObject& soldier = world.CreateObject("Soldier");
            soldier.SetTag("Soldier");
            // The fourth soldier (i = 3) is off. Missions 3 and 6 expect a count of 3, which shows
            // that an inactive soldier is left out.
            soldier.SetActive(i < 3);
        }
        SceneObject& carObject = world.CreateObject("Car");
        auto& collider = carObject.AddComponent<BoxCollider>();
        car = &carObject.AddComponent<CarProbe>();
        SceneObject& clock = world.CreateObject("TimerPanel");
        // Starts hidden, so finding it active later proves that the mission switched it on.
        clock.SetActive(false);
        SceneObject& text = world.CreateObject("txtTimer", &clock);
        auto& label = text.AddComponent<TextLabel>();

        SceneObject& bomb = world.CreateObject("timeBomb");
        // Differs on purpose from the scale of 1 expected on the placed bomb, so a copy that
        // merely kept the template's scale would fail.
        bomb.SetLocalScale(Vec3(3));
        world.CreateObject("_Time_Bomb");
        SceneObject& point = world.CreateObject("_bombPlacingPosition");
        point.SetPosition(Vec3(20, 0, 20));
        SceneObject& debris = world.CreateObject("explosionObjects");
        // One piece of debris has no body and the other has one; after the blast both must have a
        // body with drag 1.
        world.CreateObject("Crate", &debris);
        world.CreateObject("Barrel", &debris).AddComponent<Rigidbody>();

        SceneObject& holder = world.CreateObject("MissionAI");
        // Kept off until every reference below is set, so the controller does not start with a
        // default mission or empty fields.
        holder.SetActive(false);
        mission = &holder.AddComponent<MissionAI>();
        mission->mission = which;
        mission->btnWeapon = world.CreateObject("btnWeapon");
        mission->moveJoystick = world.CreateObject("moveJoystick");
        mission->carSpecialCollider = collider;
        mission->txtTimer = label;
        mission->timeBomb = bomb;
        mission->explosion = world.CreateObject("explosion");
        mission->explosionObjects = debris;
        mission->pnBlood = world.CreateObject("pnBlood");
        mission->pnBlood->SetActive(false);
        holder.SetActive(true);
        // Gives the controller its first frame before a test acts on it.
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Reads the field by name through the published table; it must hold an int, or std::get
    // throws.
    int Private(const char* field) {
        return std::get<int>(MissionAI::StaticInfo().Field(field)->get(*mission));
    }
    bool Active(const char* name) { return world.Find(name)->activeInHierarchy(); }
    int Copies(const std::string& name) {
        int n = 0;
        // Objects already marked for destruction are left out, so the count is right even before
        // they are removed.
        for (auto& o : world.objects()) n += o->name() == name && !o->destroyPending();
        return n;
    }
    GameManager& Manager() { return *GameManager::instance; }
};

// The expected state after set-up: which controls and clock are visible, the starting seconds, the
// soldiers to kill and the messages the car has received.
struct SetUpCase {
    Mission mission;
    bool weapon, joystick, clock;
    int timer, enemies, carActions;
};

class MissionSetUp : public MissionScene, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(MissionSetUp, hides_shows_and_counts_what_its_mission_needs) {
    const SetUpCase& c = GetParam();
    Build(c.mission);
    // Late enough for the set-up to be done, but before the first count at 2 s, so the timer still
    // shows its full value.
    Seconds(0.6f);
    EXPECT_EQ(Active("btnWeapon"), c.weapon);
    EXPECT_EQ(Active("moveJoystick"), c.joystick);
    EXPECT_EQ(Active("TimerPanel"), c.clock);
    EXPECT_EQ(Private("timer"), c.timer);
    EXPECT_EQ(Private("enemiesToKill"), c.enemies);
    EXPECT_EQ(car->actions, c.carActions);
    // Now about 2.1 s in, just past the first count: 30 becomes 29 and 120 becomes 119, while
    // missions without a clock stay at 0.
    Seconds(1.5f);
    EXPECT_EQ(Private("timer"), c.clock ? c.timer - 1 : 0);
    EXPECT_FALSE(Manager().isOver || Manager().isCompleted);
}

INSTANTIATE_TEST_SUITE_P(
    EveryMission, MissionSetUp,
    ::testing::Values(SetUpCase{Mission::Mission1, true, true, false, 0, 0, 0},
                      SetUpCase{Mission::Mission2, false, true, true, 30, 0, 1},
                      SetUpCase{Mission::Mission3, true, false, false, 0, 3, 0},
                      SetUpCase{Mission::Mission4, true, true, true, 120, 0, 0},
                      SetUpCase{Mission::Mission5, false, true, false, 0, 0, 0},
                      SetUpCase{Mission::Mission6, true, true, false, 0, 3, 0}));

TEST_F(MissionScene, the_clock_counts_down_on_screen_and_fails_the_level_at_zero) {
    Build(Mission::Mission2);
    // The first count comes 2 s in, then one a second: 28 counts by 29.5 s.
    Seconds(29.5f);
    // Counts fall at 2, 3, ... 29 s, which is 28 of them, so 30 - 28 = 2 is left.
    EXPECT_EQ(Private("timer"), 2);
    EXPECT_EQ(mission->txtTimer->text, "2");
    // The count at 30 s leaves 1, so the level must still be running; the one at 31 s reaches 0
    // and ends it.
    Seconds(1);
    EXPECT_FALSE(Manager().isOver);
    Seconds(1);
    EXPECT_EQ(mission->txtTimer->text, "0");
    EXPECT_TRUE(Manager().isOver);
    EXPECT_TRUE(Active("pnGameOver"));
}

struct DoneCase {
    Mission mission;
    int callsToComplete;
};

class MissionDone : public MissionScene, public ::testing::WithParamInterface<DoneCase> {};

// With one call needed the loop does not run. With three, the first two calls must leave the level
// open and the third completes it. Mission 5 is not in the list because its MissionDone places a
// bomb instead.
TEST_P(MissionDone, completes_the_level_at_once_or_at_the_last_soldier) {
    Build(GetParam().mission);
    for (int i = 1; i < GetParam().callsToComplete; ++i) {
        mission->MissionDone();
        Frames(1);
        EXPECT_FALSE(Manager().isCompleted) << "after " << i;
    }
    mission->MissionDone();
    Frames(1);
    EXPECT_TRUE(Manager().isCompleted);
}

INSTANTIATE_TEST_SUITE_P(KillCountOrAtOnce, MissionDone,
                         ::testing::Values(DoneCase{Mission::Mission1, 1},
                                           DoneCase{Mission::Mission2, 1},
                                           DoneCase{Mission::Mission3, 3},
                                           DoneCase{Mission::Mission4, 1},
                                           DoneCase{Mission::Mission6, 3}));

struct BombCase {
    // The two cases bracket the limit: 7.9 is caught and exactly 8 is already out of reach.
    float playerDistance;  // metres from the placing point at the verdict
    bool caught;
};

class PlacingTheBomb : public MissionScene, public ::testing::WithParamInterface<BombCase> {};

// Follows the bomb from placing to verdict: it has blown up by 15 s, nothing is decided at 18.9 s,
// and the verdict is in by 19.1 s.
TEST_P(PlacingTheBomb, places_one_bomb_blows_it_up_and_judges_where_the_player_stood) {
    Build(Mission::Mission5);
    mission->MissionDone();
    Frames(1);
    mission->MissionDone();  // the bomb is placed once
    Frames(1);
    EXPECT_FALSE(Active("_Time_Bomb"));
    // An assertion, because the search below needs a second bomb to find.
    ASSERT_EQ(Copies("timeBomb"), 2);  // the template and the one placed
    SceneObject* placed = nullptr;
    for (auto& o : world.objects()) {
        // The template and the copy share a name, so only identity tells them apart.
        if (o->name() == "timeBomb" && o.get() != mission->timeBomb.get()) placed = o.get();
    }
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->position(), Vec3(20, 0, 20));
    EXPECT_EQ(placed->localScale(), Vec3(1));

    Seconds(15);
    EXPECT_EQ(Copies("timeBomb"), 1);
    // The blast must remove the placed copy and leave the template alive.
    EXPECT_TRUE(mission->timeBomb);
    EXPECT_EQ(Copies("explosion"), 2);
    for (const char* part : {"Crate", "Barrel"}) {
        auto* body = world.Find(part)->GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr) << part;
        EXPECT_EQ(body->drag, 1) << part;
    }
    // The player is moved only after the blast, so the verdict has to use where he stands when it
    // falls, not where he was at the explosion.
    world.Find("Player")->SetActive(true);
    world.Find("Player")->SetPosition(Vec3(20 + GetParam().playerDistance, 0, 20));
    Seconds(3.9f);
    EXPECT_FALSE(Manager().isOver || Manager().isCompleted);
    Seconds(0.2f);
    EXPECT_EQ(Active("pnBlood"), GetParam().caught);
    EXPECT_EQ(Manager().isOver, GetParam().caught);
    EXPECT_EQ(Manager().isCompleted, !GetParam().caught);
}

INSTANTIATE_TEST_SUITE_P(NearOrFar, PlacingTheBomb,
                         ::testing::Values(BombCase{7.9f, true}, BombCase{8.0f, false}));

TEST_F(MissionScene, a_bomb_with_nowhere_to_go_says_so_and_ends_nothing) {
    Build(Mission::Mission5);
    world.Destroy(*world.Find("_bombPlacingPosition"));
    // Lets the destruction take effect before the mission looks for the point.
    Frames(1);
    mission->MissionDone();
    // Longer than the 19 s or so that a placed bomb needs for its verdict, so a late ending would
    // show up here.
    Seconds(20);
    const auto& lines = world.log().Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "MissionAI on MissionAI: no object named \"_bombPlacingPosition\" to place "
                        "the bomb at"),
              lines.end());
    // Only the template is left: no copy was made.
    EXPECT_EQ(Copies("timeBomb"), 1);
    EXPECT_FALSE(Manager().isOver || Manager().isCompleted);
}

}  // namespace
