#include "neighbour/DetectEnemy.h"

#include "flow/HintsManager.h"
#include "levels/Level15_CutScene1.h"
#include "levels/Level17.h"
#include "levels/Level2_CutScene1.h"
#include "levels/Level3_CutScene1.h"
#include "levels/Level7_CutScene1.h"
#include "levels/Level9.h"
#include "neighbour/NeighbourAi.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "player/GameHooks.h"
#include "player/IncreaseBubbleSize.h"
#include "player/PlayerInteractions.h"

using namespace platform;

namespace {
constexpr float kScaredRunSpeed = 2;        // metres per second
constexpr float kScaredChaseDistance = 20;  // metres
constexpr float kRiseSpeed = 0.5f;          // metres per second, up with a captured neighbour
}  // namespace

void DetectEnemy::Describe(ClassBuilder<DetectEnemy>& c) {
    c.Field("MoveUpward", &DetectEnemy::MoveUpward);
    c.Field("Enemy", &DetectEnemy::Enemy);
    c.Field("isTouchPlayer", &DetectEnemy::isTouchPlayer);
    c.Field("num", &DetectEnemy::num);
}

void DetectEnemy::OnTriggerEnter(SceneObject& other) {
    if (other.CompareTag("Enemy")) {
        Hit(other);
    } else {
        Miss();
    }
}

void DetectEnemy::Report(const std::string& what) {
    // One line per object: a stream of contacts would otherwise repeat it every frame.
    if (reported_) return;
    reported_ = true;
    world().log().Write("DetectEnemy on " + object().name() + ": the level-" +
                        std::to_string(gamehooks::CurrentLevel()) + " reaction needs " + what +
                        ", which is not in the scene; it is skipped");
}

NeighbourAi* DetectEnemy::Neighbour() {
    if (!NeighbourAi::instance) Report("NeighbourAi.instance");
    return NeighbourAi::instance;
}

// A hit is handled whether or not this object has hit before.
void DetectEnemy::Hit(SceneObject& enemy) {
    switch (gamehooks::CurrentLevel()) {
        case 2:
            FrightenOut<Level2_CutScene1>(enemy, "Level2_CutScene1");
            break;
        case 3: {
            auto* l3 = Need<Level3_CutScene1>("Level3_CutScene1");
            if (!l3 || !Stun(enemy)) return;
            world().log().Write("Bottle hit");
            StartSequence(AfterBottleHit());
            enemy.GetComponent<CapsuleCollider>()->isTrigger = false;
            isTouchPlayer = true;
            l3->throwWater_FootStep->SetActive(false);
            break;
        }
        case 7:
            // Level 7 plays Level14_CutScene1: this scenario is not in play there, and the
            // reaction says so.
            FrightenOut<Level7_CutScene1>(enemy, "Level7_CutScene1");
            break;
        case 9: {
            auto* l9 = Need<Level9>("Level9");
            if (!l9 || !Stun(enemy)) return;
            isTouchPlayer = true;
            StartSequence(AfterPanHit());
            l9->TimeEnemyHit += 1;
            break;
        }
        case 13:
            Capture(enemy);
            break;
        case 15:
            FrightenOut<Level15_CutScene1>(enemy, "Level15_CutScene1");
            break;
        case 17: {
            auto* l17 = Need<Level17>("Level17");
            NeighbourAi* ai = Neighbour();
            if (!l17 || !ai) return;
            isTouchPlayer = true;
            l17->CheckPoints->SetActive(true);
            ai->current_Chase_Distance = kScaredChaseDistance;
            ai->chase_Distance = kScaredChaseDistance;
            gamehooks::Prompt3();
            world().Destroy(object());
            break;
        }
        case 20: {
            auto* anim = enemy.GetComponent<Animator>();
            if (!anim) {
                Report("an animator on " + enemy.name());
                return;
            }
            if (Capture(enemy)) anim->SetBool("Falling", true);
            break;
        }
        default:
            break;
    }
}

