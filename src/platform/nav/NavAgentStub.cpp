/*
 * Implements the agent and the mesh queries without any navigation. A destination is remembered,
 * so a path is reported until ResetPath, but nothing here moves the object.
 */
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavQueries.h"

namespace platform {

// The destination is not copied, so a copy starts without a path.
NavAgent::NavAgent(const NavAgent& other)
    : Behaviour<NavAgent>(other),
      speed(other.speed),
      acceleration(other.acceleration),
      angularSpeed(other.angularSpeed),
      stoppingDistance(other.stoppingDistance),
      radius(other.radius),
      height(other.height),
      isStopped(other.isStopped) {}
NavAgent::~NavAgent() = default;
// Accepts every target as it stands, with no snapping to a mesh.
bool NavAgent::SetDestination(const Vec3& target) {
    destination_ = target;
    hasDestination_ = true;
    return true;
}
Vec3 NavAgent::velocity() const {
    return Vec3(0);
}
bool NavAgent::hasPath() const {
    return hasDestination_;
}
bool NavAgent::pathPending() const {
    return false;
}
// Zero even with a destination set, so a distance test alone reads as arrived.
float NavAgent::remainingDistance() const {
    return 0;
}
void NavAgent::Warp(const Vec3&) {}
bool NavAgent::isOnNavMesh() const {
    return false;
}
void NavAgent::ResetPath() {
    hasDestination_ = false;
}
void NavAgent::OnEnable() {}
void NavAgent::OnDisable() {}
void NavAgent::OnDestroy() {}
void NavAgent::Update() {}

namespace Navigation {
// The output point is left unwritten.
bool SamplePosition(World&, const Vec3&, float, Vec3&) {
    return false;
}
bool CalculatePath(World&, const Vec3&, const Vec3&, std::vector<Vec3>&) {
    return false;
}
}  // namespace Navigation

}  // namespace platform
