#pragma once

#include <cstdint>

#include "platform/World.h"

namespace platform {

class NavigationSystem;

// Walks its object over the navigation mesh towards a destination, in its per-frame step on
// scaled time. Switching the component off (or its object) takes it off the crowd; switching
// it on again puts it back where its object stands.
class NavAgent : public Behaviour<NavAgent> {
  public:
    static constexpr const char* kClassName = "NavAgent";
    static void Describe(ClassBuilder<NavAgent>& c) {
        c.Field("speed", &NavAgent::speed);
        c.Field("acceleration", &NavAgent::acceleration);
        c.Field("angularSpeed", &NavAgent::angularSpeed);
        c.Field("stoppingDistance", &NavAgent::stoppingDistance);
        c.Field("radius", &NavAgent::radius);
        c.Field("height", &NavAgent::height);
        c.Field("isStopped", &NavAgent::isStopped);
        c.Op("ResetPath", &NavAgent::ResetPath);
    }

    float speed = 3.5f;          // top speed, metres per second [>= 0]
    float acceleration = 8;      // metres per second squared [>= 0]
    float angularSpeed = 120;    // turning towards the velocity, degrees per second [>= 0]
    float stoppingDistance = 0;  // stops this far short of the destination, metres [>= 0]
    float radius = 0.35f;        // metres, for avoiding other agents
    float height = 1.8f;         // metres
    bool isStopped = false;      // velocity goes to zero, the path is kept

    NavAgent() = default;
    NavAgent(const NavAgent& other);

    // False when no point of the mesh is near enough to `target` to head for.
    bool SetDestination(const Vec3& target);
    Vec3 destination() const { return destination_; }
    Vec3 velocity() const;
    // The walk's velocity from now on; steering takes over again at the agent's acceleration.
    void SetVelocity(const Vec3& v);
    bool hasPath() const;
    bool pathPending() const;
    // Metres left along the path; 0 without one.
    float remainingDistance() const;
    // Puts the agent (and its object) at the nearest mesh point to `position`.
    void Warp(const Vec3& position);
    bool isOnNavMesh() const;
    void ResetPath();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavigationSystem;

    // What the crowd was last given, so unchanged settings cost nothing per frame.
    struct Applied {
        float speed = -1, acceleration = -1, radius = -1, height = -1;
        bool parked = false;
    };

    NavigationSystem* system_ = nullptr;  // while enabled on an active object
    int crowdIndex_ = -1;                 // -1: not in the crowd
    Vec3 destination_{0};                 // the mesh point headed for
    Vec3 requested_{0};                   // as asked, to find again on another mesh
    uint64_t targetRef_ = 0;              // the mesh polygon of `destination_`
    bool hasDestination_ = false;
    bool targetDirty_ = false;   // not yet handed to the crowd
    bool holding_ = false;       // arrived: within stoppingDistance of the destination
    bool parked_ = false;        // standing (stopped, arrived or without speed), path kept
    float parkedRemaining_ = 0;  // metres left when it stopped
    Applied applied_;
};

}  // namespace platform
