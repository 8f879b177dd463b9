#pragma once

#include "platform/Scene.h"

// A component that exists once. `instance` finds the live one, or makes an object named after
// the class to carry a new one. A second carrier destroys itself at creation; with `DontDestroy`
// the first one leaves its parent and survives scene loads.
template <class T>
class Singleton : public platform::Component {
  public:
    static T& instance(platform::World& world) {
        if (!m_instance) m_instance = world.FindComponent<T>();
        if (!m_instance) {
            platform::SceneObject& carrier = world.CreateObject(T::kClassName);
            m_instance = &carrier.AddComponent<T>();
        }
        return *m_instance;
    }

    void Awake() override { CreationStep(); }
    void OnDestroy() override {
        if (m_instance == this) m_instance = nullptr;
    }
    void SetDontDestroy(bool dontDestroy) { DontDestroy = dontDestroy; }

  protected:
    Singleton() = default;
    Singleton(const Singleton& other)
        : platform::Component(other), DontDestroy(other.DontDestroy) {}

    virtual void CreationStep() {
        if (m_instance) {
            world().Destroy(object());
            return;
        }
        m_instance = static_cast<T*>(this);
        if (DontDestroy) world().MarkSurvivor(object());
    }

    static inline T* m_instance = nullptr;

  private:
    bool DontDestroy = false;
};
