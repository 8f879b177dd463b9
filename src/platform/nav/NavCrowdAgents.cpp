// The NavigationSystem's side of its agents: joining and leaving the crowd, the requests handed
// to it, and the crowd's results taken back into the agents' objects.
#include <algorithm>
#include <cmath>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavRuntime.h"
#include "platform/nav/NavigationSystem.h"

namespace platform {

using nav::NavRuntime;
using nav::Ptr;
using nav::ToVec3;

namespace {

// How far an agent's object may be from the mesh and still be put on it, metres.
const Vec3 kPlacementExtents(2.0f, 3.0f, 2.0f);
// How far a destination may be from the mesh, metres: a point off the mesh (inside furniture,
// in the air above a floor) heads for the nearest point that is on it.
const Vec3 kDestinationExtents(4.0f, 4.0f, 4.0f);
// An object further than this from where the crowd put it was moved by something else, metres.
constexpr float kFollowTolerance = 0.05f;
// A new destination this close to the current one slides the path end instead of planning
// again, so a destination renewed every frame (a chase) keeps its path; an object moved this
// little slides the agent along with it; metres.
constexpr float kSlideDistance = 1.0f;
// This close to its destination an agent has arrived and stands still, metres.
constexpr float kArrivedWithin = 0.05f;
// Below this speed an agent keeps its heading, metres per second.
constexpr float kTurnMinSpeed = 0.05f;

// The crowd times a link crossing by the top speed, so it never sees a speed of zero; an agent
// told to stand is parked instead.
constexpr float kMinCrowdSpeed = 0.01f;

dtCrowdAgentParams MakeParams(const NavAgent& a, bool parked) {
    dtCrowdAgentParams p{};
    p.radius = std::clamp(a.radius, 0.01f, nav::kMaxCrowdAgentRadius);
    p.height = std::max(a.height, 0.01f);
    p.maxAcceleration = std::max(a.acceleration, 0.0f);
    p.maxSpeed = std::max(a.speed, kMinCrowdSpeed);
    p.collisionQueryRange = p.radius * 12;
    p.pathOptimizationRange = p.radius * 30;
    p.separationWeight = 2;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // A standing agent does not step aside for others.
    if (!parked) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

bool WantsToStand(const NavAgent& a, bool arrived) {
    return a.isStopped || arrived || !(a.speed > 0);
}

bool Pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float WrapAngle(float a) {
    while (a > glm::pi<float>()) a -= glm::two_pi<float>();
    while (a < -glm::pi<float>()) a += glm::two_pi<float>();
    return a;
}

// Turns the object about the vertical towards `velocity`, at most `maxStep` radians.
void TurnTowards(SceneObject& o, const Vec3& velocity, float maxStep) {
    const Vec3 f = o.forward();
    const float current = std::atan2(f.x, f.z);
    const float delta = WrapAngle(std::atan2(velocity.x, velocity.z) - current);
    const float step = std::clamp(delta, -maxStep, maxStep);
    o.SetRotation(glm::angleAxis(current + step, Vec3(0, 1, 0)));
}

bool FindNearest(NavRuntime& rt, const Vec3& p, const Vec3& extents, dtPolyRef& ref, Vec3& out) {
    float nearest[3];
    ref = 0;
    dtStatus s = rt.query->findNearestPoly(Ptr(p), Ptr(extents), &rt.current, &ref, nearest);
    if (dtStatusFailed(s) || !ref) return false;
    out = ToVec3(nearest);
    return true;
}

}  // namespace

void NavigationSystem::Attach(NavAgent& agent) {
    // Joins the crowd at the next frame: during a scene load the mesh is still the old scene's.
    agent.crowdIndex_ = -1;
    agent.applied_ = {};
    agents_.push_back(&agent);
}

void NavigationSystem::Detach(NavAgent& agent) {
    RemoveFromCrowd(agent);
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
}

bool NavigationSystem::AddToCrowd(NavAgent& agent) {
    SceneObject& o = agent.object();
    Vec3 pos = o.position();
    dtPolyRef ref = 0;
    Vec3 snapped;
    if (FindNearest(*runtime_, pos, kPlacementExtents, ref, snapped)) pos = snapped;
    agent.holding_ = false;
    agent.parked_ = false;
    const dtCrowdAgentParams params = MakeParams(agent, false);
    const int idx = runtime_->crowd->addAgent(Ptr(pos), &params);
    if (idx < 0) {
        if (!reportedCrowdFull_) {
            reportedCrowdFull_ = true;
            world_.log().Write("NavAgent on " + o.name() + ": more than " +
                               std::to_string(nav::kMaxCrowdAgents) +
                               " agents; this one stands still");
        }
        return false;
    }
    agent.crowdIndex_ = idx;
    agent.applied_ = {agent.speed, agent.acceleration, agent.radius, agent.height, false};
    if (ref) o.SetPosition(pos);
    if (agent.hasDestination_) {
        // The destination was found on whatever mesh stood when it was set; find it again here.
        Vec3 dest;
        agent.hasDestination_ =
            FindNearest(*runtime_, agent.requested_, kDestinationExtents, ref, dest);
        agent.destination_ = agent.hasDestination_ ? dest : agent.destination_;
        agent.targetRef_ = ref;
        agent.targetDirty_ = agent.hasDestination_;
    }
    return true;
}

void NavigationSystem::RemoveFromCrowd(NavAgent& agent) {
    if (agent.crowdIndex_ >= 0 && runtime_) runtime_->crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

bool NavigationSystem::SetDestination(NavAgent& agent, const Vec3& target) {
    if (!EnsureMesh()) return false;
    dtPolyRef ref = 0;
    Vec3 dest;
    if (!FindNearest(*runtime_, target, kDestinationExtents, ref, dest)) return false;
    agent.requested_ = target;
    // Arrived and asked for the same place again (a chase of someone standing still): stay.
    if (agent.holding_ && glm::distance(dest, agent.destination_) <= kArrivedWithin) return true;
    agent.destination_ = dest;
    agent.targetRef_ = ref;
    agent.hasDestination_ = true;
    agent.targetDirty_ = true;
    agent.holding_ = false;
    return true;
}

void NavigationSystem::ApplyDestination(NavAgent& agent) {
    if (!agent.targetDirty_ || agent.parked_) return;
    dtCrowdAgent* ag = runtime_->crowd->getEditableAgent(agent.crowdIndex_);
    if (ag->state == DT_CROWDAGENT_STATE_INVALID) return;  // off the mesh: kept until warped on
    const Vec3& dest = agent.destination_;
    const auto ref = static_cast<dtPolyRef>(agent.targetRef_);
    const bool near = glm::distance(dest, ToVec3(ag->targetPos)) < kSlideDistance;
    if (near && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        if (ag->partial) {
            // Still out of reach: the crowd plans again on its own while it waits at the end.
            dtVcopy(ag->targetPos, Ptr(dest));
            ag->targetRef = ref;
            agent.targetDirty_ = false;
            return;
        }
        if (ag->corridor.moveTargetPosition(Ptr(dest), runtime_->query, &runtime_->current) &&
            glm::distance(ToVec3(ag->corridor.getTarget()), dest) < 0.1f) {
            ag->targetRef = ag->corridor.getLastPoly();
            dtVcopy(ag->targetPos, ag->corridor.getTarget());
            agent.targetDirty_ = false;
            return;
        }
    } else if (near && Pending(ag->targetState)) {
        return;  // the search under way is close enough; the slide follows once it ends
    }
    runtime_->crowd->requestMoveTarget(agent.crowdIndex_, ref, Ptr(dest));
    agent.targetDirty_ = false;
}

void NavigationSystem::ResetPath(NavAgent& agent) {
    if (agent.crowdIndex_ >= 0) runtime_->crowd->resetMoveTarget(agent.crowdIndex_);
    agent.hasDestination_ = false;
    agent.targetDirty_ = false;
    agent.holding_ = false;
}

void NavigationSystem::Warp(NavAgent& agent, const Vec3& position) {
    Vec3 pos = position;
    dtPolyRef ref = 0;
    Vec3 snapped;
    if (EnsureMesh() && FindNearest(*runtime_, position, kPlacementExtents, ref, snapped))
        pos = snapped;
    agent.object().SetPosition(pos);
    if (agent.crowdIndex_ < 0) return;  // joins the crowd where its object now stands
    RemoveFromCrowd(agent);
    AddToCrowd(agent);
}

void NavigationSystem::FollowObject(NavAgent& agent) {
    dtCrowdAgent* ag = runtime_->crowd->getEditableAgent(agent.crowdIndex_);
    const Vec3 objectPos = agent.object().position();
    const Vec3 d = objectPos - ToVec3(ag->npos);
    const float flat = d.x * d.x + d.z * d.z;
    // A body resting on the physical floor sits a little under the mesh; that is not a move.
    const bool level = std::abs(d.y) <= settings_.maxClimb;
    if (level && flat <= kFollowTolerance * kFollowTolerance) return;
    if (level && flat < kSlideDistance * kSlideDistance &&
        ag->state == DT_CROWDAGENT_STATE_WALKING) {
        // A nudge (a push, a small correction) slides the agent over the mesh and keeps its
        // path and its pace.
        ag->corridor.movePosition(Ptr(objectPos), runtime_->query, &runtime_->current);
        dtVcopy(ag->npos, ag->corridor.getPos());
        return;
    }
    Warp(agent, objectPos);
}

void NavigationSystem::SyncParameters(NavAgent& agent) {
    const bool stand = WantsToStand(agent, agent.holding_);
    if (stand != agent.parked_) Park(agent, stand);
    const NavAgent::Applied& a = agent.applied_;
    if (a.speed == agent.speed && a.acceleration == agent.acceleration &&
        a.radius == agent.radius && a.height == agent.height && a.parked == stand) {
        return;
    }
    const dtCrowdAgentParams params = MakeParams(agent, stand);
    runtime_->crowd->updateAgentParameters(agent.crowdIndex_, &params);
    agent.applied_ = {agent.speed, agent.acceleration, agent.radius, agent.height, stand};
}

// A parked agent asks the crowd for no velocity at all: it stops at once rather than sliding
// to a halt, and starts no link crossing while it stands. Its destination stays, and is
// planned for again when it walks on.
void NavigationSystem::Park(NavAgent& agent, bool park) {
    if (park) {
        agent.parkedRemaining_ = RemainingDistance(agent);
        const float zero[3] = {0, 0, 0};
        runtime_->crowd->requestMoveVelocity(agent.crowdIndex_, zero);
        dtCrowdAgent* ag = runtime_->crowd->getEditableAgent(agent.crowdIndex_);
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
        dtVset(ag->dvel, 0, 0, 0);
    } else if (agent.hasDestination_) {
        agent.targetDirty_ = true;
    }
    agent.parked_ = park;
}

void NavigationSystem::TakeResult(NavAgent& agent, float dt) {
    const dtCrowdAgent* ag = runtime_->crowd->getAgent(agent.crowdIndex_);
    if (ag->state == DT_CROWDAGENT_STATE_INVALID) return;
    SceneObject& o = agent.object();
    o.SetPosition(ToVec3(ag->npos));
    const Vec3 v = ToVec3(ag->vel);
    if (agent.angularSpeed > 0 && v.x * v.x + v.z * v.z > kTurnMinSpeed * kTurnMinSpeed) {
        TurnTowards(o, v, glm::radians(agent.angularSpeed) * dt);
    }
    // Arriving ends in a stand, not in a crawl that never quite gets there.
    if (agent.parked_) return;
    agent.holding_ = agent.hasDestination_ && !agent.targetDirty_ &&
                     ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
                     RemainingDistance(agent) <= std::max(agent.stoppingDistance, kArrivedWithin);
}

Vec3 NavigationSystem::AgentVelocity(const NavAgent& agent) const {
    if (agent.crowdIndex_ < 0 || !runtime_) return Vec3(0);
    return ToVec3(runtime_->crowd->getAgent(agent.crowdIndex_)->vel);
}

void NavigationSystem::SetAgentVelocity(NavAgent& agent, const Vec3& v) {
    if (agent.crowdIndex_ < 0 || !runtime_) return;
    dtVcopy(runtime_->crowd->getEditableAgent(agent.crowdIndex_)->vel, Ptr(v));
}

float NavigationSystem::RemainingDistance(const NavAgent& agent) const {
    if (agent.crowdIndex_ < 0 || !runtime_ || !agent.hasDestination_) return 0;
    const dtCrowdAgent* ag = runtime_->crowd->getAgent(agent.crowdIndex_);
    Vec3 prev = ToVec3(ag->npos);
    // Not planned yet: as the crow flies.
    if (agent.targetDirty_ || Pending(ag->targetState))
        return glm::distance(prev, agent.destination_);
    if (agent.parked_) return agent.parkedRemaining_;
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 0;
    float d = 0;
    for (int i = 0; i < ag->ncorners; ++i) {
        const Vec3 c = ToVec3(ag->cornerVerts + static_cast<ptrdiff_t>(i) * 3);
        d += glm::distance(prev, c);
        prev = c;
    }
    const bool reachesEnd =
        ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
    if (!reachesEnd) d += glm::distance(prev, ToVec3(ag->corridor.getTarget()));
    return d;
}

bool NavigationSystem::AgentPending(const NavAgent& agent) const {
    if (agent.targetDirty_) return true;
    if (agent.crowdIndex_ < 0 || !runtime_) return false;
    return Pending(runtime_->crowd->getAgent(agent.crowdIndex_)->targetState);
}

bool NavigationSystem::AgentHasPath(const NavAgent& agent) const {
    if (!agent.hasDestination_ || agent.crowdIndex_ < 0 || !runtime_) return false;
    if (agent.parked_) return true;
    return runtime_->crowd->getAgent(agent.crowdIndex_)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavigationSystem::AgentOnMesh(const NavAgent& agent) const {
    if (agent.crowdIndex_ < 0 || !runtime_) return false;
    return runtime_->crowd->getAgent(agent.crowdIndex_)->state != DT_CROWDAGENT_STATE_INVALID;
}

}  // namespace platform
