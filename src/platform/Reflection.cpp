/*
 * Finds published fields and operations by name and turns field values into text. Both lookups
 * scan in the order of registration and return the first match, or null. The pointer leads into
 * the class's vector, so adding entries later can invalidate it.
 */
#include "platform/Reflection.h"

#include <cstdio>

namespace platform {

const FieldInfo* ClassInfo::Field(std::string_view field) const {
    for (auto& f : fields) {
        if (f.name == field) return &f;
    }
    return nullptr;
}

const OperationInfo* ClassInfo::Operation(std::string_view operation) const {
    for (auto& o : operations) {
        if (o.name == operation) return &o;
    }
    return nullptr;
}

std::string FormatFieldValue(const FieldInfo& field, const FieldValue& value) {
    if (field.kind == FieldKind::Enum) {
        // An enum field's value must hold an int; std::get throws on another alternative. A number
        // without a name is printed as digits.
        int i = std::get<int>(value);
        if (i >= 0 && static_cast<size_t>(i) < field.enumNames.size()) return field.enumNames[i];
        return std::to_string(i);
    }
    if (auto b = std::get_if<bool>(&value)) return *b ? "1" : "0";
    if (auto i = std::get_if<int>(&value)) return std::to_string(*i);
    if (auto f = std::get_if<float>(&value)) {
        char buf[32];
        // Six significant digits: 0.1f prints as 0.1, and 1234567 as 1.23457e+06.
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(*f));
        return buf;
    }
    return std::get<std::string>(value);
}

}  // namespace platform
