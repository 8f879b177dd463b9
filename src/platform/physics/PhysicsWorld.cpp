#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Shapes.h"

namespace platform::physics {

namespace {

constexpr float kGravity = -9.81f;
constexpr float kMinMass = 1e-4f;
// A resting body is looked at for changes made by code every this many steps, not every step:
// with hundreds of them asleep, the look would cost more than the step. Pushing a body wakes it.
// Collider sizes, which code seldom changes, are looked at on the same turns for moving bodies.
constexpr unsigned kRestingCheckSpan = 8;

template <class T>
void EraseValue(std::vector<T>& v, const T& value) {
    v.erase(std::remove(v.begin(), v.end(), value), v.end());
}

bool SameSettings(const BodySettings& a, const Rigidbody& rb) {
    return a.mass == rb.mass && a.useGravity == rb.useGravity && a.drag == rb.drag &&
           a.angularDrag == rb.angularDrag && a.freezeRotation == rb.freezeRotation;
}

// Fast bodies would pass through thin walls in one step; Bullet sweeps a sphere for them.
void EnableContinuousCollision(btRigidBody& body, const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 half = (hi - lo) * 0.5f;
    float r = std::min({half.x(), half.y(), half.z()});
    if (r <= 0) return;
    body.setCcdMotionThreshold(r);
    body.setCcdSweptSphereRadius(r * 0.8f);
}

}  // namespace

float DampingForDrag(float drag, float dt) {
    if (drag <= 0) return 0;
    return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), config_.get());
    dynamics_->setGravity(btVector3(0, kGravity, 0));
    // Sleeping bodies keep their bounds; parts moved by code refresh theirs when they move.
    dynamics_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // The world lets its objects go before its systems, so this is a safety net only.
    for (auto& e : entries_) {
        for (Collider* c : e->colliders) c->entry_ = nullptr;
        if (e->rigidbody) e->rigidbody->entry_ = nullptr;
        if (e->controller) e->controller->entry_ = nullptr;
        ClearParts(*e);
    }
    entries_.clear();
}

// ---- registration -----------------------------------------------------------------------------

Entry* PhysicsWorld::EntryOf(SceneObject& object) const {
    for (auto& c : object.components()) {
        if (auto* col = dynamic_cast<Collider*>(c.get())) {
            if (col->entry_) return col->entry_;
        } else if (auto* rb = dynamic_cast<Rigidbody*>(c.get())) {
            if (rb->entry_) return rb->entry_;
        }
    }
    return nullptr;
}

Entry& PhysicsWorld::CreateEntry(SceneObject& object) {
    auto e = std::make_unique<Entry>();
    e->object = &object;
    e->ref = ObjectRef(object);
    e->id = nextId_++;
    e->slot = entries_.size();
    entries_.push_back(std::move(e));
    return *entries_.back();
}

void PhysicsWorld::DestroyEntry(Entry& e) {
    contacts_.Forget(e);
    ClearParts(e);
    SetListed(followers_, &Entry::followerIndex, e, false);
    SetMoving(e, false);
    EraseValue(rebuildQueue_, &e);
    size_t slot = e.slot;
    std::swap(entries_[slot], entries_.back());
    entries_[slot]->slot = slot;
    entries_.pop_back();
}

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.entry_) return;
    Entry* e = EntryOf(c.object());
    if (!e) e = &CreateEntry(c.object());
    e->colliders.push_back(&c);
    c.entry_ = e;
    Rebuild(*e);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    Entry* e = c.entry_;
    if (!e) return;
    EraseValue(e->colliders, &c);
    c.entry_ = nullptr;
    if (e->colliders.empty() && !e->rigidbody) {
        DestroyEntry(*e);
    } else {
        Rebuild(*e);
    }
}

