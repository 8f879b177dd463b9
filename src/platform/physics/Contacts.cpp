#include "platform/physics/Contacts.h"

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"

namespace platform::physics {

namespace {

// Bullet keeps contact points a little before and after real touch; a pair counts as touching
// once a point is this close (metres), and a solid pair stays touching while its points last.
constexpr float kTouchDistance = 0.001f;

bool Touching(const btPersistentManifold& m) {
    for (int i = 0; i < m.getNumContacts(); ++i) {
        if (m.getContactPoint(i).getDistance() <= kTouchDistance) return true;
    }
    return false;
}

// Marks a manifold between objects that may meet through several: a body made of several
// colliders, or an object with several static ones.
constexpr int kSeveralManifolds = 1;
// Marks a manifold whose pair was touching at the last step (a fresh one carries 0).
constexpr int kWasTouching = 1;

}  // namespace

// Such pairs meet through manifolds that come and go as the parts touch and part (a rocking
// dumbbell); the pair's own memory of the last step it touched makes one begin of them.
bool ContactTracker::Remember(Entry& x, Entry& y, int stamp) {
    Entry& keeper = x.id < y.id ? x : y;
    uint32_t other = x.id < y.id ? y.id : x.id;
    for (TouchMemory& t : keeper.touching) {
        if (t.other != other) continue;
        bool begins = t.stamp < stamp - 1;
        t.stamp = stamp;
        return begins;
    }
    // Pairs that stopped touching are as good as forgotten; drop them while here.
    auto stale = [&](const TouchMemory& t) { return t.stamp < stamp - 1; };
    keeper.touching.erase(std::remove_if(keeper.touching.begin(), keeper.touching.end(), stale),
                          keeper.touching.end());
    keeper.touching.push_back({other, stamp});
    return true;
}

void ContactTracker::Scan(btDispatcher& dispatcher, int stamp) {
    current_.clear();
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        // The manifold of a solid pair marks whether it was touching, in a field the discrete world
        // leaves alone; trigger manifolds never carry the mark. A pair that was touching still is
        // while its points last, and that needs nothing but the manifold, not even a write: resting
        // bodies make most pairs of this kind.
        if (m->getNumContacts() == 0) {
            if (m->m_companionIdA == kWasTouching) m->m_companionIdA = 0;
            continue;
        }
        if (m->m_companionIdA == kWasTouching) {
            if (m->m_companionIdB == kSeveralManifolds) {
                Remember(*PartOf(m->getBody0())->entry, *PartOf(m->getBody1())->entry, stamp);
            }
            continue;
        }
        const Part* pa = PartOf(m->getBody0());
        const Part* pb = PartOf(m->getBody1());
        if (!pa || !pb) continue;
        if (!Touching(*m)) continue;
        if (pa->trigger || pb->trigger) {
            const Entry* a = pa->entry;
            const Entry* b = pb->entry;
            if (a->id > b->id) std::swap(a, b);
            current_.push_back({(uint64_t(a->id) << 32) | b->id, a, b});
            continue;
        }
        m->m_companionIdA = kWasTouching;
        bool begins = true;
        if (pa->entry->severalParts || pb->entry->severalParts) {
            m->m_companionIdB = kSeveralManifolds;
            begins = Remember(*pa->entry, *pb->entry, stamp);
        }
        bool moving = pa->entry->motion == Motion::Dynamic || pb->entry->motion == Motion::Dynamic;
        if (begins && moving) {
            events_.push_back({ContactKind::CollisionEnter, pa->entry->ref, pb->entry->ref});
        }
    }
    DiffTriggers();
}

void ContactTracker::DiffTriggers() {
    std::sort(current_.begin(), current_.end());
    // A compound body or several trigger colliders meet one object through several manifolds.
    current_.erase(
        std::unique(current_.begin(), current_.end(),
                    [](const TriggerPair& x, const TriggerPair& y) { return x.key == y.key; }),
        current_.end());
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key)) {
            events_.push_back({ContactKind::TriggerExit, previous_[i].a->ref, previous_[i].b->ref});
            ++i;
        } else if (i == previous_.size() || current_[j].key < previous_[i].key) {
            events_.push_back({ContactKind::TriggerEnter, current_[j].a->ref, current_[j].b->ref});
            ++j;
        } else {
            events_.push_back({ContactKind::TriggerStay, current_[j].a->ref, current_[j].b->ref});
            ++i;
            ++j;
        }
    }
    previous_.swap(current_);
}

bool ContactTracker::Forget(const Entry& e) {
    bool any = false;
    auto gone = std::remove_if(previous_.begin(), previous_.end(), [&](const TriggerPair& p) {
        if (p.a != &e && p.b != &e) return false;
        events_.push_back({ContactKind::TriggerExit, p.a->ref, p.b->ref});
        any = true;
        return true;
    });
    previous_.erase(gone, previous_.end());
    return any;
}

void ContactTracker::Add(ContactKind kind, const ObjectRef& a, const ObjectRef& b) {
    events_.push_back({kind, a, b});
}

void ContactTracker::Deliver() {
    if (inDelivery_) return;
    inDelivery_ = true;
    // Reactions may switch objects off or destroy them, which adds events; those wait.
    delivering_.swap(events_);
    for (const ContactEvent& e : delivering_) DeliverOne(e);
    delivering_.clear();
    inDelivery_ = false;
}

void ContactTracker::DeliverOne(const ContactEvent& e) {
    if (SceneObject* a = e.a.get()) {
        if (SceneObject* b = e.b.get()) Send(e.kind, *a, *b);
    }
    if (SceneObject* b = e.b.get()) {
        if (SceneObject* a = e.a.get()) Send(e.kind, *b, *a);
    }
}

void ContactTracker::Send(ContactKind kind, SceneObject& to, SceneObject& other) {
    // Indexes, not iterators: a reaction may add components to the object it is on.
    for (size_t i = 0; i < to.components().size(); ++i) {
        if (!to.activeInHierarchy() || to.destroyPending()) return;
        Component& c = *to.components()[i];
        switch (kind) {
            case ContactKind::TriggerEnter:
                c.OnTriggerEnter(other);
                break;
            case ContactKind::TriggerStay:
                c.OnTriggerStay(other);
                break;
            case ContactKind::TriggerExit:
                c.OnTriggerExit(other);
                break;
            case ContactKind::CollisionEnter:
                c.OnCollisionEnter(other);
                break;
            case ContactKind::Particle:
                c.OnParticleCollision(other);
                break;
        }
    }
}

}  // namespace platform::physics
