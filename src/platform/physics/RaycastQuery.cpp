/*
 * Answers ray casts against the Bullet world and translates the result into scene objects and
 * colliders. The public functions look up the world's physics system and hand over to
 * PhysicsWorld::Raycast. That brings followers up to date, runs Bullet's ray test with a callback
 * that filters candidates, then maps the nearest hit back through its Part. A miss leaves the hit
 * in its default state.
 */
#include <limits>

#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform::physics {

namespace {

// Skips triggers, and the colliders of a given object with everything under it or above it.
class RayCallback : public btCollisionWorld::ClosestRayResultCallback {
  public:
    RayCallback(const btVector3& from, const btVector3& to, SceneObject* ignore,
                SceneObject* carrier)
        : ClosestRayResultCallback(from, to), ignore_(ignore), carrier_(carrier) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
        if (!ignore_ && !carrier_) return true;
        const Part* p = PartOf(o);
        if (!p) return true;
        SceneObject* hit = p->entry->object;
        if (ignore_ && (hit == ignore_ || hit->IsDescendantOf(*ignore_))) return false;
        if (carrier_ && carrier_->IsDescendantOf(*hit)) return false;
        return true;
    }

    // Bullet offers only hits no farther than the closest so far, so the last `child` stored
    // belongs to the same hit the base class keeps.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        // A compound body reports which of its children was hit as the triangle index.
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    int child = -1;

  private:
    SceneObject* ignore_;
    SceneObject* carrier_;
};

// Far enough for any scene; an endless ray would make Bullet's bounds meaningless.
constexpr float kLongestRay = 10000;

}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           RaycastHit& hit, SceneObject* ignore, SceneObject* ignoreAncestorsOf) {
    hit = RaycastHit{};
    float len = glm::length(direction);
    // Written as negations so that NaN is refused too; a direction of no length could not be
    // normalised below.
    if (!(len > 1e-6f) || !(maxDistance > 0)) return false;
    Vec3 dir = direction / len;
    float reach = std::min(maxDistance, kLongestRay);
    // Runs before the ray test, which would otherwise meet colliders at old poses. A move later in
    // the same frame needs SyncTransforms.
    SyncOncePerFrame();
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + dir * reach);
    RayCallback cb(from, to, ignore, ignoreAncestorsOf);
    dynamics_->rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    const Part* p = PartOf(cb.m_collisionObject);
    if (!p) return false;
    hit.object = p->entry->object;
    // A part with its own collider names it directly. A combined body uses the child index, so
    // child 1 gives dynamicColliders[1]; a character's capsule leaves the collider null.
    if (p->collider) {
        hit.collider = p->collider;
    } else if (p == p->entry->dynamicPart && cb.child >= 0 &&
               cb.child < static_cast<int>(p->entry->dynamicColliders.size())) {
        hit.collider = p->entry->dynamicColliders[cb.child];
    }
    hit.point = ToVec(cb.m_hitPointWorld);
    Vec3 n = ToVec(cb.m_hitNormalWorld);
    hit.normal = glm::length(n) > 0 ? glm::normalize(n) : n;
    // The fraction is of the shortened ray: 0.002 of a 10000 metre reach is 20 metres.
    hit.distance = cb.m_closestHitFraction * reach;
    return true;
}

}  // namespace platform::physics

namespace platform {

bool Physics::Raycast(World& world, const Vec3& origin, const Vec3& direction, float maxDistance,
                      RaycastHit& hit, SceneObject* ignore) {
    PhysicsSystem* s = world.FindSystem<PhysicsSystem>();
    if (!s) {
        hit = RaycastHit{};
        return false;
    }
    return s->physics().Raycast(origin, direction, maxDistance, hit, ignore);
}

// Syncs even if this frame already did; without a physics system there is nothing to move.
void Physics::SyncTransforms(World& world) {
    if (PhysicsSystem* s = world.FindSystem<PhysicsSystem>()) s->physics().SyncFollowers();
}

}  // namespace platform