void PhysicsWorld::AddRigidbody(Rigidbody& rb) {
    if (rb.entry_) return;
    Entry* e = EntryOf(rb.object());
    if (!e) e = &CreateEntry(rb.object());
    if (e->rigidbody) {
        world_.log().Write("a second Rigidbody on " + rb.object().name() + " is ignored");
        return;
    }
    e->rigidbody = &rb;
    rb.entry_ = e;
    Rebuild(*e);
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& rb) {
    Entry* e = rb.entry_;
    if (!e) return;
    if (e->dynamicPart) rb.velocity_ = ToVec(e->dynamicPart->body->getLinearVelocity());
    e->rigidbody = nullptr;
    rb.entry_ = nullptr;
    rb.force_ = rb.acceleration_ = Vec3(0.0f);
    if (e->colliders.empty()) {
        DestroyEntry(*e);
    } else {
        Rebuild(*e);
    }
}

void PhysicsWorld::AddController(CharacterController& cc) {
    if (cc.entry_) return;
    Entry& e = CreateEntry(cc.object());
    e.controller = &cc;
    cc.entry_ = &e;
    Rebuild(e);
}

void PhysicsWorld::RemoveController(CharacterController& cc) {
    if (!cc.entry_) return;
    Entry& e = *cc.entry_;
    cc.entry_ = nullptr;
    DestroyEntry(e);
}

void PhysicsWorld::ForgetObject(SceneObject& object) {
    // Components leave through their switch-off step first; this only catches what slipped by.
    while (Entry* e = EntryOf(object)) {
        for (Collider* c : e->colliders) c->entry_ = nullptr;
        if (e->rigidbody) e->rigidbody->entry_ = nullptr;
        DestroyEntry(*e);
    }
    if (auto* cc = object.GetComponent<CharacterController>()) RemoveController(*cc);
}

// ---- building the Bullet objects --------------------------------------------------------------

void PhysicsWorld::ClearParts(Entry& e) {
    for (auto& p : e.parts) dynamics_->removeRigidBody(p->body.get());
    e.parts.clear();
    e.childShapes.clear();
    e.meshes.clear();
    e.dynamicPart = nullptr;
    e.dynamicColliders.clear();
}

void PhysicsWorld::Rebuild(Entry& e) {
    Vec3 linear(0.0f), angular(0.0f);
    if (e.dynamicPart) {
        linear = ToVec(e.dynamicPart->body->getLinearVelocity());
        angular = ToVec(e.dynamicPart->body->getAngularVelocity());
    } else if (e.rigidbody) {
        linear = e.rigidbody->velocity_;
    }
    ClearParts(e);
    for (Collider* c : e.colliders) c->MarkBuilt();
    if (e.controller || (e.rigidbody && e.rigidbody->isKinematic)) {
        e.motion = Motion::Kinematic;
    } else {
        e.motion = e.rigidbody ? Motion::Dynamic : Motion::Static;
    }
    Vec3 scale = e.object->lossyScale();
    if (e.controller) {
        BuildController(e);
    } else {
        BuildColliderParts(e, scale);
        if (e.motion == Motion::Dynamic) BuildDynamicPart(e, scale);
    }
    // Static and kinematic entries are looked at every step even with nothing built yet, so a
    // collider given its mesh or size after it was switched on gets its shape.
    bool follows = e.motion != Motion::Dynamic ||
                   std::any_of(e.parts.begin(), e.parts.end(), [](auto& p) { return p->follows; });
    SetListed(followers_, &Entry::followerIndex, e, follows);
    SetMoving(e, e.dynamicPart != nullptr);
    e.followKnown = false;
    if (follows) SyncFollower(e);
    if (e.dynamicPart) {
        e.applied = BodySettings{};
        ApplySettings(e);
        btRigidBody& b = *e.dynamicPart->body;
        b.setLinearVelocity(ToBt(linear));
        b.setAngularVelocity(e.rigidbody->freezeRotation ? btVector3(0, 0, 0) : ToBt(angular));
        e.writtenPosition = e.object->localPosition();
        e.writtenRotation = e.object->localRotation();
    }
}

