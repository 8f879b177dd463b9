#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/Ref.h"
#include "platform/Reflection.h"
#include "platform/TimedSequence.h"

namespace platform {

class SceneObject;
class World;
struct FrameTime;

// Base of every component. The world calls the lifecycle steps; contact reactions reach a
// component whether or not it is enabled, as long as its object is active.
class Component {
  public:
    virtual ~Component() = default;

    virtual const ClassInfo& Info() const = 0;
    virtual std::unique_ptr<Component> Clone() const = 0;

    SceneObject& object() const { return *object_; }
    World& world() const;
    const FrameTime& time() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the scene: the per-frame step runs.
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* GetComponent() const;
    // A component of this object that the caller cannot do without (see SceneObject::Require).
    template <class T>
    T& Require() const;

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contact reactions; `other` is the object whose collider touched this one.
    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    virtual void OnTriggerStay(SceneObject& /*other*/) {}
    virtual void OnTriggerExit(SceneObject& /*other*/) {}
    virtual void OnCollisionEnter(SceneObject& /*other*/) {}
    virtual void OnParticleCollision(SceneObject& /*other*/) {}

    // Sequences run on scaled time and end with this component's object.
    void StartSequence(TimedSequence sequence);
    void StopAllSequences();

    // Calls one of this component's own published operations after `delay` scaled seconds;
    // with a rate, again every `rate` seconds until cancelled.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking(std::string_view operation) const;

    // Per-frame steps, dispatched by the world only to classes that have them.
    enum StepBits : unsigned { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
    virtual unsigned Steps() const = 0;
    // Steps all components of one class in a row: one direct call each instead of a virtual one.
    using StepBatch = void (*)(Component* const* items, size_t count);
    virtual StepBatch UpdateBatch() const { return nullptr; }
    // Started, enabled and on an active object: its per-frame steps run.
    bool steps() const { return live_ && started_; }
    virtual void RunUpdate() {}
    virtual void RunLateUpdate() {}
    virtual void RunFixedUpdate() {}

  protected:
    Component() = default;
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

  private:
    friend class World;
    friend class SceneObject;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and not yet undone
    bool destroyed_ = false;
};

// The base a component class derives from: `class Door : public Behaviour<Door>`.
// The class gives `static constexpr const char* kClassName`, declares its published fields with
// FIELD and, where it has operations to publish (or fields written the older way), gives `static
// void Describe(ClassBuilder<T>&)`. A class that shares an abstract base of its own names it as
// `Base`.
template <class T, class Base = Component>
class Behaviour : public Base {
  public:
    using Base::Base;
    using Component::kFixedUpdate;
    using Component::kLateUpdate;
    using Component::kUpdate;

    const ClassInfo& Info() const override { return StaticInfo(); }
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }

    static const ClassInfo& StaticInfo() {
        static const ClassInfo info = [] {
            ClassInfo i;
            i.name = T::kClassName;
            ClassBuilder<T> builder(i);
            if constexpr (std::is_default_constructible_v<T>) builder.DeclaredFields();
            if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
            return i;
        }();
        return info;
    }

    unsigned Steps() const override {
        unsigned s = 0;
        if constexpr (requires(T & t) { t.Update(); }) s |= kUpdate;
        if constexpr (requires(T & t) { t.LateUpdate(); }) s |= kLateUpdate;
        if constexpr (requires(T & t) { t.FixedUpdate(); }) s |= kFixedUpdate;
        return s;
    }
    void RunUpdate() override {
        if constexpr (requires(T & t) { t.Update(); }) static_cast<T*>(this)->Update();
    }
    Component::StepBatch UpdateBatch() const override {
        if constexpr (requires(T & t) { t.Update(); }) {
            return &UpdateAll;
        } else {
            return nullptr;
        }
    }
    static void UpdateAll(Component* const* items, size_t count) {
        if constexpr (requires(T & t) { t.Update(); }) {
            for (size_t i = 0; i < count; ++i) {
                if (items[i]->steps()) static_cast<T*>(items[i])->Update();
            }
        }
    }
    void RunLateUpdate() override {
        if constexpr (requires(T & t) { t.LateUpdate(); }) static_cast<T*>(this)->LateUpdate();
    }
    void RunFixedUpdate() override {
        if constexpr (requires(T & t) { t.FixedUpdate(); }) static_cast<T*>(this)->FixedUpdate();
    }
};

}  // namespace platform
