/*
 * Runs a button's bound operations when it is pressed and keeps its label in the chosen language.
 * Say stores a key with its values, and Refresh makes the label from them, on enabling and again
 * once LateUpdate sees that the generation of the texts has moved. Bind stores class and operation
 * by name, and Press looks them up at the moment of the press.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::Describe(ClassBuilder<Button>& c) {
    c.Field("interactable", &Button::interactable);
    c.Field("label", &Button::label);
    c.Field("labelKey", &Button::labelKey);
}

void Button::Say(std::string key, TextArgs values) {
    labelKey = std::move(key);
    labelArgs = std::move(values);
    Refresh();
}

void Button::Refresh() {
    const Texts& texts = world().texts();
    // Noted even without a key, or LateUpdate would call Refresh every frame.
    generation_ = texts.generation();
    if (!labelKey.empty()) label = texts.Say(labelKey, labelArgs);
}

Button& Button::Bind(SceneObject& target, std::string className, std::string operation,
                     int argument) {
    onClick.push_back({ObjectRef(target), std::move(className), std::move(operation), argument});
    return *this;
}

namespace {
bool IsUnder(const SceneObject& o, const SceneObject& root) {
    for (const SceneObject* p = &o; p; p = p->parent()) {
        if (p == &root) return true;
    }
    return false;
}
}  // namespace

bool Button::Press() {
    if (!interactable || !object().activeInHierarchy()) return false;
    // Under a full-screen cover only the cover's own buttons answer.
    if (const SceneObject* cover = world().cover(); cover && !IsUnder(object(), *cover))
        return false;
    // Copy: an operation may reload the scene or change this button's bindings.
    std::vector<ButtonBinding> bindings = onClick;
    for (auto& b : bindings) {
        SceneObject* target = b.target.get();
        Component* c = target ? target->FindComponentByClass(b.className) : nullptr;
        // Null for a missing object, component or operation alike; that binding is logged and the
        // later ones still run.
        const OperationInfo* op = c ? c->Info().Operation(b.operation) : nullptr;
        if (!op) {
            world().log().Write("button " + object().name() + ": no " + b.className + "." +
                                b.operation + " on " +
                                (target ? target->name() : "a missing object"));
            continue;
        }
        op->invoke(*c, b.argument);
    }
    // True means the press was accepted, even if no binding ran.
    return true;
}

}  // namespace platform