// A miss ends the game at once, without the neighbour's catch, except where the level gives
// the player another go.
void DetectEnemy::Miss() {
    if (isTouchPlayer) return;
    switch (gamehooks::CurrentLevel()) {
        case 2:
        case 15:
            return;
        case 3: {
            auto* l3 = Need<Level3_CutScene1>("Level3_CutScene1");
            PlayerInteractions* hands = PlayerInteractions::instance;
            if (!hands) Report("PlayerInteractions.instance");
            if (!l3 || !hands) return;
            object().SetActive(false);
            if (!hands->SecondChanceLvl3) {
                l3->WaterBottle2->SetActive(true);
                gamehooks::Prompt4();
                hands->SecondChanceLvl3 = true;
                return;
            }
            break;
        }
        case 9: {
            auto* l9 = Need<Level9>("Level9");
            HintsManager* hints = HintsManager::Instance;
            if (!hints) Report("HintsManager.Instance");
            NeighbourAi* frozen = l9 ? l9->Enemy->GetComponent<NeighbourAi>() : nullptr;
            if (l9 && !frozen) Report("a NeighbourAi on Level9.Enemy");
            if (!frozen || !hints) return;
            object().SetActive(false);
            world().log().Write("Missed");
            hints->YouMissedPan->SetActive(true);
            frozen->SetEnabled(false);
            return;
        }
        default:
            object().SetActive(false);
            break;
    }
    gamehooks::FailLevel();
}

// The main door opens and the frightened neighbour makes for his way out.
template <class Scenario>
void DetectEnemy::FrightenOut(SceneObject& enemy, const char* className) {
    auto* scenario = Need<Scenario>(className);
    NeighbourAi* ai = Neighbour();
    if (!scenario || !ai || !Scare(enemy)) return;
    isTouchPlayer = true;
    scenario->OpenDoorsMain();
    ai->isEnemyFeelFear = true;
}

bool DetectEnemy::Stun(SceneObject& enemy) {
    auto* struck = enemy.GetComponent<NeighbourAi>();
    auto* anim = enemy.GetComponent<Animator>();
    auto* capsule = enemy.GetComponent<CapsuleCollider>();
    NeighbourAi* ai = Neighbour();
    if (!struck || !anim || !capsule)
        Report("a NeighbourAi, an animator and a capsule on " + enemy.name());
    if (!struck || !anim || !capsule || !ai) return false;
    Enemy = enemy;
    struck->GotHit = true;
    ai->runSpeed = 0;
    ai->walkSpeed = 0;
    anim->SetTrigger("Hit");
    return true;
}

bool DetectEnemy::Scare(SceneObject& enemy) {
    auto* capsule = enemy.GetComponent<CapsuleCollider>();
    if (!capsule) Report("a capsule collider on " + enemy.name());
    NeighbourAi* ai = Neighbour();
    if (!capsule || !ai) return false;
    capsule->isTrigger = false;
    ai->runSpeed = kScaredRunSpeed;
    ai->current_Chase_Distance = kScaredChaseDistance;
    ai->chase_Distance = kScaredChaseDistance;
    return true;
}

bool DetectEnemy::Capture(SceneObject& enemy) {
    auto* ai = enemy.GetComponent<NeighbourAi>();
    auto* agent = enemy.GetComponent<NavAgent>();
    auto* body = enemy.GetComponent<Rigidbody>();
    SceneObject* hold = object().FindChild("TransformEnemy");
    auto* ownBody = GetComponent<Rigidbody>();
    if (!ai || !agent || !body)
        Report("a NeighbourAi, a NavAgent and a rigid body on " + enemy.name());
    if (!hold || !ownBody) Report("a child TransformEnemy and a rigid body on " + object().name());
    if (!ai || !agent || !body || !hold || !ownBody) return false;
    Enemy = enemy;
    enemy.SetParent(&object());
    ai->SetEnabled(false);
    agent->SetEnabled(false);
    body->isKinematic = true;
    body->useGravity = false;
    enemy.SetPosition(hold->position());
    ownBody->isKinematic = true;
    if (auto* growth = GetComponent<IncreaseBubbleSize>()) growth->SetEnabled(false);
    MoveUpward = true;
    return true;
}

void DetectEnemy::Update() {
    if (!MoveUpward) return;
    object().SetPosition(object().position() + Vec3(0, kRiseSpeed * time().deltaTime, 0));
    if (auto* sphere = GetComponent<SphereCollider>()) sphere->SetEnabled(false);
    if (!rising_) {
        rising_ = true;
        StartSequence(stopMoveUpward());
    }
}
