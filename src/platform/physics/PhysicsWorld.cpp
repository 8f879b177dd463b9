#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/physics/Shapes.h"

namespace platform::physics {

namespace {

constexpr float kGravity = -9.81f;
// A resting body is looked at for changes made by code every this many steps, not every step:
// with hundreds of them asleep, the look would cost more than the step. Pushing a body wakes it.
// Collider sizes, which code seldom changes, are looked at on the same turns for moving bodies.
constexpr unsigned kRestingCheckSpan = 8;

template <class T>
void EraseValue(std::vector<T>& v, const T& value) {
    v.erase(std::remove(v.begin(), v.end(), value), v.end());
}

// The world pose in one walk up the parents, where position() and rotation() take one each:
// every static collider is looked at every step.
void WorldPose(const SceneObject& o, Vec3& position, Quat& rotation) {
    position = o.localPosition();
    rotation = o.localRotation();
    for (const SceneObject* a = o.parent(); a; a = a->parent()) {
        position = a->localRotation() * (a->localScale() * position) + a->localPosition();
        rotation = a->localRotation() * rotation;
    }
}

// Whether two values hold the same bits. Moving bodies are asked every step whether code changed
// them; a bitwise look is a few instructions where a float comparison is three per number, and a
// value that only compares equal (a zero of the other sign) merely costs one needless update.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
}

}  // namespace

bool FamilyFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
        return false;
    }
    const Part* pa = PartOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const Part* pb = PartOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    if (!pa || !pb) return true;
    const SceneObject* oa = pa->entry->object;
    const SceneObject* ob = pb->entry->object;
    return oa != ob && !oa->IsDescendantOf(*ob) && !ob->IsDescendantOf(*oa);
}

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&familyFilter_);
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
    e->physics = this;
    e->object = &object;
    e->ref = ObjectRef(object);
    e->id = nextId_++;
    e->slot = entries_.size();
    entries_.push_back(std::move(e));
    return *entries_.back();
}

void PhysicsWorld::DestroyEntry(Entry& e) {
    bool left = contacts_.Forget(e);
    bool going = e.object->destroyPending();
    ClearParts(e);
    SetListed(followers_, &Entry::followerIndex, e, false);
    SetMoving(e, false);
    EraseValue(rebuildQueue_, &e);
    size_t slot = e.slot;
    std::swap(entries_[slot], entries_.back());
    entries_[slot]->slot = slot;
    entries_.pop_back();
    // A destroyed object is gone by the next step: the objects it was inside hear it left now,
    // once it is out of the physics, so what they do in return finds everything in order. When
    // the whole scene goes, nobody is left to hear it.
    if (left && going && !world_.unloading()) contacts_.Deliver();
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
    awakeKnown_ = false;
    if (e.dynamicIndex >= 0) {
        // Taken out and put back: the body may be a new one.
        int i = e.dynamicIndex;
        SetListed(moving_, &Entry::dynamicIndex, e, false);
        movingBodies_[i] = movingBodies_.back();
        movingBodies_.pop_back();
    }
    if (!moving) return;
    SetListed(moving_, &Entry::dynamicIndex, e, true);
    // Taken out and put back at every rebuild, and every change of colliders rebuilds.
    MovingBody m;
    m.body = e.dynamicPart->body.get();
    m.object = e.object;
    m.rigidbody = e.rigidbody;
    m.onlyCollider = e.colliders.size() == 1 ? e.colliders.front() : nullptr;
    movingBodies_.push_back(m);
}

// ---- stepping -------------------------------------------------------------------------------

void PhysicsWorld::SyncFollower(Entry& e) {
    Vec3 p;
    Quat r;
    WorldPose(*e.object, p, r);
    if (e.followKnown && p == e.followPosition && r == e.followRotation) return;
    // Kinematic parts wake what they touch by themselves; static ones moved by code do not.
    bool wake = e.followKnown && e.motion == Motion::Static;
    e.followPosition = p;
    e.followRotation = r;
    e.followKnown = true;
    btTransform pose =
        e.controller ? btTransform(btQuaternion::getIdentity(), ToBt(p + r * e.controller->center))
                     : btTransform(ToBt(r), ToBt(p));
    for (auto& part : e.parts) {
        if (!part->follows) continue;
        bool solid = wake && !part->trigger;
        if (solid) WakeAround(*part->body);
        part->body->setWorldTransform(pose * part->offset);
        dynamics_->updateSingleAabb(part->body.get());
        if (solid) WakeAround(*part->body);
    }
}

