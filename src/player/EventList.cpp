/*
 * Keeps handlers as an object, a class name and an operation name, and resolves the names anew on
 * each Invoke. Bind appends without checking them and returns the list, so calls can be chained.
 */
#include "player/EventList.h"

using namespace platform;

EventList& EventList::Bind(SceneObject& target, std::string className, std::string operation,
                           int argument) {
    handlers.push_back({ObjectRef(target), std::move(className), std::move(operation), argument});
    return *this;
}

void EventList::Invoke(SceneObject& owner) const {
    // Copy: a handler may rebind this list or destroy its owner.
    std::vector<ButtonBinding> bound = handlers;
    for (auto& b : bound) {
        SceneObject* target = b.target.get();
        Component* c = target ? target->FindComponentByClass(b.className) : nullptr;
        const OperationInfo* op = c ? c->Info().Operation(b.operation) : nullptr;
        // A null here covers all three failures: the object is gone, lacks the component, or the
        // component has no such operation.
        if (!op) {
            owner.world().log().Write("event of " + owner.name() + ": no " + b.className + "." +
                                      b.operation + " on " +
                                      (target ? target->name() : "a missing object"));
            continue;
        }
        op->invoke(*c, b.argument);
    }
}
