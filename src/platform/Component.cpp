/*
 * Forwards a component's requests to the world of its object: sequences, delayed calls and enable
 * changes are handed over with the component itself as the key. The world is reached through
 * object_, which starts null, so none of this works before the component is attached, a
 * constructor included.
 */
#include "platform/Component.h"

#include "platform/World.h"

namespace platform {

World& Component::world() const {
    return object_->world();
}

FramePool& FramePoolOf(const Component& component) {
    return component.world().framePool();
}

const FrameTime& Component::time() const {
    return object_->world().time();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the sync, which is handed only the component and no new value.
    enabled_ = enabled;
    world().SyncComponent(*this);
}

void Component::StartSequence(TimedSequence sequence) {
    world().ScheduleSequence(*this, std::move(sequence));
}

void Component::StopAllSequences() {
    world().CancelSequences(*this);
}

void Component::Invoke(std::string_view operation, float delay) {
    InvokeRepeating(operation, delay, 0);
}

void Component::InvokeRepeating(std::string_view operation, float delay, float rate) {
    // Looked up at scheduling time, so an unknown name is logged here and schedules nothing.
    const OperationInfo* op = Info().Operation(operation);
    if (!op) {
        world().log().Write("no operation \"" + std::string(operation) + "\" on " + Info().name +
                            " of " + object_->name() + " to invoke");
        return;
    }
    world().ScheduleCall(*this, *op, delay, rate);
}

void Component::CancelInvoke() {
    world().CancelCalls(*this, {});
}

void Component::CancelInvoke(std::string_view operation) {
    world().CancelCalls(*this, operation);
}

bool Component::IsInvoking(std::string_view operation) const {
    return world().HasCall(*this, operation);
}

}  // namespace platform