void PhysicsWorld::SyncFollowers() {
    for (Entry* e : followers_) {
        bool kinematicChanged =
            e->rigidbody && e->motion == Motion::Kinematic && !e->rigidbody->isKinematic;
        bool shapeChanged = std::any_of(e->colliders.begin(), e->colliders.end(),
                                        [](Collider* c) { return c->Changed(); });
        const CharacterController* cc = e->controller;
        if (cc && (cc->radius != e->builtRadius || cc->height != e->builtHeight))
            shapeChanged = true;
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

void PhysicsWorld::PrepareMoving(size_t i, bool lookAtShapes) {
    MovingBody& m = movingBodies_[i];
    Rigidbody& rb = *m.rigidbody;
    Entry& e = *moving_[i];
    bool shapeChanged = false;
    if (lookAtShapes && m.onlyCollider) {
        shapeChanged = m.onlyCollider->Changed();
    } else if (lookAtShapes) {
        shapeChanged = std::any_of(e.colliders.begin(), e.colliders.end(),
                                   [](Collider* c) { return c->Changed(); });
    }
    if (rb.isKinematic || shapeChanged) {
        rebuildQueue_.push_back(&e);
        return;
    }
    if (!SameSettings(m.applied, rb)) ApplySettings(e);
    static const Vec3 kNone(0.0f);
    if (!SameBits(rb.force_, kNone) || !SameBits(rb.acceleration_, kNone)) ApplyForces(e);
    const SceneObject& o = *m.object;
    if (!SameBits(o.localPosition(), m.writtenPosition) ||
        !SameBits(o.localRotation(), m.writtenRotation)) {
        JumpToObject(e);
    }
}

void PhysicsWorld::ApplyForces(Entry& e) {
    Rigidbody& rb = *e.rigidbody;
    btRigidBody& b = *e.dynamicPart->body;
    b.applyCentralForce(ToBt(rb.force_ + rb.acceleration_ * std::max(rb.mass, kMinMass)));
    b.activate();
    rb.force_ = rb.acceleration_ = Vec3(0.0f);
}

// Moved by code since the last step: the body jumps there.
void PhysicsWorld::JumpToObject(Entry& e) {
    const SceneObject& o = *e.object;
    btRigidBody& b = *e.dynamicPart->body;
    btTransform t(ToBt(o.rotation()), ToBt(o.position()));
    b.setWorldTransform(t);
    b.setInterpolationWorldTransform(t);
    b.activate();
    dynamics_->updateSingleAabb(&b);
    MovingBody& m = Moving(e);
    m.writtenPosition = o.localPosition();
    m.writtenRotation = o.localRotation();
}

void PhysicsWorld::NoteAwake(const Entry& e) {
    if (!awakeKnown_ || e.dynamicIndex < 0) return;
    const auto i = static_cast<size_t>(e.dynamicIndex);
    if (!awake_.empty() && awake_.back() >= i) awakeSorted_ = false;
    awake_.push_back(i);
}

// The awake bodies, and every kRestingCheckSpan-th resting one in turn, take in what code changed,
// in the order of moving_.
void PhysicsWorld::PrepareDue() {
    const size_t n = moving_.size();
    if (!awakeKnown_) {
        awake_.clear();
        for (size_t i = 0; i < n; ++i) {
            if (movingBodies_[i].body->isActive()) awake_.push_back(i);
        }
    } else if (!awakeSorted_) {
        std::sort(awake_.begin(), awake_.end());
    }
    ++checkTurn_;
    size_t turn = (kRestingCheckSpan - checkTurn_ % kRestingCheckSpan) % kRestingCheckSpan;
    auto awake = awake_.begin();
    while (turn < n || awake != awake_.end()) {
        const size_t i = std::min(turn, awake != awake_.end() ? *awake : n);
        const bool onTurn = i == turn;
        if (onTurn) turn += kRestingCheckSpan;
        while (awake != awake_.end() && *awake == i) ++awake;
        PrepareMoving(i, onTurn);
    }
}

void PhysicsWorld::BeforeStep() {
    PrepareDue();
    // Also rebuilds what PrepareDue queued.
    SyncFollowers();
}

void PhysicsWorld::AfterStep() {
    awake_.clear();
    for (size_t i = 0; i < movingBodies_.size(); ++i) {
        MovingBody& m = movingBodies_[i];
        if (!m.body->isActive()) continue;
        awake_.push_back(i);
        const btTransform& t = m.body->getWorldTransform();
        SceneObject& o = *m.object;
        o.SetPosition(ToVec(t.getOrigin()));
        o.SetRotation(ToQuat(t.getRotation()));
        m.writtenPosition = o.localPosition();
        m.writtenRotation = o.localRotation();
    }
    awakeKnown_ = awakeSorted_ = true;
}

void PhysicsWorld::Step(float dt) {
    BeforeStep();
    dynamics_->stepSimulation(dt, 0, dt);
    AfterStep();
    contacts_.Scan(*dispatcher_, ++stamp_);
    particles_.Step(*this, contacts_, dt);
    contacts_.Deliver();
}

}  // namespace platform::physics