void PhysicsWorld::BuildController(Entry& e) {
    const CharacterController& cc = *e.controller;
    float r = std::max(0.01f, cc.radius);
    auto part = std::make_unique<Part>();
    part->entry = &e;
    part->shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, cc.height - 2 * r));
    AddPart(e, std::move(part), 0, btVector3(0, 0, 0));
}

void PhysicsWorld::BuildColliderParts(Entry& e, const Vec3& scale) {
    for (Collider* c : e.colliders) {
        if (e.motion == Motion::Dynamic && !c->isTrigger) continue;
        std::unique_ptr<btStridingMeshInterface> mesh;
        auto shape = MakeShape(*c, scale, false, mesh);
        if (!shape) continue;
        auto part = std::make_unique<Part>();
        part->entry = &e;
        part->collider = c;
        part->trigger = c->isTrigger;
        part->offset.setOrigin(ToBt(c->center * scale));
        part->shape = std::move(shape);
        if (mesh) e.meshes.push_back(std::move(mesh));
        AddPart(e, std::move(part), 0, btVector3(0, 0, 0));
    }
}

void PhysicsWorld::BuildDynamicPart(Entry& e, const Vec3& scale) {
    std::vector<Collider*> solids;
    for (Collider* c : e.colliders) {
        if (!c->isTrigger) solids.push_back(c);
    }
    auto part = std::make_unique<Part>();
    part->entry = &e;
    part->follows = false;
    std::unique_ptr<btStridingMeshInterface> unused;
    if (solids.size() == 1 && solids[0]->center == Vec3(0.0f)) {
        part->shape = MakeShape(*solids[0], scale, true, unused);
        if (part->shape) {
            part->collider = solids[0];
            e.dynamicColliders.push_back(solids[0]);
        }
    }
    if (!part->shape) {
        // Several colliders, or one off the object's origin: one body carrying them all.
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(solids.size()));
        for (Collider* c : solids) {
            auto child = MakeShape(*c, scale, true, unused);
            if (!child) continue;
            compound->addChildShape(
                btTransform(btQuaternion::getIdentity(), ToBt(c->center * scale)), child.get());
            e.childShapes.push_back(std::move(child));
            e.dynamicColliders.push_back(c);
        }
        part->shape = std::move(compound);
    }
    float mass = std::max(e.rigidbody->mass, kMinMass);
    btVector3 inertia(0, 0, 0);
    part->shape->calculateLocalInertia(mass, inertia);
    e.dynamicPart = part.get();
    AddPart(e, std::move(part), mass, inertia);
}

void PhysicsWorld::AddPart(Entry& e, std::unique_ptr<Part> part, float mass,
                           const btVector3& inertia) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, part->shape.get(), inertia);
    Vec3 p = e.object->position();
    Quat r = e.object->rotation();
    if (e.controller) {
        info.m_startWorldTransform =
            btTransform(btQuaternion::getIdentity(), ToBt(p + r * e.controller->center));
    } else {
        info.m_startWorldTransform = btTransform(ToBt(r), ToBt(p)) * part->offset;
    }
    part->body = std::make_unique<btRigidBody>(info);
    btRigidBody& b = *part->body;
    b.setUserPointer(part.get());
    int flags = b.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
    int group = btBroadphaseProxy::DefaultFilter;
    int mask = btBroadphaseProxy::AllFilter;
    if (part->follows && e.motion == Motion::Static) {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        group = btBroadphaseProxy::StaticFilter;
        mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    } else if (part->follows) {
        // Kinematic parts meet static ones too, so a moving trigger or a character sees them.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        b.setActivationState(DISABLE_DEACTIVATION);
        group = btBroadphaseProxy::KinematicFilter;
    } else {
        EnableContinuousCollision(b, *part->shape);
    }
    if (part->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.setCollisionFlags(flags);
    dynamics_->addRigidBody(&b, group, mask);
    e.parts.push_back(std::move(part));
}

