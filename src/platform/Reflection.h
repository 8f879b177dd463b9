#pragma once

#include <cstddef>
#include <functional>
#include <memory>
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

// Helpers of the field tables, defined with the scene object they read.
std::string_view NameOfObject(const ObjectRef& ref);
std::string UnsetFieldText(const char* className, const Component& c, const std::string& field);
template <class U>
Ref<U> RetargetRef(const Ref<U>& old, SceneObject* object);

template <class R>
struct IsComponentRef : std::false_type {};
template <class U>
struct IsComponentRef<Ref<U>> : std::true_type {};

// The row of a field table for a field of type V that `at` finds in a component.
template <class V, class At>
FieldInfo MakeFieldInfo(std::string name, const char* className, At at) {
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
        f.get = [at](const Component& c) -> FieldValue { return std::string(NameOfObject(at(c))); };
        f.set = [](Component&, const FieldValue&) { return false; };
        f.target = [at](const Component& c) { return at(c).get(); };
        f.retarget = [at](Component& c, SceneObject* o) { at(c) = ObjectRef(o); };
        f.nameUnset = [at, className, name = f.name](Component& c) {
            if (!at(c).cell()) at(c) = ObjectRef::Unset(UnsetFieldText(className, c, name));
        };
    } else if constexpr (IsComponentRef<V>::value) {
        f.get = [at](const Component& c) -> FieldValue {
            return std::string(NameOfObject(at(c).owner()));
        };
        f.set = [](Component&, const FieldValue&) { return false; };
        f.target = [at](const Component& c) { return at(c).owner().get(); };
        f.retarget = [at](Component& c, SceneObject* o) { at(c) = RetargetRef(at(c), o); };
        f.nameUnset = [at, className, name = f.name](Component& c) {
            if (!at(c).owner().cell()) at(c) = V::Unset(UnsetFieldText(className, c, name));
        };
    } else {
        f.get = [at](const Component& c) -> FieldValue { return at(c); };
        f.set = [at](Component& c, const FieldValue& v) {
            if (auto p = std::get_if<V>(&v)) {
                at(c) = *p;
                return true;
            }
            if constexpr (std::is_same_v<V, float>) {
                if (auto i = std::get_if<int>(&v)) {
                    at(c) = static_cast<float>(*i);
                    return true;
                }
            }
            return false;
        };
    }
    return f;
}

// Fields declared with FIELD, as a class's first instance is built to read them off.
struct FieldDeclarations {
    using AddField = void (*)(ClassInfo& info, const char* className, std::string name,
                              std::ptrdiff_t offset, char* (*base)(const Component&));
    struct Entry {
        const char* name;
        const void* address;
        AddField add;
    };
    std::vector<Entry> entries;

    // Set only while a class's table is being made, on the thread making it.
    static inline thread_local FieldDeclarations* collecting = nullptr;
};

template <class V>
void AddDeclaredField(ClassInfo& info, const char* className, std::string name,
                      std::ptrdiff_t offset, char* (*base)(const Component&)) {
    info.fields.push_back(
        MakeFieldInfo<V>(std::move(name), className, [offset, base](const Component& c) -> V& {
            return *reinterpret_cast<V*>(base(c) + offset);
        }));
}

template <class V, class... Init>
V DeclareField(const char* name, const V* where, Init&&... init) {
    if (FieldDeclarations* table = FieldDeclarations::collecting)
        table->entries.push_back({name, where, &AddDeclaredField<V>});
    return V(std::forward<Init>(init)...);
}

// A published field, declared once: the member, its name in the class's field table (for the
// console, the buttons and copies) and its first value. `FIELD(float, Cutscene1Offtime, 6);`
#define FIELD(Type, Name, ...) \
    Type Name = ::platform::DeclareField<Type>(#Name, &Name __VA_OPT__(, ) __VA_ARGS__)

template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class V>
    ClassBuilder& Field(std::string name, V T::*member) {
        info_.fields.push_back(MakeFieldInfo<V>(
            std::move(name), T::kClassName,
            [member](const Component& c) -> V& { return const_cast<T&>(Self(c)).*member; }));
        return *this;
    }

    // The fields the class declares with FIELD, in the order they are declared (those of a base
    // class first), read off an instance made for the purpose.
    void DeclaredFields() {
        FieldDeclarations table;
        FieldDeclarations::collecting = &table;
        auto prototype = std::make_unique<T>();
        FieldDeclarations::collecting = nullptr;
        const char* start = reinterpret_cast<const char*>(prototype.get());
        for (const FieldDeclarations::Entry& e : table.entries) {
            e.add(info_, T::kClassName, e.name, static_cast<const char*>(e.address) - start, &Base);
        }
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
    static T& Self(Component& c) { return static_cast<T&>(c); }
    static const T& Self(const Component& c) { return static_cast<const T&>(c); }
    static char* Base(const Component& c) {
        return reinterpret_cast<char*>(const_cast<T*>(&Self(c)));
    }

    // Must outlive the builder. The stored functions don't capture the builder, so it can be a
    // temporary.
    ClassInfo& info_;
};

}  // namespace platform
