#pragma once

#include <cstdint>
#include <vector>

#include "platform/Scene.h"

namespace platform {
class NavAgent;
}

// What the neighbour is doing. Stored as a 32-bit integer so the published value is stable.
enum class NeighbourAii : int32_t { PATROL = 0, CHASE = 1, ATTACK = 2 };

// Moves a character through the house: walks between random points of the navigation mesh,
// runs after the player who comes near, and catches the player who touches its trigger volume.
// Other components steer it only through its public fields. The catch reacts even while the
// component is switched off: contact reactions reach disabled components.
class NeighbourAi : public platform::Behaviour<NeighbourAi> {
  public:
    static constexpr const char* kClassName = "NeighbourAi";
    // The most recently created character.
    static inline platform::Published<NeighbourAi> instance;
    static void Describe(platform::ClassBuilder<NeighbourAi>& c);

  private:
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::NavAgent> navAgent;

  public:
    NeighbourAii enemyState = NeighbourAii::PATROL;
    float walkSpeed = 0.5f;             // metres per second while patrolling
    float runSpeed = 4;                 // metres per second while chasing
    float chase_Distance = 10;          // metres: chase a player this close or closer
    float current_Chase_Distance = 10;  // metres: chase_Distance is restored to this after a chase
    float attack_Distance = 1.8f;       // metres: a hostile chaser stands idle this close
    float chase_After_Attack_Distance = 2;  // metres beyond attack_Distance that end ATTACK
    float patrol_Radius_Minimum = 20;       // metres
    float patrol_Radius_max = 60;           // metres
    float patrol_for_this_time = 15;        // seconds towards one patrol destination

  private:
    float patrol_Timer = 15;  // seconds

  public:
    float wait_before_attack = 3;  // seconds between turns towards the player in ATTACK

  private:
    float attack_Timer = 3;  // seconds
    platform::ObjectRef Target;

  public:
    platform::ObjectRef CaughtAnim;
    std::vector<platform::ObjectRef> MainMesh;
    bool GotHit = false;
    platform::ObjectRef AttackCamera;
    bool isEnemyFeelFear = false;
    platform::ObjectRef EnemyNewDestination;
    bool IsEnemy = true;
    platform::ObjectRef OffmeshLinks;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update();

    void Patrolll();
    void Chasee();
    void Attack();
    void SetNewRandomDestination();

    void OnTriggerEnter(platform::SceneObject& other) override;
    void OnTriggerStay(platform::SceneObject& other) override;
    void OnTriggerExit(platform::SceneObject& other) override;

  private:
    float DistanceToTarget() const;
    platform::Vec3 RandomInsideUnitSphere();
    void SetLevelAttackTrigger();
    // The catch: the level's attack animation, the catch camera, then the caught sequence.
    void BeginCatch();
    platform::TimedSequence EnableCaughtAnim();
    platform::TimedSequence GameOve();
};
