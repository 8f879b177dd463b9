#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

class SceneObject;

// The cell every reference to an object shares; the world empties it when the object is destroyed,
// so a reference held past that point reads as missing instead of reaching freed memory.
struct ObjectCell {
    SceneObject* object = nullptr;
    // What a reference that finds no object here tells: the field that was never set, or the
    // object that was destroyed.
    std::string missing;
};

// What following a required reference that finds nothing raises, saying what it was. Play never
// catches it, so the game stops right there (the process's last words name the reference); only
// the automation console catches it, around an operation a script calls by name, so that calling
// one in a scene that lacks what it needs is a failed command rather than a lost run.
class MissingReferenceError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

[[noreturn]] inline void MissingReference(const ObjectCell* cell, const char* what) {
    std::string message = std::string("a required ") + what + " reference is missing";
    if (cell && !cell->missing.empty()) {
        message += ": " + cell->missing;
    } else {
        message += " or was destroyed";
    }
    throw MissingReferenceError(message);
}

// A reference to a scene object that knows when the object is gone.
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(SceneObject* object);
    ObjectRef(SceneObject& object) : ObjectRef(&object) {}
    // A reference to nothing that says, when it is followed, what should have been there.
    static ObjectRef Unset(std::string what) {
        ObjectRef r;
        r.cell_ = std::make_shared<ObjectCell>(ObjectCell{nullptr, std::move(what)});
        return r;
    }

    SceneObject* get() const { return cell_ ? cell_->object : nullptr; }
    SceneObject* operator->() const { return &**this; }
    SceneObject& operator*() const {
        SceneObject* o = get();
        if (!o) MissingReference(cell_.get(), "scene object");
        return *o;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return get() == other.get(); }
    bool operator==(const SceneObject* other) const { return get() == other; }
    const ObjectCell* cell() const { return cell_.get(); }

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
    static Ref Unset(std::string what) {
        Ref r;
        r.owner_ = ObjectRef::Unset(std::move(what));
        return r;
    }

    T* get() const { return owner_ ? component_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* c = get();
        if (!c) MissingReference(owner_.cell(), "component");
        return *c;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    const ObjectRef& owner() const { return owner_; }

  private:
    ObjectRef owner_;
    T* component_ = nullptr;
};

[[noreturn]] inline void MissingInstance(const char* className) {
    throw MissingReferenceError(std::string(className) +
                                " was reached through its published instance while none is live "
                                "in the scene");
}

// The published instance of a component class that exists once. Following it while no such
// component is live stops the game naming the class, instead of following a null pointer.
template <class T>
class Published {
  public:
    Published() = default;
    Published& operator=(T* live) {
        live_ = live;
        return *this;
    }
    operator T*() const { return live_; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!live_) MissingInstance(T::kClassName);
        return *live_;
    }

  private:
    T* live_ = nullptr;
};

}  // namespace platform
