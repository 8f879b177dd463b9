/*
 * Keeps an object's place in the scene tree, its pose and its components. World poses are worked
 * out on demand by walking up the parents, and nothing is cached, so moving a parent moves its
 * children at once. Changes of active flag, parent or components are stored first and then
 * reported to the world, which syncs from the new state.
 */
#include "platform/SceneObject.h"

#include <algorithm>

#include "platform/World.h"

namespace platform {

SceneObject::SceneObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), cell_(std::make_shared<ObjectCell>()) {
    cell_->object = this;
}

SceneObject::~SceneObject() {
    // Runs before the members are destroyed, so references to this object already read as missing
    // while its components are torn down. References still held keep the cell itself alive.
    cell_->object = nullptr;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->SyncObject(*this);
}

Vec3 SceneObject::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quat SceneObject::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 SceneObject::lossyScale() const {
    // Multiplies axis by axis and ignores rotation: a parent of (2,1,1) and a local (3,3,3) give
    // (6,3,3). Under a turned parent with uneven scale this is an approximation.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void SceneObject::SetPosition(const Vec3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

void SceneObject::SetRotation(const Quat& q) {
    // Chosen so that the parent's rotation times the local one gives q again; quaternion order
    // matters here.
    localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * q : q;
}

Mat4 SceneObject::localToWorld() const {
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 SceneObject::TransformPoint(const Vec3& local) const {
    // Scale, then rotate, then move, the same order as in localToWorld; the two must agree.
    Vec3 p = localRotation_ * (localScale_ * local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    // Undoes the outermost parent first, then this object's move, rotation and scale.
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 s = localScale_;
    // An axis scaled to 0 can't be undone and yields 0 instead of infinity.
    Vec3 inv(s.x != 0 ? 1 / s.x : 0, s.y != 0 ? 1 / s.y : 0, s.z != 0 ? 1 / s.z : 0);
    return inv * (glm::inverse(localRotation_) * (p - localPosition_));
}

void SceneObject::LookAt(const Vec3& target) {
    Vec3 dir = target - position();
    // Normalizing a zero direction would give NaN, so a target at the object's own position leaves
    // the rotation alone.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    // Within about 2.6 degrees of vertical, y is nearly parallel to the view direction and no
    // longer fixes the roll, so z takes over.
    Vec3 up = std::abs(dir.y) > 0.999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // glm's quatLookAt looks down -z; the game's forward is +z.
    SetRotation(glm::quatLookAtLH(dir, up));
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this) return;
    // Read before the parent changes, because these getters go through the current parent.
    Vec3 p = position();
    Quat r = rotation();
    Vec3 s = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    if (parent_) parent_->AddChild(this);
    if (keepWorldPose) {
        SetPosition(p);
        SetRotation(r);
        // A figure taken up by a small object keeps its size; an axis the new parent has
        // flattened to nothing keeps the local scale it had.
        Vec3 under = parent_ ? parent_->lossyScale() : Vec3(1);
        for (int i = 0; i < 3; ++i) {
            // A world scale of 1 under a parent of scale 0.5 becomes a local scale of 2.
            if (under[i] != 0) localScale_[i] = s[i] / under[i];
        }
    }
    world_->SyncObject(*this);
}

void SceneObject::AddChild(SceneObject* child) {
    children_.push_back(child);
}

void SceneObject::RemoveChild(SceneObject* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

namespace {
// Among children of the same name an active one wins; otherwise the first inactive one is
// returned.
SceneObject* ChildNamed(const SceneObject& parent, std::string_view name) {
    SceneObject* inactive = nullptr;
    for (auto* c : parent.children()) {
        if (c->name() != name) continue;
        if (c->activeInHierarchy()) return c;
        if (!inactive) inactive = c;
    }
    return inactive;
}
}  // namespace

// Follows "a/b" one child per step. An empty path gives this object. There is no backtracking: if
// two children share a name, only the one chosen by ChildNamed is searched further.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        at = ChildNamed(*at, part);
        if (!at) return nullptr;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

// Checks all direct children before going deeper, then takes each child's subtree in turn.
// Inactive objects count, this object doesn't.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (auto* c : children_) {
        if (c->name() == name) return c;
    }
    for (auto* c : children_) {
        if (auto found = c->FindDescendant(name)) return found;
    }
    return nullptr;
}

// An object counts as its own descendant.
bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = this; p; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

Component* SceneObject::FindComponentByClass(std::string_view className) const {
    for (auto& c : components_) {
        if (c->Info().name == className) return c.get();
    }
    return nullptr;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> c) {
    c->object_ = this;
    // Taken before the move empties c; it stays valid because the component doesn't move when the
    // vector grows.
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_->NoteComponentAdded();
    world_->SyncComponent(ref);
}

}  // namespace platform