void PhysicsWorld::ApplySettings(Entry& e) {
    const Rigidbody& rb = *e.rigidbody;
    btRigidBody& b = *e.dynamicPart->body;
    float mass = std::max(rb.mass, kMinMass);
    btVector3 inertia(0, 0, 0);
    e.dynamicPart->shape->calculateLocalInertia(mass, inertia);
    b.setMassProps(mass, inertia);
    b.updateInertiaTensor();
    // Gravity is stored as a force, so it follows the mass.
    if (rb.useGravity) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(dynamics_->getGravity());
    } else {
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
    float dt = FrameTime::fixedDeltaTime;
    b.setDamping(DampingForDrag(rb.drag, dt), DampingForDrag(rb.angularDrag, dt));
    if (rb.freezeRotation) {
        b.setAngularFactor(0);
        b.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        b.setAngularFactor(1);
    }
    b.activate(true);
    e.applied = {rb.mass, rb.useGravity, rb.drag, rb.angularDrag, rb.freezeRotation};
}

void PhysicsWorld::SetListed(std::vector<Entry*>& list, int Entry::*index, Entry& e, bool listed) {
    int& i = e.*index;
    if (listed == (i >= 0)) return;
    if (listed) {
        i = static_cast<int>(list.size());
        list.push_back(&e);
        return;
    }
    Entry* last = list.back();
    list[i] = last;
    last->*index = i;
    list.pop_back();
    i = -1;
}

void PhysicsWorld::SetMoving(Entry& e, bool moving) {
    if (e.dynamicIndex >= 0) {
        // Taken out and put back: the body may be a new one.
        int i = e.dynamicIndex;
        SetListed(moving_, &Entry::dynamicIndex, e, false);
        movingBodies_[i] = movingBodies_.back();
        movingBodies_.pop_back();
    }
    if (!moving) return;
    SetListed(moving_, &Entry::dynamicIndex, e, true);
    movingBodies_.push_back(e.dynamicPart->body.get());
}

// ---- stepping -------------------------------------------------------------------------------

void PhysicsWorld::SyncFollower(Entry& e) {
    Vec3 p = e.object->position();
    Quat r = e.object->rotation();
    if (e.followKnown && p == e.followPosition && r == e.followRotation) return;
    e.followPosition = p;
    e.followRotation = r;
    e.followKnown = true;
    btTransform pose =
        e.controller ? btTransform(btQuaternion::getIdentity(), ToBt(p + r * e.controller->center))
                     : btTransform(ToBt(r), ToBt(p));
    for (auto& part : e.parts) {
        if (!part->follows) continue;
        part->body->setWorldTransform(pose * part->offset);
        dynamics_->updateSingleAabb(part->body.get());
    }
}

void PhysicsWorld::SyncFollowers() {
    for (Entry* e : followers_) {
        bool kinematicChanged =
            e->rigidbody && e->motion == Motion::Kinematic && !e->rigidbody->isKinematic;
        bool shapeChanged = std::any_of(e->colliders.begin(), e->colliders.end(),
                                        [](Collider* c) { return c->Changed(); });
        if (kinematicChanged || shapeChanged) rebuildQueue_.push_back(e);
        SyncFollower(*e);
    }
    syncedFrame_ = world_.time().frameCount;
    std::vector<Entry*> queue;
    queue.swap(rebuildQueue_);
    for (Entry* e : queue) Rebuild(*e);
}

void PhysicsWorld::SyncOncePerFrame() {
    if (syncedFrame_ != world_.time().frameCount) SyncFollowers();
}

