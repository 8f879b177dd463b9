/*
 * Update runs the handler for the current enemyState; the handlers steer the nav agent and switch
 * the state by the distance to the player, so a patrol and a chase step can share one frame.
 * Contact with the player, or an AttackCamera found active, leads to BeginCatch, whose sequence
 * hides the player, disables this component and hands on to GameOve to end the game. Awake has to
 * find the animator, the agent and the player before any handler uses them.
 */
#include "neighbour/NeighbourAi.h"

#include "events/RunningLevel.h"
#include "flow/GameManager.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"

using platform::Vec3;

void NeighbourAi::Describe(platform::ClassBuilder<NeighbourAi>& c) {
    c.Field("anim", &NeighbourAi::anim);
    c.Field("navAgent", &NeighbourAi::navAgent);
    c.Enum("enemyState", &NeighbourAi::enemyState, {"PATROL", "CHASE", "ATTACK"});
    c.Field("walkSpeed", &NeighbourAi::walkSpeed);
    c.Field("runSpeed", &NeighbourAi::runSpeed);
    c.Field("chase_Distance", &NeighbourAi::chase_Distance);
    c.Field("current_Chase_Distance", &NeighbourAi::current_Chase_Distance);
    c.Field("attack_Distance", &NeighbourAi::attack_Distance);
    c.Field("chase_After_Attack_Distance", &NeighbourAi::chase_After_Attack_Distance);
    c.Field("patrol_Radius_Minimum", &NeighbourAi::patrol_Radius_Minimum);
    c.Field("patrol_Radius_max", &NeighbourAi::patrol_Radius_max);
    c.Field("patrol_for_this_time", &NeighbourAi::patrol_for_this_time);
    c.Field("patrol_Timer", &NeighbourAi::patrol_Timer);
    c.Field("wait_before_attack", &NeighbourAi::wait_before_attack);
    c.Field("attack_Timer", &NeighbourAi::attack_Timer);
    c.Field("Target", &NeighbourAi::Target);
    c.Field("CaughtAnim", &NeighbourAi::CaughtAnim);
    c.Field("GotHit", &NeighbourAi::GotHit);
    c.Field("AttackCamera", &NeighbourAi::AttackCamera);
    c.Field("isEnemyFeelFear", &NeighbourAi::isEnemyFeelFear);
    c.Field("EnemyNewDestination", &NeighbourAi::EnemyNewDestination);
    c.Field("IsEnemy", &NeighbourAi::IsEnemy);
    c.Field("OffmeshLinks", &NeighbourAi::OffmeshLinks);
    c.Op("Patrolll", &NeighbourAi::Patrolll);
    c.Op("Chasee", &NeighbourAi::Chasee);
    c.Op("Attack", &NeighbourAi::Attack);
    c.Op("SetNewRandomDestination", &NeighbourAi::SetNewRandomDestination);
}

void NeighbourAi::Awake() {
    instance = this;
    anim = object().GetComponent<platform::Animator>();
    navAgent = object().GetComponent<platform::NavAgent>();
    Target = world().FindWithTag("Player");
}

void NeighbourAi::Start() {
    enemyState = NeighbourAii::PATROL;
    // Starting at the limit lets the first patrol frame pick a destination: with 15 s, 15 + 0.02
    // already exceeds 15.
    patrol_Timer = patrol_for_this_time;
    attack_Timer = wait_before_attack;
    // Remembers the starting value, so a chase_Distance changed during play lasts only until a
    // chase is given up.
    current_Chase_Distance = chase_Distance;
}

void NeighbourAi::OnDestroy() {
    // A character created later may have taken over `instance` in its own Awake; that entry must
    // survive this one's end.
    if (instance == this) instance = nullptr;
}

void NeighbourAi::Update() {
    if (GotHit) return;
    // Each state is read afresh, so a patrol frame that spots the player is followed by a
    // chase frame at once.
    if (enemyState == NeighbourAii::PATROL) Patrolll();
    if (enemyState == NeighbourAii::CHASE) Chasee();
    if (enemyState == NeighbourAii::ATTACK && IsEnemy) Attack();

    // Level 10 catches only on first contact, never from a lingering touch.
    if (levels::CurrentTraits().catchesOnFirstContactOnly) return;
    // The camera doubles as a signal: whatever shows it, OnTriggerStay included, starts the catch
    // here.
    if (!AttackCamera->activeInHierarchy()) return;
    BeginCatch();
}

// A straight line in three dimensions, so height counts: a player one floor up can be within
// range.
float NeighbourAi::DistanceToTarget() const {
    return glm::distance(object().position(), Target->position());
}

void NeighbourAi::Patrolll() {
    OffmeshLinks->SetActive(false);
    navAgent->isStopped = false;
    navAgent->speed = walkSpeed;

    patrol_Timer += time().deltaTime;
    if (patrol_Timer > patrol_for_this_time) {
        SetNewRandomDestination();
        patrol_Timer = 0;
    }

    if (glm::length(navAgent->velocity()) > 0) {
        anim->SetBool(isEnemyFeelFear ? platform::NameId("run") : platform::NameId("walk"), true);
    } else {
        anim->SetBool("walk", false);
    }

    // Chasee gives up only beyond chase_Distance, so a player at exactly that distance does not
    // flip the state back and forth.
    if (DistanceToTarget() <= chase_Distance) {
        anim->SetBool("walk", false);
        enemyState = NeighbourAii::CHASE;
    }
}

