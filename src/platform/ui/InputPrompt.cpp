#include "platform/ui/InputPrompt.h"

namespace platform {

void InputPrompt::Awake() {
    if (auto* r = object().GetComponent<RectLayout>()) {
        touchX_ = r->x;
        touchY_ = r->y;
        touchWidth_ = r->width;
        touchHeight_ = r->height;
    }
}

std::string InputPrompt::KeyName(InputDevice device) const {
    bool pad = device == InputDevice::Controller;
    if (!bound) return pad ? controller : keyboard;
    const InputBindings& bindings = world().System<InputBindings>();
    return std::string(pad ? PadButtonName(bindings.pad(*bound))
                           : KeyCodeName(bindings.key(*bound)));
}

void InputPrompt::Refresh(bool always) {
    auto* r = object().GetComponent<RectLayout>();
    auto* b = object().GetComponent<Button>();
    if (!r || !b) return;
    InputDevice device = world().input().lastDevice();
    uint64_t bindings = bound ? world().System<InputBindings>().version() : 0;
    if (!always && device == shownDevice_ && bindings == shownBindings_) return;
    shownDevice_ = device;
    shownBindings_ = bindings;
    if (device == InputDevice::Touch) {
        b->label = action;
        r->x = touchX_, r->y = touchY_, r->width = touchWidth_, r->height = touchHeight_;
        return;
    }
    std::string key = KeyName(device);
    b->label = key.empty() ? action : key + "  " + action;
    r->x = promptX, r->y = promptY, r->width = promptWidth, r->height = promptHeight;
}

}  // namespace platform
