/*
 * Plays one of six missions, picked by `mission`. Start prepares the clock, the soldier count or
 * the hidden controls, and from then on calls to MissionDone report progress. Depending on the
 * mission such a call wins at once, takes one soldier off the count, or starts the bomb sequence.
 * Every verdict goes through EndLevel: a win from MissionDone, a loss from the clock, either one
 * from the bomb.
 */
#include "neighbour/MissionAI.h"

#include <string>

#include "flow/GameManager.h"

using namespace platform;

namespace {
constexpr int kShortClock = 30;    // seconds of the car mission
constexpr int kLongClock = 120;    // seconds of the long timed mission
constexpr float kFirstTick = 2;    // seconds before the clock first counts down
constexpr float kTick = 1;         // seconds per count
constexpr float kCarDelay = 0.5f;  // seconds before the car is set off
constexpr float kBombFuse = 15;    // seconds from placing to the blast
constexpr float kBlastSettle = 4;  // seconds from the blast to the verdict
constexpr float kBlastRadius = 8;  // metres: a player nearer is caught in it
constexpr float kDebrisDrag = 1;   // per second
constexpr const char* kSoldierTag = "Soldier";
constexpr const char* kCarriedBomb = "_Time_Bomb";
constexpr const char* kPlacingPoint = "_bombPlacingPosition";
}  // namespace

void MissionAI::Describe(ClassBuilder<MissionAI>& c) {
    c.Enum("mission", &MissionAI::mission,
           {"Mission1", "Mission2", "Mission3", "Mission4", "Mission5", "Mission6"});
    c.Field("enemiesToKill", &MissionAI::enemiesToKill);
    c.Field("btnWeapon", &MissionAI::btnWeapon);
    c.Field("carSpecialCollider", &MissionAI::carSpecialCollider);
    c.Field("txtTimer", &MissionAI::txtTimer);
    c.Field("timer", &MissionAI::timer);
    c.Field("moveJoystick", &MissionAI::moveJoystick);
    c.Field("timeBomb", &MissionAI::timeBomb);
    c.Field("explosion", &MissionAI::explosion);
    c.Field("explosionObjects", &MissionAI::explosionObjects);
    c.Field("pnBlood", &MissionAI::pnBlood);
    c.Field("once", &MissionAI::once);
    c.Op("MissionDone", &MissionAI::MissionDone);
    c.Op("timeClock", &MissionAI::timeClock);
}

void MissionAI::Start() {
    switch (mission) {
        case Mission::Mission1:
            break;
        case Mission::Mission2:
            btnWeapon->SetActive(false);
            StartClock(kShortClock);
            StartSequence(assignCarSpecial());
            break;
        case Mission::Mission3:
            // Counted once, here, replacing any value the scene stored; a soldier added later is
            // not included.
            enemiesToKill = static_cast<int>(world().FindAllWithTag(kSoldierTag).size());
            moveJoystick->SetActive(false);
            break;
        case Mission::Mission4:
            StartClock(kLongClock);
            break;
        case Mission::Mission5:
            btnWeapon->SetActive(false);
            break;
        case Mission::Mission6:
            enemiesToKill = static_cast<int>(world().FindAllWithTag(kSoldierTag).size());
            break;
    }
}

void MissionAI::StartClock(int seconds) {
    if (SceneObject* shown = txtTimer->object().parent()) shown->SetActive(true);
    // Only the number is set, not the label, which keeps its scene text until the first tick
    // writes 29 or 119.
    timer = seconds;
    // The string is the name Describe registers timeClock under. With the first count after 2
    // seconds and the others 1 second apart, a 30-second clock reaches 0 after 2 + 29 = 31
    // seconds.
    InvokeRepeating("timeClock", kFirstTick, kTick);
}

void MissionAI::timeClock() {
    timer -= 1;
    txtTimer->text = std::to_string(timer);
    if (timer <= 0) EndLevel(false);
}

void MissionAI::MissionDone() {
    switch (mission) {
        case Mission::Mission3:
        case Mission::Mission6:
            enemiesToKill -= 1;
            // With three soldiers the third call wins. In a scene that has none, the first call
            // takes 0 to -1 and wins too.
            if (enemiesToKill <= 0) EndLevel(true);
            break;
        case Mission::Mission1:
        case Mission::Mission2:
        case Mission::Mission4:
            EndLevel(true);
            break;
        case Mission::Mission5:
            // Nothing is decided yet: the verdict comes 15 + 4 = 19 seconds after the bomb is
            // placed.
            StartSequence(placingBomb());
            break;
    }
}

void MissionAI::EndLevel(bool won) {
    GameManager& manager = *GameManager::instance;
    if (won) {
        manager.LevelComplete();
    } else {
        manager.GameOver();
    }
}

// The car listens for "Action" if it cares; a car that does not is no fault.
TimedSequence MissionAI::assignCarSpecial() {
    co_await Wait{kCarDelay};
    SceneObject& car = carSpecialCollider->object();
    // Each component that offers "Action" is invoked, not just the first one found.
    for (auto& c : car.components()) {
        if (const OperationInfo* op = c->Info().Operation("Action")) op->invoke(*c, 0);
    }
}

TimedSequence MissionAI::placingBomb() {
    // The flag is set before the first wait, so a repeated MissionDone during the fuse cannot
    // place a second bomb.
    if (once) co_return;
    once = true;
    if (SceneObject* carried = world().Find(kCarriedBomb)) carried->SetActive(false);
    SceneObject* point = world().Find(kPlacingPoint);
    if (!point) {
        world().log().Write("MissionAI on " + object().name() + ": no object named \"" +
                            kPlacingPoint + "\" to place the bomb at");
        co_return;
    }
    // Copied now because the blast and the distance check come seconds later and must use the spot
    // where the bomb was placed, even if the point has moved since.
    Vec3 at = point->position();
    Quat facing = point->rotation();
    SceneObject& bomb = world().Instantiate(*timeBomb, at, facing);
    bomb.SetLocalScale(Vec3(1));
    // Held as a reference that can be tested after the fuse, in case the bomb is gone by then.
    ObjectRef placed(bomb);

    co_await Wait{kBombFuse};
    // The bomb that went off goes, not the template it was copied from.
    if (placed) world().Destroy(*placed);
    world().Instantiate(*explosion, at, facing);
    for (SceneObject* debris : explosionObjects->children()) {
        auto* body = debris->GetComponent<Rigidbody>();
        // A piece without a rigidbody gets one, so that physics can move it and the drag has
        // something to act on.
        if (!body) body = &debris->AddComponent<Rigidbody>();
        body->drag = kDebrisDrag;
    }

    co_await Wait{kBlastSettle};
    SceneObject* player = world().FindWithTag("Player");
    // Measured at the verdict, not at the blast: a player 7.9 metres away loses, one at exactly 8
    // metres wins. If no player is found, the level is won.
    if (player && glm::distance(player->position(), at) < kBlastRadius) {
        pnBlood->SetActive(true);
        EndLevel(false);
    } else {
        EndLevel(true);
    }
}
