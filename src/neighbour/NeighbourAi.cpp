#include "neighbour/NeighbourAi.h"

void NeighbourAi::Describe(platform::ClassBuilder<NeighbourAi>& c) {
    c.Field("anim", &NeighbourAi::anim);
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
}
void NeighbourAi::Start() {}
void NeighbourAi::OnDestroy() {
    if (instance == this) instance = nullptr;
}
void NeighbourAi::Update() {}
void NeighbourAi::Patrolll() {}
void NeighbourAi::Chasee() {}
void NeighbourAi::Attack() {}
void NeighbourAi::SetNewRandomDestination() {}
void NeighbourAi::OnTriggerEnter(platform::SceneObject&) {}
void NeighbourAi::OnTriggerStay(platform::SceneObject&) {}
void NeighbourAi::OnTriggerExit(platform::SceneObject&) {}
platform::TimedSequence NeighbourAi::EnableCaughtAnim() {
    co_return;
}
platform::TimedSequence NeighbourAi::GameOve() {
    co_return;
}
