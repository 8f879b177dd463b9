/*
 * Sorts what touches this object into hits and misses, and carries a captured neighbour through
 * his rise, hang and drop. Where the level's traits let the bubble carry him off, a hit goes to
 * Capture, Update lifts the pair, and two chained sequences end the rise and then release him.
 * Elsewhere the scenario is told of the hit. `MoveUpward`, `rising_` and `Enemy` hold the state of
 * a capture between frames. Each step looks up the parts it cannot do without before changing
 * anything, so a refused step leaves the neighbour as he was.
 */
#include "neighbour/DetectEnemy.h"

#include "events/RunningLevel.h"
#include "neighbour/NeighbourAi.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "player/GameHooks.h"
#include "player/IncreaseBubbleSize.h"

using namespace platform;

namespace {
constexpr float kScaredRunSpeed = 2;          // metres per second
constexpr float kScaredChaseDistance = 20;    // metres
constexpr float kRiseSpeed = 0.5f;            // metres per second, up with a captured neighbour
constexpr float kRiseTime = 0.7f;             // seconds a bubble rises with the neighbour
constexpr float kHangTime = 2;                // seconds he then hangs in it
constexpr float kDroppedChaseDistance = 100;  // metres: a dropped neighbour wants the player
}  // namespace

void DetectEnemy::Describe(ClassBuilder<DetectEnemy>& c) {
    c.Field("MoveUpward", &DetectEnemy::MoveUpward);
    c.Field("Enemy", &DetectEnemy::Enemy);
    c.Field("isTouchPlayer", &DetectEnemy::isTouchPlayer);
    c.Field("num", &DetectEnemy::num);
}

// A hit is handled however often this object has hit before; a miss only until it has hit in
// a one-shot level.
void DetectEnemy::OnTriggerEnter(SceneObject& other) {
    if (other.CompareTag("Enemy")) {
        Hit(other);
        return;
    }
    if (isTouchPlayer) return;
    if (LevelScenario* level = Scenario()) level->NeighbourMissed(*this);
}

void DetectEnemy::Hit(SceneObject& neighbour) {
    const levels::LevelTraits& level = levels::CurrentTraits();
    if (!level.bubbleCarriesOff) {
        if (LevelScenario* scenario = Scenario()) scenario->NeighbourHit(*this, neighbour);
        return;
    }
    auto* anim = neighbour.GetComponent<Animator>();
    // Checked ahead of Capture, so a neighbour who cannot play the fall is not left hanging half
    // handled. Levels without the fall need no animator.
    if (level.fallsInBubble && !anim) {
        Report("an animator on " + neighbour.name());
        return;
    }
    if (Capture(neighbour) && level.fallsInBubble) anim->SetBool("Falling", true);
}

// One flag covers every kind of message: after the first report, a different missing part on the
// same object goes unlogged.
void DetectEnemy::Report(const std::string& what) {
    // One line per object: a stream of contacts would otherwise repeat it every frame.
    if (reported_) return;
    reported_ = true;
    world().log().Write("DetectEnemy on " + object().name() + ": the level-" +
                        std::to_string(levels::CurrentLevel()) + " reaction needs " + what +
                        ", which is not in the scene; it is skipped");
}

LevelScenario* DetectEnemy::Scenario() {
    LevelScenario* scenario = levels::CurrentScenario();
    if (!scenario) Report("the scenario of the level being played");
    return scenario;
}

NeighbourAi* DetectEnemy::Neighbour() {
    NeighbourAi* ai = NeighbourAi::instance;
    if (!ai) Report("NeighbourAi.instance");
    return ai;
}

// `GotHit` is set on the neighbour who was struck, while the speeds are set on the published
// NeighbourAi, so both must be found. No timer starts here: he stays dazed until other code resets
// these values.
bool DetectEnemy::Stun(SceneObject& neighbour) {
    auto* struck = neighbour.GetComponent<NeighbourAi>();
    auto* anim = neighbour.GetComponent<Animator>();
    NeighbourAi* ai = Neighbour();
    if (!struck || !anim) Report("a NeighbourAi and an animator on " + neighbour.name());
    if (!struck || !anim || !ai) return false;
    Enemy = neighbour;
    struck->GotHit = true;
    ai->runSpeed = 0;
    ai->walkSpeed = 0;
    anim->SetTrigger("Hit");
    return true;
}

bool DetectEnemy::Scare(SceneObject& neighbour) {
    auto* capsule = neighbour.GetComponent<CapsuleCollider>();
    if (!capsule) Report("a capsule collider on " + neighbour.name());
    NeighbourAi* ai = Neighbour();
    if (!capsule || !ai) return false;
    capsule->isTrigger = false;
    ai->runSpeed = kScaredRunSpeed;
    ai->current_Chase_Distance = kScaredChaseDistance;
    ai->chase_Distance = kScaredChaseDistance;
    return true;
}

