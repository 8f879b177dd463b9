#pragma once

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <limits>
#include <utility>
#include <vector>

#include "platform/FramePool.h"

namespace platform {

class Component;
// The pool of the world a component lives in (defined with the world).
FramePool& FramePoolOf(const Component& component);

// The clock a sequence's waits read; the world owns it and advances it every frame.
struct SequenceClock {
    double time = 0;  // scaled game time, seconds
    // Frames of the sequences that ran to their end since the world last looked; it destroys them.
    std::vector<void*> finished;
};

// A routine that runs across frames. Written as a coroutine that `co_await`s Wait(seconds),
// NextFrame() or another sequence, which it waits out to its end; it belongs to the component that
// started it and ends with that component's object.
class TimedSequence {
  public:
    struct promise_type {
        // Scaled game time at which the sequence's wait is over; -inf when it waits for the next
        // frame only. A frame never resumes a sequence twice, nor one that started in that frame,
        // so no frame number is kept. Only the outermost sequence of a nest keeps it: the world
        // knows no other.
        double wakeTime = 0;
        SequenceClock* clock = nullptr;  // set when the sequence is started
        // A sequence that waits on another is a nest: the world holds its outermost sequence,
        // and resumes the innermost, the one that is really waiting.
        promise_type* outermost = this;
        std::coroutine_handle<promise_type> inner;  // the sequence this one waits on
        std::coroutine_handle<promise_type> outer;  // the sequence that waits on this one

        // A member sequence of a component keeps its frame in that component's world.
        template <class Self, class... Args>
        requires std::derived_from<Self, Component>
        static void* operator new(std::size_t bytes, Self& self, Args&&...) {
            return FramePoolOf(self).Allocate(bytes);
        }
        static void* operator new(std::size_t bytes) { return FramePool::AllocateOnHeap(bytes); }
        static void operator delete(void* p) noexcept { FramePool::Free(p); }

        TimedSequence get_return_object() {
            return TimedSequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // A finished sequence goes back to the one that waited on it, in the same step. An
        // outermost one never wakes again and tells its clock, so the world's frame need not ask
        // every sequence it resumes whether it is done.
        struct Finish {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> h) const noexcept {
                promise_type& p = h.promise();
                if (p.outer) {
                    p.outer.promise().inner = {};
                    return p.outer;
                }
                p.wakeTime = std::numeric_limits<double>::infinity();
                if (p.clock) p.clock->finished.push_back(h.address());
                return std::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        // A required reference that finds nothing goes on to whoever resumed the sequence.
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    TimedSequence() = default;
    explicit TimedSequence(Handle h) : handle_(h) {}
    TimedSequence(TimedSequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    TimedSequence& operator=(TimedSequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    TimedSequence(const TimedSequence&) = delete;
    TimedSequence& operator=(const TimedSequence&) = delete;
    ~TimedSequence() { Reset(); }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    // Goes on with the sequence of the nest under `outermost` that is waiting.
    static void Resume(Handle outermost) {
        Handle h = outermost;
        while (h.promise().inner) h = h.promise().inner;
        h.resume();
    }

    // `co_await Other()` runs the other sequence at once, up to its first wait, and goes on when
    // it has run to its end. The awaiting sequence owns it: whatever ends the one ends both.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        Handle await_suspend(Handle parent) const noexcept {
            promise_type& c = child.promise();
            c.outer = parent;
            c.outermost = parent.promise().outermost;
            parent.promise().inner = child;
            return child;
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& noexcept { return {handle_}; }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Waits the given seconds of scaled time; stands still while the time scale is 0.
struct Wait {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(TimedSequence::Handle h) const noexcept {
        TimedSequence::promise_type& nest = *h.promise().outermost;
        nest.wakeTime = nest.clock->time + seconds;
    }
    void await_resume() const noexcept {}
};

// Waits until the next frame, whatever the time scale.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(TimedSequence::Handle h) const noexcept {
        h.promise().outermost->wakeTime = -std::numeric_limits<double>::infinity();
    }
    void await_resume() const noexcept {}
};

}  // namespace platform
