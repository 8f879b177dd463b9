/*
 * Forwards an agent's calls to the world's NavigationSystem, which does the walking. The system
 * pointer is held from OnEnable to OnDisable. Outside that span the queries answer zero or false,
 * while SetDestination and Warp look the system up for themselves.
 */
#include "platform/nav/NavAgent.h"

#include "platform/nav/NavigationSystem.h"

namespace platform {

// A copy walks on its own: it joins the crowd when its object comes alive.
NavAgent::NavAgent(const NavAgent& other)
    : Behaviour<NavAgent>(other),
      speed(other.speed),
      acceleration(other.acceleration),
      angularSpeed(other.angularSpeed),
      stoppingDistance(other.stoppingDistance),
      radius(other.radius),
      height(other.height),
      isStopped(other.isStopped) {}

void NavAgent::OnEnable() {
    system_ = &world().System<NavigationSystem>();
    system_->Attach(*this);
}

// Detach comes before the pointer is cleared: the system lists agents by raw pointer and must drop
// this one.
void NavAgent::OnDisable() {
    if (system_) system_->Detach(*this);
    system_ = nullptr;
}

// Works before enabling too: the destination is kept in the agent and found again when it joins
// the crowd.
bool NavAgent::SetDestination(const Vec3& target) {
    NavigationSystem& s = system_ ? *system_ : world().System<NavigationSystem>();
    return s.SetDestination(*this, target);
}

Vec3 NavAgent::velocity() const {
    return system_ ? system_->AgentVelocity(*this) : Vec3(0);
}

void NavAgent::SetVelocity(const Vec3& v) {
    if (system_) system_->SetAgentVelocity(*this, v);
}

bool NavAgent::hasPath() const {
    return system_ && system_->AgentHasPath(*this);
}

bool NavAgent::pathPending() const {
    return system_ && system_->AgentPending(*this);
}

float NavAgent::remainingDistance() const {
    return system_ ? system_->RemainingDistance(*this) : 0.0f;
}

void NavAgent::Warp(const Vec3& position) {
    NavigationSystem& s = system_ ? *system_ : world().System<NavigationSystem>();
    s.Warp(*this, position);
}

bool NavAgent::isOnNavMesh() const {
    return system_ && system_->AgentOnMesh(*this);
}

void NavAgent::ResetPath() {
    if (system_) {
        system_->ResetPath(*this);
    } else {
        // With no system attached there is no crowd target to reset; clearing these keeps an
        // earlier destination from being taken up on enabling.
        hasDestination_ = false;
        targetDirty_ = false;
    }
}

}  // namespace platform