void NeighbourAi::SetNewRandomDestination() {
    // Fleeing is done in CHASE. If the player is beyond chase_Distance, Chasee returns to PATROL
    // in the same frame with a full timer, so the next patrol frame comes through here again.
    if (isEnemyFeelFear) {
        enemyState = NeighbourAii::CHASE;
        navAgent->SetDestination(EnemyNewDestination->position());
        return;
    }
    platform::Random& random = world().random();
    float radius = random.Range(patrol_Radius_Minimum, patrol_Radius_max);
    // The radius is an upper bound, not the distance itself: radius 40 with a sphere point 0.3
    // from the centre gives a point 12 m away, nearer than the default minimum of 20.
    Vec3 point = object().position() + RandomInsideUnitSphere() * radius;
    Vec3 hit{0};
    // Nothing within reach: keep walking where we were going instead of heading for the
    // world origin, which may lie outside the house.
    if (platform::Navigation::SamplePosition(world(), point, radius, hit)) {
        navAgent->SetDestination(hit);
    }
}

// Draws points in the enclosing cube and rejects those outside the sphere, which keeps the spread
// even. The sphere fills about 52% of the cube, so two draws are enough on average.
Vec3 NeighbourAi::RandomInsideUnitSphere() {
    platform::Random& random = world().random();
    for (;;) {
        Vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

void NeighbourAi::Chasee() {
    OffmeshLinks->SetActive(true);
    navAgent->isStopped = false;
    navAgent->speed = runSpeed;
    // Set again every chase frame because the player keeps moving.
    navAgent->SetDestination(isEnemyFeelFear ? EnemyNewDestination->position()
                                             : Target->position());

    if (glm::length(navAgent->velocity()) > 0) {
        anim->SetBool("run", true);
        if (!IsEnemy) anim->SetBool("idle", false);
    } else {
        anim->SetBool("run", false);
    }

    // Measured to the player even while fleeing: a frightened neighbour still gives up once
    // the player is far away.
    float d = DistanceToTarget();
    if (d <= attack_Distance) {
        if (IsEnemy) {
            anim->SetBool("idle", true);
            anim->SetBool("run", false);
            anim->SetBool("walk", false);
        }
        // Still in CHASE: closeness changes only the pose of a hostile neighbour. The catch itself
        // starts from contact or from the camera check in Update.
        return;
    }
    if (d > chase_Distance) {
        anim->SetBool("run", false);
        enemyState = NeighbourAii::PATROL;
        patrol_Timer = patrol_for_this_time;  // the next patrol frame picks a destination
        // If chase_Distance was raised from 10 to 30 during play, the chase holds out to 30 m and
        // the next one needs 10 m again.
        if (chase_Distance != current_Chase_Distance) chase_Distance = current_Chase_Distance;
    }
}

void NeighbourAi::Attack() {
    navAgent->SetVelocity(Vec3(0));
    navAgent->isStopped = true;

    attack_Timer += time().deltaTime;
    if (attack_Timer > wait_before_attack) {
        Vec3 toPlayer = Target->position() - object().position();
        toPlayer.y = 0;
        // A player straight above or below gives no direction to turn to.
        if (glm::dot(toPlayer, toPlayer) > 0) {
            platform::Quat look = glm::quatLookAtLH(glm::normalize(toPlayer), Vec3(0, 1, 0));
            // Covers a tenth of the remaining angle per turn: 90 degrees off becomes 81, then
            // nothing more until wait_before_attack has passed again.
            object().SetRotation(glm::slerp(object().rotation(), look, 0.1f));
        }
        attack_Timer = 0;
    }

    // With the defaults ATTACK ends beyond 1.8 + 2 = 3.8 m; the margin keeps small steps of the
    // player from ending it.
    if (DistanceToTarget() > attack_Distance + chase_After_Attack_Distance) {
        enemyState = NeighbourAii::CHASE;
    }
}

void NeighbourAi::SetLevelAttackTrigger() {
    // A level without an attack trigger leaves the animator as it is.
    if (const char* trigger = levels::CurrentTraits().attackTrigger) {
        anim->SetTrigger(trigger);
    }
}

void NeighbourAi::BeginCatch() {
    SetLevelAttackTrigger();
    AttackCamera->SetActive(true);
    StartSequence(EnableCaughtAnim());
}

void NeighbourAi::OnTriggerEnter(platform::SceneObject& other) {
    if (!other.CompareTag("Player")) return;
    BeginCatch();
}

void NeighbourAi::OnTriggerStay(platform::SceneObject& other) {
    if (!other.CompareTag("Player")) return;
    anim->SetTrigger("Attack");
    // Starts no sequence itself; Update sees the camera and begins the catch, unless the level
    // catches on first contact only.
    AttackCamera->SetActive(true);
}

void NeighbourAi::OnTriggerExit(platform::SceneObject& other) {
    if (!other.CompareTag("Player")) return;
    enemyState = NeighbourAii::CHASE;
}

platform::TimedSequence NeighbourAi::EnableCaughtAnim() {
    Target->SetActive(false);
    object().GetComponent<platform::Rigidbody>()->freezeRotation = true;
    // Stops Update, whose camera check would otherwise begin another catch each frame. This
    // sequence goes on, since it is tied to the object and not to the enabled flag.
    SetEnabled(false);

    co_await platform::Wait{4};
    for (auto& part : MainMesh) part->SetActive(false);
    CaughtAnim->SetActive(true);
    AttackCamera->SetActive(false);
    StartSequence(GameOve());
}

platform::TimedSequence NeighbourAi::GameOve() {
    // Waits count scaled time, so time may stop only afterwards. With the 4 s before, the game
    // ends 9 scaled seconds into the catch.
    co_await platform::Wait{5};
    GameManager::instance->GameOver();
    world().SetTimeScale(0);
    // Comes last because the sequence running here belongs to this object.
    object().SetActive(false);
}
