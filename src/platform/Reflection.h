/*
 * Describes component classes at run time, so that fields and operations can be reached by name
 * without knowing the C++ type. ClassBuilder turns member pointers into type-erased functions and
 * appends them to a ClassInfo, whose lookups then hand them out. Plain values are changed through
 * set, while references are changed through retarget. The builder's reference helpers are defined
 * in SceneObject.h, because they need the complete object type.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/Ref.h"

namespace platform {

class Component;

// A published field's value as the console, buttons and copies see it.
using FieldValue = std::variant<bool, int, float, std::string>;

enum class FieldKind { Bool, Int, Float, String, Enum, Object, ComponentRef };

// Target, retarget and nameUnset are filled for the two reference kinds and stay empty for the
// others. Calling an empty std::function throws, so look at the kind first.
struct FieldInfo {
    std::string name;
    FieldKind kind;
    std::vector<std::string> enumNames;  // for Enum: the value names in order
    std::function<FieldValue(const Component&)> get;
    std::function<bool(Component&, const FieldValue&)> set;  // false: the value does not fit
    // For Object and ComponentRef fields: the object referred to, so copies can re-point it.
    std::function<SceneObject*(const Component&)> target;
    // A null object leaves the reference without a cell, which is the same state as never set.
    std::function<void(Component&, SceneObject*)> retarget;
    // For Object and ComponentRef fields that were never set: make them say so if followed.
    std::function<void(Component&)> nameUnset;
};

struct OperationInfo {
    std::string name;
    // Also true for operations that take a bool; when false, the int given to invoke is ignored.
    bool takesInt = false;
    std::function<void(Component&, int)> invoke;
};

// The published face of one component class: its name, fields and operations.
struct ClassInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* Field(std::string_view field) const;
    const OperationInfo* Operation(std::string_view operation) const;
};

std::string FormatFieldValue(const FieldInfo& field, const FieldValue& value);

// Each call appends one entry and returns the builder, so calls can be chained. Names aren't
// checked for duplicates; a second entry of the same name would be hidden from lookup by the
// first.
template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // The member's type picks the kind and the accessors at compile time. A type that is neither a
    // plain value, an ObjectRef nor a Ref stops the build at the static_assert.
    template <class V>
    ClassBuilder& Field(std::string name, V T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        if constexpr (std::is_same_v<V, bool>) {
            f.kind = FieldKind::Bool;
        } else if constexpr (std::is_same_v<V, int>) {
            f.kind = FieldKind::Int;
        } else if constexpr (std::is_same_v<V, float>) {
            f.kind = FieldKind::Float;
        } else if constexpr (std::is_same_v<V, std::string>) {
            f.kind = FieldKind::String;
        } else if constexpr (std::is_same_v<V, ObjectRef>) {
            f.kind = FieldKind::Object;
        } else {
            static_assert(IsComponentRef<V>::value, "unsupported field type");
            f.kind = FieldKind::ComponentRef;
        }
        if constexpr (std::is_same_v<V, ObjectRef>) {
            f.get = [member](const Component& c) -> FieldValue {
                // Copied into a string because the name is a view into the object, which may be
                // renamed or destroyed while the value is still held.
                return std::string(NameOf(Self(c).*member));
            };
            // A reference reads as a name but can't be set from one, since names need not be
            // unique.
            f.set = [](Component&, const FieldValue&) { return false; };
            f.target = [member](const Component& c) { return (Self(c).*member).get(); };
            f.retarget = [member](Component& c, SceneObject* o) { Self(c).*member = ObjectRef(o); };
            f.nameUnset = [member, name = f.name](Component& c) {
                // The test is for a missing cell, not a missing object. A reference to a destroyed
                // object still has its cell, so it isn't relabelled as never set.
                if (!(Self(c).*member).cell()) Self(c).*member = ObjectRef::Unset(Unset(c, name));
            };
        } else if constexpr (IsComponentRef<V>::value) {
            f.get = [member](const Component& c) -> FieldValue {
                // Shows the name of the object that carries the component, not the component's
                // class.
                return std::string(NameOf((Self(c).*member).owner()));
            };
            f.set = [](Component&, const FieldValue&) { return false; };
            f.target = [member](const Component& c) { return (Self(c).*member).owner().get(); };
            f.retarget = [member](Component& c, SceneObject* o) {
                Self(c).*member = RetargetRef(Self(c).*member, o);
            };
            f.nameUnset = [member, name = f.name](Component& c) {
                if (!(Self(c).*member).owner().cell()) Self(c).*member = V::Unset(Unset(c, name));
            };
        } else {
            f.get = [member](const Component& c) -> FieldValue { return Self(c).*member; };
            f.set = [member](Component& c, const FieldValue& v) {
                // The alternative must match exactly: an int offered to a bool field is refused
                // and the field keeps its value.
                if (auto p = std::get_if<V>(&v)) {
                    Self(c).*member = *p;
                    return true;
                }
                // A whole number is also accepted for a float field, so 3 becomes 3.0. Above
                // 16777216 a float can't hold every int, and 16777217 is rounded.
                if constexpr (std::is_same_v<V, float>) {
                    if (auto i = std::get_if<int>(&v)) {
                        Self(c).*member = static_cast<float>(*i);
                        return true;
                    }
                }
                return false;
            };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // Values are used as indexes into the names, so the enumerators must count up from 0 without
    // gaps, in the order of the names.
    template <class E>
    ClassBuilder& Enum(std::string name, E T::*member, std::vector<std::string> names) {
        static_assert(std::is_enum_v<E>);
        FieldInfo f;
        f.name = std::move(name);
        f.kind = FieldKind::Enum;
        f.enumNames = std::move(names);
        f.get = [member](const Component& c) -> FieldValue {
            return static_cast<int>(Self(c).*member);
        };
        // Copied out because f is moved into the list below. With three names, 0 to 2 are
        // accepted, while -1 and 3 are refused.
        size_t count = f.enumNames.size();
        f.set = [member, count](Component& c, const FieldValue& v) {
            auto p = std::get_if<int>(&v);
            if (!p || *p < 0 || static_cast<size_t>(*p) >= count) return false;
            Self(c).*member = static_cast<E>(*p);
            return true;
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    ClassBuilder& Op(std::string name, void (T::*op)()) {
        info_.operations.push_back(
            {std::move(name), false, [op](Component& c, int) { (Self(c).*op)(); }});
        return *this;
    }
    ClassBuilder& Op(std::string name, void (T::*op)(int)) {
        info_.operations.push_back(
            {std::move(name), true, [op](Component& c, int arg) { (Self(c).*op)(arg); }});
        return *this;
    }
    ClassBuilder& Op(std::string name, void (T::*op)(bool)) {
        // Zero is passed as false and every other number as true.
        info_.operations.push_back(
            {std::move(name), true, [op](Component& c, int arg) { (Self(c).*op)(arg != 0); }});
        return *this;
    }

  private:
    // Recognises Ref<U> for any U, and so separates component references from unsupported types.
    template <class R>
    struct IsComponentRef : std::false_type {};
    template <class U>
    struct IsComponentRef<Ref<U>> : std::true_type {};

    // An unchecked downcast: the component passed to an accessor must really be a T, so take the
    // ClassInfo from the component itself.
    static T& Self(Component& c) { return static_cast<T&>(c); }
    static const T& Self(const Component& c) { return static_cast<const T&>(c); }
    static std::string_view NameOf(const ObjectRef& ref);
    static std::string Unset(const Component& c, const std::string& field);
    template <class U>
    static Ref<U> RetargetRef(const Ref<U>& old, SceneObject* object);

    // Must outlive the builder. The stored functions don't capture the builder, so it can be a
    // temporary.
    ClassInfo& info_;
};

}  // namespace platform
