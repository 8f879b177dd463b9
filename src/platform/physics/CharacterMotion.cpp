#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"

namespace platform::physics {

namespace {

constexpr float kSkin = 0.01f;  // metres kept between the capsule and what it touches
constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 3;

// What stops the character: solid colliders, except its own and those of what it carries.
bool Solid(const btCollisionObject* o, const btCollisionObject* self) {
    if (o == self || (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) {
        return false;
    }
    const Part* mine = PartOf(self);
    const Part* theirs = PartOf(o);
    if (!mine || !theirs) return true;
    const SceneObject* owner = mine->entry->object;
    const SceneObject* hit = theirs->entry->object;
    return hit != owner && !hit->IsDescendantOf(*owner);
}

// The nearest solid surface the capsule would run into, ignoring surfaces it moves away from
// or along (the floor under a sideways step, a wall it slides off).
class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
  public:
    SweepCallback(const btCollisionObject* self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self_(self), dir_((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ClosestConvexResultCallback::needsCollision(proxy) &&
               Solid(static_cast<const btCollisionObject*>(proxy->m_clientObject), self_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                             bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                               r.m_hitNormalLocal;
        if (n.dot(dir_) > -1e-3f) return 1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }

  private:
    const btCollisionObject* self_;
    btVector3 dir_;
};

class GroundRayCallback : public btCollisionWorld::ClosestRayResultCallback {
  public:
    GroundRayCallback(const btCollisionObject* self, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), self_(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ClosestRayResultCallback::needsCollision(proxy) &&
               Solid(static_cast<const btCollisionObject*>(proxy->m_clientObject), self_);
    }

  private:
    const btCollisionObject* self_;
};

class PenetrationCallback : public btCollisionWorld::ContactResultCallback {
  public:
    explicit PenetrationCallback(const btCollisionObject* self) : self_(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ContactResultCallback::needsCollision(proxy) &&
               Solid(static_cast<const btCollisionObject*>(proxy->m_clientObject), self_);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float depth = cp.getDistance();
        if (depth >= 0) return 0;
        // The normal points from the other object towards the one it is reported on.
        btVector3 n = a->getCollisionObject() == self_ ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        if (-depth > deepest) {
            deepest = -depth;
            push = n * -depth;
        }
        return 0;
    }
    float deepest = 0;
    btVector3 push{0, 0, 0};

  private:
    const btCollisionObject* self_;
};

struct SweepHit {
    bool hit = false;
    float distance = 0;
    Vec3 normal{0.0f};
    Vec3 point{0.0f};
};

struct MoveResult {
    Vec3 end{0.0f};
    unsigned flags = None;
    bool steepLanding = false;
};

// One Move of a capsule: rise by the step height, slide sideways, come down onto what is below.
class Mover {
  public:
    Mover(btCollisionWorld& world, btRigidBody& body, const CharacterController& cc,
          bool wasGrounded)
        : world_(world),
          body_(body),
          shape_(static_cast<const btConvexShape&>(*body.getCollisionShape())),
          stepOffset_(std::max(0.0f, cc.stepOffset)),
          halfHeight_(std::max(cc.height * 0.5f, cc.radius)),
          // A hair of tolerance, so a ramp at exactly the limit is walkable.
          minGroundY_(std::cos(glm::radians(std::clamp(cc.slopeLimit, 0.0f, 90.0f) + 0.5f))),
          wasGrounded_(wasGrounded) {}

    MoveResult Run(const Vec3& start, const Vec3& motion, bool allowStep) const;
    Vec3 Depenetrate(Vec3 center) const;

  private:
    SweepHit Sweep(const Vec3& from, const Vec3& to) const;
    bool WalkableBeyond(const Vec3& point, const Vec3& sideways) const;
    bool FairLanding(const Vec3& start, const SweepHit& ground, const Vec3& sideways) const;

    btCollisionWorld& world_;
    btRigidBody& body_;
    const btConvexShape& shape_;
    float stepOffset_;
    float halfHeight_;
    float minGroundY_;
    bool wasGrounded_;
};

SweepHit Mover::Sweep(const Vec3& from, const Vec3& to) const {
    SweepHit h;
    Vec3 d = to - from;
    float len = glm::length(d);
    if (len < 1e-7f) return h;
    btTransform a(btQuaternion::getIdentity(), ToBt(from));
    btTransform b(btQuaternion::getIdentity(), ToBt(to));
    SweepCallback cb(&body_, a.getOrigin(), b.getOrigin());
    world_.convexSweepTest(&shape_, a, b, cb);
    if (!cb.hasHit()) return h;
    h.hit = true;
    h.distance = cb.m_closestHitFraction * len;
    h.normal = glm::normalize(ToVec(cb.m_hitNormalWorld));
    h.point = ToVec(cb.m_hitPointWorld);
    return h;
}

// Whether the ground just past a touched edge, in the walking direction, is flat enough to stand
// on: the top of a step is, the face of a steep ramp is not.
bool Mover::WalkableBeyond(const Vec3& point, const Vec3& sideways) const {
    float len = glm::length(sideways);
    Vec3 ahead = len > 1e-6f ? sideways / len * 0.02f : Vec3(0.0f);
    btVector3 from = ToBt(point + ahead + Vec3(0, 0.05f, 0));
    btVector3 to = ToBt(point + ahead - Vec3(0, 0.05f, 0));
    GroundRayCallback cb(&body_, from, to);
    world_.rayTest(from, to, cb);
    return cb.hasHit() && cb.m_hitNormalWorld.normalized().y() >= minGroundY_;
}

Vec3 Mover::Depenetrate(Vec3 center) const {
    for (int i = 0; i < kDepenetrationIterations; ++i) {
        body_.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
        PenetrationCallback cb(&body_);
        world_.contactTest(&body_, cb);
        if (cb.deepest < 1e-4f) break;
        center += ToVec(cb.push);
    }
    return center;
}

// A step up is kept when what it landed on is no higher than a step, and is ground to walk on
// or the edge of such ground.
bool Mover::FairLanding(const Vec3& start, const SweepHit& ground, const Vec3& sideways) const {
    float feet = start.y - halfHeight_;
    if (ground.point.y - feet > stepOffset_ + kSkin) return false;
    return ground.normal.y >= minGroundY_ || WalkableBeyond(ground.point, sideways);
}

MoveResult Mover::Run(const Vec3& start, const Vec3& motion, bool allowStep) const {
    MoveResult r;
    Vec3 cur = start;
    Vec3 sideways(motion.x, 0, motion.z);
    float up = std::max(motion.y, 0.0f);
    float down = std::max(-motion.y, 0.0f);
    float step = allowStep && glm::length(sideways) > 1e-6f ? stepOffset_ : 0.0f;

    float risen = 0;
    if (up + step > 0) {
        SweepHit h = Sweep(cur, cur + Vec3(0, up + step, 0));
        risen = h.hit ? std::max(0.0f, h.distance - kSkin) : up + step;
        if (h.hit && up > 0 && risen < up) r.flags |= Above;
        cur.y += risen;
    }
    float stepUsed = std::max(0.0f, risen - up);

    Vec3 remaining = sideways;
    for (int i = 0; i < kSlideIterations && glm::length(remaining) > 1e-6f; ++i) {
        SweepHit h = Sweep(cur, cur + remaining);
        if (!h.hit) {
            cur += remaining;
            break;
        }
        float len = glm::length(remaining);
        Vec3 dir = remaining / len;
        float travel = std::max(0.0f, h.distance - kSkin);
        cur += dir * travel;
        remaining = dir * (len - travel);
        Vec3 n = h.normal;
        if (n.y < minGroundY_) {
            // A wall, or ground too steep to walk up: slide along it without climbing.
            r.flags |= Sides;
            n.y = 0;
            if (glm::length(n) < 1e-4f) break;
            n = glm::normalize(n);
        }
        remaining -= n * glm::dot(remaining, n);
    }

    // Walking on, the capsule keeps to the ground down steps and slopes as high as it climbs.
    float snap = wasGrounded_ && up == 0 ? stepOffset_ : 0.0f;
    float drop = stepUsed + down + snap;
    if (drop > 0) {
        SweepHit h = Sweep(cur, cur - Vec3(0, drop, 0));
        if (h.hit) {
            cur.y -= std::max(0.0f, h.distance - kSkin);
            r.flags |= Below;
            if (cur.y > start.y + 1e-3f && !FairLanding(start, h, sideways)) r.steepLanding = true;
        } else {
            cur.y -= drop - snap;
        }
    }
    r.end = cur;
    return r;
}

float SidewaysDistance(const Vec3& v) {
    return glm::length(Vec2(v.x, v.z));
}

}  // namespace

CollisionFlags PhysicsWorld::MoveController(CharacterController& cc, const Vec3& motion) {
    Entry& e = *cc.entry_;
    if (e.parts.empty()) return None;
    SyncOncePerFrame();
    btRigidBody& body = *e.parts.front()->body;
    SceneObject& o = *e.object;
    Quat rot = o.rotation();
    Vec3 offset = rot * cc.center;
    Mover mover(*dynamics_, body, cc, cc.grounded_);
    Vec3 before = o.position() + offset;
    Vec3 start = mover.Depenetrate(before);
    MoveResult m = mover.Run(start, motion, true);
    if (m.steepLanding) {
        // Stepping up onto ground too steep to stand on: take the move again without the step.
        m = mover.Run(start, motion, false);
    } else if (m.flags & Sides) {
        // Raised by a step, the head may catch a beam or a lintel it would pass under.
        MoveResult level = mover.Run(start, motion, false);
        if (SidewaysDistance(level.end - start) > SidewaysDistance(m.end - start) + 1e-4f)
            m = level;
    }

    o.SetPosition(m.end - offset);
    body.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(m.end)));
    dynamics_->updateSingleAabb(&body);
    e.followPosition = o.position();
    e.followRotation = rot;
    e.followKnown = true;

    cc.grounded_ = (m.flags & Below) != 0;
    float dt = world_.time().deltaTime;
    cc.velocity_ = dt > 0 ? (m.end - before) / dt : Vec3(0.0f);
    return static_cast<CollisionFlags>(m.flags);
}

}  // namespace platform::physics