bool DetectEnemy::FrightenOut(SceneObject& neighbour) {
    // Scare returns true only when the published NeighbourAi exists, which is why it is used below
    // without a check. If Scare fails, the hit is not counted and later misses still are.
    if (!Scare(neighbour)) return false;
    HitOnce();
    NeighbourAi::instance->isEnemyFeelFear = true;
    return true;
}

bool DetectEnemy::Capture(SceneObject& neighbour) {
    auto* ai = neighbour.GetComponent<NeighbourAi>();
    auto* agent = neighbour.GetComponent<NavAgent>();
    auto* body = neighbour.GetComponent<Rigidbody>();
    SceneObject* hold = object().FindChild("TransformEnemy");
    auto* ownBody = GetComponent<Rigidbody>();
    if (!ai || !agent || !body)
        Report("a NeighbourAi, a NavAgent and a rigid body on " + neighbour.name());
    if (!hold || !ownBody) Report("a child TransformEnemy and a rigid body on " + object().name());
    if (!ai || !agent || !body || !hold || !ownBody) return false;
    // Kept for BackGiveComponentToEnemy, which runs seconds later and has no other way to find
    // him.
    Enemy = neighbour;
    neighbour.SetParent(&object());
    // His behaviour, navigation and physics are all stopped so that none of them moves him against
    // the bubble he now hangs from as a child.
    ai->SetEnabled(false);
    agent->SetEnabled(false);
    body->isKinematic = true;
    body->useGravity = false;
    neighbour.SetPosition(hold->position());
    ownBody->isKinematic = true;
    // Growth is optional, so a bubble without this component is captured with all the same.
    if (auto* growth = GetComponent<IncreaseBubbleSize>()) growth->SetEnabled(false);
    MoveUpward = true;
    return true;
}

void DetectEnemy::Update() {
    if (!MoveUpward) return;
    // Scaled by frame time, so the climb does not depend on the frame rate: 0.5 m/s over 0.7 s is
    // about 0.35 m.
    object().SetPosition(object().position() + Vec3(0, kRiseSpeed * time().deltaTime, 0));
    // With its volume off, the rising bubble reports no further hits or misses.
    if (auto* sphere = GetComponent<SphereCollider>()) sphere->SetEnabled(false);
    // Update runs every frame of the rise, and without this flag each one would start another stop
    // sequence.
    if (!rising_) {
        rising_ = true;
        StartSequence(stopMoveUpward());
    }
}

TimedSequence DetectEnemy::stopMoveUpward() {
    co_await Wait{kRiseTime};
    // Started but not awaited: awaiting it would hold `MoveUpward` true, and the bubble climbing,
    // through the whole hang. The drop comes about 0.7 + 2 = 2.7 seconds after the rise begins.
    StartSequence(BackGiveComponentToEnemy());
    MoveUpward = false;
    rising_ = false;
}

// He drops, runs, and chases from far away; the level shows its way out.
TimedSequence DetectEnemy::BackGiveComponentToEnemy() {
    co_await Wait{kHangTime};
    SceneObject* neighbour = Enemy.get();
    if (!neighbour) co_return;  // gone with a cut scene while he hung
    neighbour->SetParent(nullptr);
    // Only the mesh is hidden; the object itself stays active while this sequence finishes its
    // work.
    if (auto* look = GetComponent<MeshRenderer>()) look->SetEnabled(false);
    auto* body = neighbour->GetComponent<Rigidbody>();
    if (body) body->isKinematic = false;
    if (LevelScenario* level = Scenario()) level->NeighbourDropped(*this);
    auto* ai = neighbour->GetComponent<NeighbourAi>();
    // The distances are written before his behaviour is enabled again, so it resumes with the 100
    // metre reach already in place.
    if (ai) {
        ai->chase_Distance = kDroppedChaseDistance;
        ai->current_Chase_Distance = kDroppedChaseDistance;
    }
    if (auto* anim = neighbour->GetComponent<Animator>()) {
        anim->SetBool("Falling", false);
        anim->SetBool("run", true);
    }
    if (ai) ai->SetEnabled(true);
    if (auto* agent = neighbour->GetComponent<NavAgent>()) agent->SetEnabled(true);
    if (body) body->useGravity = true;
    // `num` falls to 0 with the first release, so a later one from the same object shows no
    // prompt.
    if (num == 1) {
        gamehooks::Prompt2();
        num = 0;
    }
    if (auto* sphere = GetComponent<SphereCollider>()) sphere->SetEnabled(false);
}
