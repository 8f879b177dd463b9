#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace platform {

class SceneObject;

// The cell every reference to an object shares; the world empties it when the object is destroyed,
// so a reference held past that point reads as missing instead of reaching freed memory.
struct ObjectCell {
    SceneObject* object = nullptr;
};

[[noreturn]] inline void MissingReference(const char* what) {
    std::fprintf(stderr, "fatal: a required %s reference is missing or was destroyed\n", what);
    std::abort();
}

// A reference to a scene object that knows when the object is gone.
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(SceneObject* object);
    ObjectRef(SceneObject& object) : ObjectRef(&object) {}

    SceneObject* get() const { return cell_ ? cell_->object : nullptr; }
    SceneObject* operator->() const { return &**this; }
    SceneObject& operator*() const {
        SceneObject* o = get();
        if (!o) MissingReference("scene object");
        return *o;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return get() == other.get(); }
    bool operator==(const SceneObject* other) const { return get() == other; }

  private:
    std::shared_ptr<ObjectCell> cell_;
};

// A reference to a component; valid exactly as long as the object that carries it.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* component);
    Ref(T& component) : Ref(&component) {}
    template <class U>
    Ref(const Ref<U>& other) : owner_(other.owner()), component_(other.get()) {}

    T* get() const { return owner_ ? component_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* c = get();
        if (!c) MissingReference("component");
        return *c;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    const ObjectRef& owner() const { return owner_; }

  private:
    ObjectRef owner_;
    T* component_ = nullptr;
};

}  // namespace platform
