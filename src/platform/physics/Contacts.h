#pragma once

#include <cstdint>
#include <vector>

#include "platform/World.h"

class btDispatcher;

namespace platform::physics {

struct Entry;

enum class ContactKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, Particle };

// A reaction waiting to be delivered to both objects, each told about the other.
struct ContactEvent {
    ContactKind kind;
    ObjectRef a;
    ObjectRef b;
};

// Finds which objects began touching, overlap triggers, or stopped overlapping them, and keeps
// the reactions until they can be delivered outside Bullet, on the main thread.
class ContactTracker {
  public:
    // After a step: compares this step's trigger overlaps with the last step's and notes the
    // solid pairs that began touching. `stamp` grows by one every step.
    void Scan(btDispatcher& dispatcher, int stamp);
    // An entry leaves the world: the objects it overlapped will hear that it left. True when
    // it overlapped any.
    bool Forget(const Entry& e);
    void Add(ContactKind kind, const ObjectRef& a, const ObjectRef& b);
    // Delivers everything buffered; reactions that cause new ones wait for the next delivery.
    void Deliver();

  private:
    struct TriggerPair {
        uint64_t key;
        const Entry* a;
        const Entry* b;
        bool operator<(const TriggerPair& o) const { return key < o.key; }
    };
    void DiffTriggers();
    static bool Remember(Entry& x, Entry& y, int stamp);
    static void Send(ContactKind kind, SceneObject& to, SceneObject& other);
    static void DeliverOne(const ContactEvent& e);

    std::vector<TriggerPair> previous_;
    std::vector<TriggerPair> current_;
    std::vector<ContactEvent> events_;
    std::vector<ContactEvent> delivering_;
    bool inDelivery_ = false;
};

}  // namespace platform::physics
