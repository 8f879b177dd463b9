// The timed halves of the hit reactions: the stunned neighbour coming round, and the bubble
// that lifts him, hangs and lets him drop.
#include "levels/Level13_CutScene1.h"
#include "levels/Level20_CutScene1.h"
#include "levels/Level3_CutScene1.h"
#include "levels/Level9.h"
#include "neighbour/DetectEnemy.h"
#include "neighbour/NeighbourAi.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "player/GameHooks.h"

using namespace platform;

namespace {
constexpr float kStunTime = 2;                // seconds a struck neighbour stands dazed
constexpr float kRiseTime = 0.7f;             // seconds a bubble rises with the neighbour
constexpr float kHangTime = 2;                // seconds he then hangs in it
constexpr float kFleeRunSpeed = 2;            // metres per second
constexpr float kFleeChaseDistance = 20;      // metres
constexpr float kDroppedChaseDistance = 100;  // metres: a dropped neighbour wants the player
constexpr float kRecoveredWalkSpeed = 0.8f;   // metres per second
constexpr float kRecoveredRunSpeed = 2;       // metres per second
}  // namespace

TimedSequence DetectEnemy::AfterBottleHit() {
    world().log().Write("BeforeBottleHit");
    co_await Wait{kStunTime};
    world().log().Write("AfterBottleHit");
    auto* l3 = Need<Level3_CutScene1>("Level3_CutScene1");
    NeighbourAi* ai = Neighbour();
    if (!l3 || !ai) co_return;
    l3->OpenDoorsMain();
    if (auto* struck = l3->Enemy->GetComponent<NeighbourAi>()) struck->GotHit = false;
    ai->runSpeed = kFleeRunSpeed;
    ai->current_Chase_Distance = kFleeChaseDistance;
    ai->chase_Distance = kFleeChaseDistance;
    ai->isEnemyFeelFear = true;
}

TimedSequence DetectEnemy::AfterPanHit() {
    world().log().Write("BeforePanHit");
    if (NeighbourAi* ai = Neighbour()) {
        ai->runSpeed = 0;
        ai->walkSpeed = 0;
    }
    co_await Wait{kStunTime};
    world().log().Write("AfterAfterHit");
    auto* l9 = Need<Level9>("Level9");
    NeighbourAi* ai = Neighbour();
    if (!l9 || !ai) co_return;
    if (auto* struck = l9->Enemy->GetComponent<NeighbourAi>()) struck->GotHit = false;
    ai->walkSpeed = kRecoveredWalkSpeed;
    ai->runSpeed = kRecoveredRunSpeed;
}

TimedSequence DetectEnemy::stopMoveUpward() {
    co_await Wait{kRiseTime};
    StartSequence(BackGiveComponentToEnemy());
    MoveUpward = false;
    rising_ = false;
}

TimedSequence DetectEnemy::BackGiveComponentToEnemy() {
    co_await Wait{kHangTime};
    SceneObject* enemy = Enemy.get();
    if (!enemy) co_return;  // gone with a cut scene while he hung
    enemy->SetParent(nullptr);
    if (auto* look = GetComponent<MeshRenderer>()) look->SetEnabled(false);
    auto* body = enemy->GetComponent<Rigidbody>();
    if (body) body->isKinematic = false;

    switch (gamehooks::CurrentLevel()) {
        case 13:
            if (auto* l13 = Need<Level13_CutScene1>("Level13_CutScene1")) {
                l13->LevelCompleteMagicEura->SetActive(true);
            }
            break;
        case 20:
            if (auto* l20 = Need<Level20_CutScene1>("Level20_CutScene1")) {
                l20->LevelCompleteMagicEura->SetActive(true);
            }
            break;
        default:
            break;
    }

    auto* ai = enemy->GetComponent<NeighbourAi>();
    if (ai) {
        ai->chase_Distance = kDroppedChaseDistance;
        ai->current_Chase_Distance = kDroppedChaseDistance;
    }
    if (auto* anim = enemy->GetComponent<Animator>()) {
        anim->SetBool("Falling", false);
        anim->SetBool("run", true);
    }
    if (ai) ai->SetEnabled(true);
    if (auto* agent = enemy->GetComponent<NavAgent>()) agent->SetEnabled(true);
    if (body) body->useGravity = true;
    if (num == 1) {
        gamehooks::Prompt2();
        num = 0;
    }
    if (auto* sphere = GetComponent<SphereCollider>()) sphere->SetEnabled(false);
}