void PhysicsWorld::PrepareMoving(Entry& e, bool lookAtShapes) {
    Rigidbody& rb = *e.rigidbody;
    bool shapeChanged = lookAtShapes && std::any_of(e.colliders.begin(), e.colliders.end(),
                                                    [](Collider* c) { return c->Changed(); });
    if (rb.isKinematic || shapeChanged) {
        rebuildQueue_.push_back(&e);
        return;
    }
    if (!SameSettings(e.applied, rb)) ApplySettings(e);
    btRigidBody& b = *e.dynamicPart->body;
    if (rb.force_ != Vec3(0.0f) || rb.acceleration_ != Vec3(0.0f)) {
        b.applyCentralForce(ToBt(rb.force_ + rb.acceleration_ * std::max(rb.mass, kMinMass)));
        b.activate();
        rb.force_ = rb.acceleration_ = Vec3(0.0f);
    }
    SceneObject& o = *e.object;
    if (o.localPosition() != e.writtenPosition || o.localRotation() != e.writtenRotation) {
        // Moved by code since the last step: the body jumps there.
        btTransform t(ToBt(o.rotation()), ToBt(o.position()));
        b.setWorldTransform(t);
        b.setInterpolationWorldTransform(t);
        b.activate();
        dynamics_->updateSingleAabb(&b);
        e.writtenPosition = o.localPosition();
        e.writtenRotation = o.localRotation();
    }
}

void PhysicsWorld::BeforeStep() {
    ++checkTurn_;
    for (size_t i = 0; i < moving_.size(); ++i) {
        bool turn = (i + checkTurn_) % kRestingCheckSpan == 0;
        if (!turn && !movingBodies_[i]->isActive()) continue;
        PrepareMoving(*moving_[i], turn);
    }
    // Also rebuilds what the loop above queued.
    SyncFollowers();
}

void PhysicsWorld::AfterStep() {
    for (size_t i = 0; i < moving_.size(); ++i) {
        const btRigidBody& b = *movingBodies_[i];
        if (!b.isActive()) continue;
        Entry* e = moving_[i];
        const btTransform& t = b.getWorldTransform();
        SceneObject& o = *e->object;
        o.SetPosition(ToVec(t.getOrigin()));
        o.SetRotation(ToQuat(t.getRotation()));
        e->writtenPosition = o.localPosition();
        e->writtenRotation = o.localRotation();
    }
}

void PhysicsWorld::Step(float dt) {
    BeforeStep();
    dynamics_->stepSimulation(dt, 0, dt);
    AfterStep();
    contacts_.Scan(*dispatcher_, ++stamp_);
    particles_.Step(*this, contacts_, dt);
    contacts_.Deliver();
}

// ---- rigid bodies ---------------------------------------------------------------------------

void PhysicsWorld::Refresh(Rigidbody& rb) {
    Entry* e = rb.entry_;
    if (!e || e->controller) return;
    bool kinematic = e->motion == Motion::Kinematic;
    if (rb.isKinematic != kinematic) {
        Rebuild(*e);
    } else if (e->dynamicPart && !SameSettings(e->applied, rb)) {
        ApplySettings(*e);
    }
}

void PhysicsWorld::Wake(Rigidbody& rb) {
    if (rb.entry_ && rb.entry_->dynamicPart) rb.entry_->dynamicPart->body->activate();
}

Vec3 PhysicsWorld::Velocity(const Rigidbody& rb) {
    if (rb.entry_ && rb.entry_->dynamicPart)
        return ToVec(rb.entry_->dynamicPart->body->getLinearVelocity());
    if (rb.entry_ && rb.entry_->motion == Motion::Kinematic && !rb.entry_->parts.empty()) {
        return ToVec(rb.entry_->parts.front()->body->getLinearVelocity());
    }
    return rb.velocity_;
}

void PhysicsWorld::SetVelocity(Rigidbody& rb, const Vec3& v) {
    if (rb.entry_ && rb.entry_->dynamicPart) {
        btRigidBody& b = *rb.entry_->dynamicPart->body;
        b.setLinearVelocity(ToBt(v));
        b.activate();
        return;
    }
    rb.velocity_ = v;
}

void PhysicsWorld::AddImpulse(Rigidbody& rb, const Vec3& velocityChange) {
    if (rb.entry_ && rb.entry_->motion == Motion::Kinematic)
        return;  // nothing moves a kinematic body
    SetVelocity(rb, Velocity(rb) + velocityChange);
}

}  // namespace platform::physics
