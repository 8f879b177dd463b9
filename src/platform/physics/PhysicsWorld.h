#pragma once

// The Bullet side of the physics. Private to src/platform/physics and the physics benchmarks:
// game code sees only the components and Physics::Raycast.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Physics.h"
#include "platform/physics/Contacts.h"
#include "platform/physics/ParticleRays.h"

namespace platform::physics {

inline btVector3 ToBt(const Vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBt(const Quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Vec3 ToVec(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline Quat ToQuat(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

enum class Motion {
    Static,     // no Rigidbody: follows its object
    Kinematic,  // kinematic Rigidbody or character controller: follows its object, pushes bodies
    Dynamic,    // moved by the simulation, written back to its object
};

// The settings of a Rigidbody as last given to Bullet, to see what changed.
struct BodySettings {
    float mass = -1;
    bool useGravity = true;
    float drag = -1;
    float angularDrag = -1;
    bool freezeRotation = false;
};

inline bool SameSettings(const BodySettings& a, const Rigidbody& rb) {
    return a.mass == rb.mass && a.useGravity == rb.useGravity && a.drag == rb.drag &&
           a.angularDrag == rb.angularDrag && a.freezeRotation == rb.freezeRotation;
}

constexpr float kMinMass = 1e-4f;  // kilograms: what a body of no mass or less weighs

struct Entry;
class PhysicsWorld;

// The last step an entry touched another, by the other's id.
struct TouchMemory {
    uint32_t other;
    int stamp;
};

// One Bullet object of an entry: a collider of a static or kinematic object, a trigger, the
// combined shape of a moving body, or a character's capsule.
struct Part {
    Entry* entry = nullptr;
    Collider* collider = nullptr;  // null for a moving body's combined shape and a capsule
    bool trigger = false;
    bool follows = true;                              // takes its object's pose before each step
    btTransform offset = btTransform::getIdentity();  // from the object's pose
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
};

// The physics of one scene object: its colliders and Rigidbody, or its character controller.
struct Entry {
    PhysicsWorld* physics = nullptr;
    SceneObject* object = nullptr;
    ObjectRef ref;
    uint32_t id = 0;  // never reused, so a pair of ids names a pair of entries for good
    Rigidbody* rigidbody = nullptr;
    CharacterController* controller = nullptr;
    std::vector<Collider*> colliders;
    Motion motion = Motion::Static;

    std::vector<std::unique_ptr<Part>> parts;
    Part* dynamicPart = nullptr;
    bool severalParts = false;          // may meet another object through several manifolds
    std::vector<TouchMemory> touching;  // with such objects, kept by the one of lower id
    float builtRadius = 0;              // of a character's capsule, to notice when code resizes it
    float builtHeight = 0;
    std::vector<Collider*> dynamicColliders;  // in the child order of the moving body's shape
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::vector<std::unique_ptr<btStridingMeshInterface>> meshes;

    // The world pose last given to the following parts.
    Vec3 followPosition{0.0f};
    Quat followRotation{1, 0, 0, 0};
    bool followKnown = false;

    size_t slot = 0;
    int followerIndex = -1;
    int dynamicIndex = -1;
};

// What every step reads and writes of a moving body, side by side with the others' in one array:
// a step looks at every awake body twice, and an entry's own fields lie over several cache lines.
struct MovingBody {
    btRigidBody* body = nullptr;
    SceneObject* object = nullptr;
    Rigidbody* rigidbody = nullptr;
    Collider* onlyCollider = nullptr;  // when the object has one, as most have
    // The local pose last written back from the body: anything else was set by code.
    Vec3 writtenPosition{0.0f};
    Quat writtenRotation{1, 0, 0, 0};
    BodySettings applied;
};

inline Part* PartOf(const btCollisionObject* o) {
    return o ? static_cast<Part*>(o->getUserPointer()) : nullptr;
}

// An object and what hangs under it move as one: their colliders never meet, so a body is not
// pushed by its own parts and a trigger does not report the object that carries it.
class FamilyFilter : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

class PhysicsWorld {
  public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float dt);
    void DeliverPending() { contacts_.Deliver(); }
    void ForgetObject(SceneObject& object);

    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddRigidbody(Rigidbody& rb);
    void RemoveRigidbody(Rigidbody& rb);
    void AddController(CharacterController& cc);
    void RemoveController(CharacterController& cc);

    // Brings the following parts to their objects' poses, at most once a frame unless forced.
    void SyncFollowers();
    void SyncOncePerFrame();

    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                 SceneObject* ignore, SceneObject* ignoreAncestorsOf = nullptr);
    CollisionFlags MoveController(CharacterController& cc, const Vec3& motion);

    // Rigidbody access while it is in the world. Each first takes in changed fields, so code that
    // sets `isKinematic = false` and then pushes moves the body at once.
    void Refresh(Rigidbody& rb);
    static Vec3 Velocity(const Rigidbody& rb);
    static void SetVelocity(Rigidbody& rb, const Vec3& v);
    static void AddImpulse(Rigidbody& rb, const Vec3& velocityChange);
    static void Wake(Rigidbody& rb);
    // A moving body woken outside a step takes in its changes at the next one.
    void NoteAwake(const Entry& e);

    btDiscreteDynamicsWorld& bullet() { return *dynamics_; }
    // Nothing of any object is in it.
    bool empty() const { return entries_.empty(); }
    World& world() { return world_; }

  private:
    Entry* EntryOf(SceneObject& object) const;
    Entry& CreateEntry(SceneObject& object);
    void DestroyEntry(Entry& e);
    void Rebuild(Entry& e);
    void ClearParts(Entry& e);
    void BuildController(Entry& e);
    void BuildColliderParts(Entry& e, const Vec3& scale);
    void BuildDynamicPart(Entry& e, const Vec3& scale);
    void AddPart(Entry& e, std::unique_ptr<Part> part, float mass, const btVector3& inertia);
    void ApplySettings(Entry& e);
    void WakeAround(const btCollisionObject& o);
    void SetListed(std::vector<Entry*>& list, int Entry::*index, Entry& e, bool listed);
    void SetMoving(Entry& e, bool moving);
    MovingBody& Moving(const Entry& e) {
        return movingBodies_[static_cast<size_t>(e.dynamicIndex)];
    }
    void PrepareMoving(size_t i, bool lookAtShapes);
    void ApplyForces(Entry& e);
    void JumpToObject(Entry& e);
    void PrepareDue();
    void SyncFollower(Entry& e);
    void BeforeStep();
    void AfterStep();

    World& world_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    FamilyFilter familyFilter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Entry*> followers_;
    std::vector<Entry*> moving_;
    std::vector<MovingBody> movingBodies_;  // beside moving_
    // Indexes in moving_ of the bodies awake after the last step and of those woken since, so a
    // step need not look at every resting body to find them. Unknown once moving_ has changed.
    std::vector<size_t> awake_;
    bool awakeKnown_ = false;
    bool awakeSorted_ = false;  // woken ones may come after the rest out of order
    unsigned checkTurn_ = 0;
    std::vector<Entry*> rebuildQueue_;
    uint32_t nextId_ = 1;
    int stamp_ = 1;  // counts steps, for the touch memory of pairs that meet through several parts
    long syncedFrame_ = -1;

    ContactTracker contacts_;
    ParticleRays particles_;
};

// Bullet's per-second damping for a drag that takes 1 / (1 + drag * dt) of the speed each step.
float DampingForDrag(float drag, float dt);

}  // namespace platform::physics
