/*
 * Builds the Bullet bodies of an entry and keeps them in line with its components. Rebuild throws
 * the old parts away, decides whether the entry is static, kinematic or dynamic, and has the
 * matching Build method make shapes that AddPart turns into bodies in the world. A dynamic entry
 * gets one body for its solid colliders and a separate follower for each trigger. Refresh chooses
 * between a full rebuild and ApplySettings, while the velocity methods work on the live body or,
 * without one, on the value stored in the Rigidbody.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Shapes.h"

// How an entry's Bullet objects are made from its components, and the rigid body settings.

namespace platform::physics {

namespace {

// Fast bodies would pass through thin walls in one step; Bullet sweeps a sphere for them.
void EnableContinuousCollision(btRigidBody& body, const btCollisionShape& shape) {
    // Half the thinnest side is the motion per step above which Bullet sweeps. A box of 1 x 0.2 x
    // 2 gives r = 0.1 and a swept sphere of 0.08, small enough to stay inside the shape.
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 half = (hi - lo) * 0.5f;
    float r = std::min({half.x(), half.y(), half.z()});
    // A shape without extent gets no sweep.
    if (r <= 0) return;
    body.setCcdMotionThreshold(r);
    body.setCcdSweptSphereRadius(r * 0.8f);
}

}  // namespace

// Bullet multiplies velocity by (1 - damping)^dt each step, so this result makes that factor 1 /
// (1 + drag * dt). With drag 2 and dt 0.02 the damping is about 0.86 and each step keeps 1 / 1.04,
// about 96 percent, of the speed. dt must be above zero.
float DampingForDrag(float drag, float dt) {
    if (drag <= 0) return 0;
    return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

// ---- building the Bullet objects --------------------------------------------------------------

void PhysicsWorld::ClearParts(Entry& e) {
    for (auto& p : e.parts) {
        // Done while the body still has its shape and place, which give the area to wake. Triggers
        // hold nothing up, so their removal wakes nobody.
        if (!p->trigger) WakeAround(*p->body);
        dynamics_->removeRigidBody(p->body.get());
    }
    // Parts go first: their shapes point to the child shapes and mesh data released after them.
    e.parts.clear();
    e.childShapes.clear();
    e.meshes.clear();
    e.dynamicPart = nullptr;
    e.dynamicColliders.clear();
}

namespace {

// Wakes the moving bodies whose bounds meet the ones it is given.
class Waker : public btBroadphaseAabbCallback {
  public:
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // Returning true carries the search on; false would end it at this proxy.
        if (o->isStaticOrKinematicObject()) return true;
        o->activate();
        if (const Part* part = PartOf(o)) part->entry->physics->NoteAwake(*part->entry);
        return true;
    }
};

}  // namespace

// Bodies at rest sleep and are not looked at; when what they lean on moves or goes away, they
// must be woken to notice, or they would stay hanging in the air.
void PhysicsWorld::WakeAround(const btCollisionObject& o) {
    btVector3 lo, hi;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    // Five centimetres more on every side, so bodies resting with a small gap are found too.
    btVector3 margin(0.05f, 0.05f, 0.05f);
    Waker waker;
    broadphase_->aabbTest(lo - margin, hi + margin, waker);
}

void PhysicsWorld::Rebuild(Entry& e) {
    // Read before ClearParts destroys the body, so a rebuild in mid-flight does not stop it. An
    // entry that had no dynamic body starts from the velocity stored in the Rigidbody.
    Vec3 linear(0.0f), angular(0.0f);
    if (e.dynamicPart) {
        linear = ToVec(e.dynamicPart->body->getLinearVelocity());
        angular = ToVec(e.dynamicPart->body->getAngularVelocity());
    } else if (e.rigidbody) {
        linear = e.rigidbody->velocity_;
    }
    ClearParts(e);
    for (Collider* c : e.colliders) c->MarkBuilt();
    // A controller makes the entry kinematic whatever its Rigidbody says.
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
    // Comes before ApplySettings, which records what it applied through Moving(e).
    SetMoving(e, e.dynamicPart != nullptr);
    e.severalParts = e.parts.size() > 1 || (e.dynamicPart && e.dynamicPart->shape->isCompound());
    e.followKnown = false;
    if (follows) SyncFollower(e);
    if (e.dynamicPart) {
        ApplySettings(e);
        btRigidBody& b = *e.dynamicPart->body;
        b.setLinearVelocity(ToBt(linear));
        // ApplySettings has just cleared the spin of a frozen body, and the saved one must not
        // bring it back.
        b.setAngularVelocity(e.rigidbody->freezeRotation ? btVector3(0, 0, 0) : ToBt(angular));
        MovingBody& m = Moving(e);
        m.writtenPosition = e.object->localPosition();
        m.writtenRotation = e.object->localRotation();
    }
}

void PhysicsWorld::BuildController(Entry& e) {
    const CharacterController& cc = *e.controller;
    e.builtRadius = cc.radius;
    e.builtHeight = cc.height;
    float r = std::max(0.01f, cc.radius);
    auto part = std::make_unique<Part>();
    part->entry = &e;
    // Bullet wants the length between the centres of the round ends: height 2 and radius 0.5 give
    // 1. A height below twice the radius gives 0, which is a sphere.
    part->shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, cc.height - 2 * r));
    AddPart(e, std::move(part), 0, btVector3(0, 0, 0));
}

void PhysicsWorld::BuildColliderParts(Entry& e, const Vec3& scale) {
    for (Collider* c : e.colliders) {
        // The solid colliders of a dynamic entry are left to BuildDynamicPart, which joins them in
        // one body.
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
        // The shape reads its triangles from this object, so the entry keeps it as long as the
        // part.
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
    // A single centred collider can be the body's shape itself. If MakeShape yields nothing, the
    // compound below takes over, possibly empty, so the entry has a body either way.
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
            // The compound holds plain pointers to its children; the entry owns them.
            e.childShapes.push_back(std::move(child));
            // Added only together with a child, so positions here match the compound's child
            // indices. If the second of three colliders has no shape, the first and third become 0
            // and 1.
            e.dynamicColliders.push_back(c);
        }
        part->shape = std::move(compound);
    }
    // Bullet takes a mass of 0 for a body that cannot move, hence the lower bound.
    float mass = std::max(e.rigidbody->mass, kMinMass);
    btVector3 inertia(0, 0, 0);
    part->shape->calculateLocalInertia(mass, inertia);
    // Taken before the move; the part stays at the same address when its ownership passes to
    // e.parts.
    e.dynamicPart = part.get();
    AddPart(e, std::move(part), mass, inertia);
}

void PhysicsWorld::AddPart(Entry& e, std::unique_ptr<Part> part, float mass,
                           const btVector3& inertia) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, part->shape.get(), inertia);
    Vec3 p = e.object->position();
    Quat r = e.object->rotation();
    if (e.controller) {
        // The capsule stays upright however the object is turned; only its centre follows the
        // rotation.
        info.m_startWorldTransform =
            btTransform(btQuaternion::getIdentity(), ToBt(p + r * e.controller->center));
    } else {
        info.m_startWorldTransform = btTransform(ToBt(r), ToBt(p)) * part->offset;
    }
    part->body = std::make_unique<btRigidBody>(info);
    btRigidBody& b = *part->body;
    b.setUserPointer(part.get());
    // The constructor marks bodies of mass 0 as static. That mark is cleared here and set again
    // below only for static entries, since triggers of dynamic entries have mass 0 too and must be
    // kinematic.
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
        // Followers are moved from outside the simulation, so they must not fall asleep.
        b.setActivationState(DISABLE_DEACTIVATION);
        group = btBroadphaseProxy::KinematicFilter;
    } else {
        EnableContinuousCollision(b, *part->shape);
    }
    // Contacts are still found, but they push nothing.
    if (part->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.setCollisionFlags(flags);
    // The collision flags must be set by now, because Bullet reads them when it adds the body.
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
    // The world-space inertia is derived from the values just set and would otherwise stay at the
    // old ones.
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
        // The zero factor stops new spin only; what the body already has must be cleared.
        b.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        b.setAngularFactor(1);
    }
    b.activate(true);
    // The raw values are kept, not the clamped mass. With the clamped one, a mass below kMinMass
    // would differ at every Refresh and be applied each time.
    Moving(e).applied = {rb.mass, rb.useGravity, rb.drag, rb.angularDrag, rb.freezeRotation};
}

// ---- rigid bodies ---------------------------------------------------------------------------

void PhysicsWorld::Refresh(Rigidbody& rb) {
    Entry* e = rb.entry_;
    // Controller entries are kinematic regardless of isKinematic, so the comparison below could
    // ask for a rebuild on every call.
    if (!e || e->controller) return;
    bool kinematic = e->motion == Motion::Kinematic;
    if (rb.isKinematic != kinematic) {
        Rebuild(*e);
    } else if (e->dynamicPart && !SameSettings(Moving(*e).applied, rb)) {
        ApplySettings(*e);
    }
}

void PhysicsWorld::Wake(Rigidbody& rb) {
    if (!rb.entry_ || !rb.entry_->dynamicPart) return;
    rb.entry_->dynamicPart->body->activate();
    rb.entry_->physics->NoteAwake(*rb.entry_);
}

Vec3 PhysicsWorld::Velocity(const Rigidbody& rb) {
    if (rb.entry_ && rb.entry_->dynamicPart)
        return ToVec(rb.entry_->dynamicPart->body->getLinearVelocity());
    // The parts of a kinematic entry move together, so the first one answers for all.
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
        rb.entry_->physics->NoteAwake(*rb.entry_);
        return;
    }
    // Kept until Rebuild makes a dynamic body and starts it with this velocity. Meanwhile a
    // kinematic entry with parts still reports the velocity of its body.
    rb.velocity_ = v;
}

void PhysicsWorld::AddImpulse(Rigidbody& rb, const Vec3& velocityChange) {
    if (rb.entry_ && rb.entry_->motion == Motion::Kinematic)
        return;  // nothing moves a kinematic body
    // The change is in metres per second and is not divided by the mass. Without a body it adds up
    // in the stored velocity.
    SetVelocity(rb, Velocity(rb) + velocityChange);
}

}  // namespace platform::physics
