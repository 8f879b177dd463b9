/*
 * Builds the scene tree: an object carries its name, tag, flags and local pose, owns its
 * components, and links to parent and children by plain pointers that own nothing. Lookups run
 * over the components in their stored order and then, for the InChildren forms, down the child
 * links. The templates and inline functions after the class, some belonging to Component,
 * ObjectRef and Ref, stand here because they need SceneObject complete. The field tables use them
 * to name, report and re-point references.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/NameId.h"

namespace platform {

class World;

// An object of the loaded scene: name, tag, active flags, transform with parent, components.
class SceneObject {
  public:
    SceneObject(World& world, std::string name);
    ~SceneObject();
    // Children, components and references lead back to this object's address, so it must not be
    // copied; declaring this also leaves it without a move.
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    World& world() const { return *world_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) {
        // Taken before the move, which may empty `tag`; id and text must change together, since
        // each CompareTag overload reads only one of them.
        tagId_ = NameId(tag);
        tag_ = std::move(tag);
    }
    // A tag written as a literal is compared as a number, which is what per-frame code wants.
    bool CompareTag(NameId tag) const { return tagId_ == tag; }
    template <NameText T>
    bool CompareTag(const T& tag) const {
        return tag_ == std::string_view(tag);
    }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Transform. Local values are relative to the parent; world values to the scene.
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    // No field holds a world pose, so the local value is all there is to update, for the children
    // too.
    void SetLocalPosition(const Vec3& p) { localPosition_ = p; }
    void SetLocalRotation(const Quat& q) { localRotation_ = q; }
    void SetLocalScale(const Vec3& s) { localScale_ = s; }
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    Mat4 localToWorld() const;
    Vec3 forward() const { return Forward(rotation()); }
    Vec3 right() const { return Right(rotation()); }
    Vec3 up() const { return Up(rotation()); }
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    void LookAt(const Vec3& target);

    SceneObject* parent() const { return parent_; }
    // Keeps the world pose (position, rotation and scale) unless `keepWorldPose` is false.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    const std::vector<SceneObject*>& children() const { return children_; }
    SceneObject* FindChild(std::string_view pathOrName) const;
    SceneObject* FindDescendant(std::string_view name) const;
    bool IsDescendantOf(const SceneObject& ancestor) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    // The component the caller cannot do without: where the object has none, the game stops
    // naming the object and the class, as a required reference that finds nothing does.
    template <class T>
    T& Require() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* FindComponentByClass(std::string_view className) const;

    // The shared cell behind every ObjectRef to this object.
    const std::shared_ptr<ObjectCell>& cell() const { return cell_; }

    bool survivesLoads() const { return survivesLoads_; }
    bool destroyPending() const { return destroyPending_; }

  private:
    friend class World;
    void AttachComponent(std::unique_ptr<Component> c);
    void AddChild(SceneObject* child);
    void RemoveChild(SceneObject* child);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    NameId tagId_ = "Untagged";
    bool activeSelf_ = true;
    // False at first although activeSelf_ is true, so the InChildren searches find nothing from
    // this object until the flag is raised, unless asked to include inactive ones.
    bool activeInHierarchy_ = false;
    bool survivesLoads_ = false;
    bool destroyPending_ = false;
    Vec3 localPosition_{0.0f};
    Quat localRotation_ = Identity();
    Vec3 localScale_{1.0f};
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<ObjectCell> cell_;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    AttachComponent(std::move(c));
    return ref;
}

// Matches by dynamic_cast, so asking for a base class finds a derived component too; of several,
// the first in components_ wins.
template <class T>
T* SceneObject::GetComponent() const {
    for (auto& c : components_) {
        if (auto t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T& SceneObject::Require() const {
    if (T* t = GetComponent<T>()) return *t;
    ObjectCell missing{nullptr, "the scene object \"" + name_ + "\" has no " + T::kClassName};
    // Nothing is returned after this call, so it must not come back; the cell lives on the stack
    // and is good only during it.
    MissingReference(&missing, "component");
}

// Depth first, the object itself before its children. An inactive object cuts off its whole
// subtree: under an active object without a T, whose inactive first child and active second child
// both hold one, the second's is found, or the first's with includeInactive.
template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto t = GetComponent<T>()) return t;
    for (auto* child : children_) {
        if (auto t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto& c : components_) {
        if (auto t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (auto* child : children_) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        // Own matches come before the children's: one here and children with two and one give
        // four, in that order.
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

template <class T>
T& Component::Require() const {
    return object_->Require<T>();
}

inline ObjectRef::ObjectRef(SceneObject* object) : cell_(object ? object->cell() : nullptr) {}

template <class T>
Ref<T>::Ref(T* component)
    : owner_(component ? &component->object() : nullptr), component_(component) {}

// The view points into the object's own name, so copy it before a rename or the object's end.
inline std::string_view NameOfObject(const ObjectRef& ref) {
    SceneObject* o = ref.get();
    return o ? std::string_view(o->name()) : std::string_view("none");
}

inline std::string UnsetFieldText(const char* className, const Component& c,
                                  const std::string& field) {
    return std::string(className) + "." + field + " on \"" + c.object().name() + "\" was never set";
}

// An empty reference stays empty even when the new object has a U; an object without one gives an
// empty reference as well.
template <class U>
Ref<U> RetargetRef(const Ref<U>& old, SceneObject* object) {
    if (!object) return Ref<U>();
    if (!old) return Ref<U>();
    return Ref<U>(object->GetComponent<U>());
}

}  // namespace platform
