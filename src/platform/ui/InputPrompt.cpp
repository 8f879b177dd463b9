/*
 * Switches a button between its touch form and a key prompt as the input device changes. Awake has
 * to save the touch rectangle before the first Refresh, which writes over the same RectLayout.
 * Refresh runs on enabling and in every Update, and sets the label through the button's Say.
 */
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

void InputPrompt::Refresh() {
    auto* r = object().GetComponent<RectLayout>();
    auto* b = object().GetComponent<Button>();
    if (!r || !b) return;
    InputDevice device = world().input().lastDevice();
    uint64_t generation = world().texts().generation();
    uint64_t bindings = bound ? world().System<InputBindings>().version() : 0;
    // Texts starts at generation 1 and generation_ at 0, so the first call gets past this test;
    // later ones stop here until the device, language or bindings change.
    if (device == shownFor_ && generation == generation_ && bindings == bindings_) return;
    shownFor_ = device;
    generation_ = generation;
    bindings_ = bindings;
    if (device == InputDevice::Touch) {
        b->Say(action);
        r->x = touchX_, r->y = touchY_, r->width = touchWidth_, r->height = touchHeight_;
        return;
    }
    std::string key = device == InputDevice::Controller ? controller : keyboard;
    if (bound) {
        const InputBindings& b = world().System<InputBindings>();
        key = device == InputDevice::Controller ? PadButtonTextKey(b.pad(*bound))
                                                : KeyCodeTextKey(b.key(*bound));
    }
    if (key.empty()) {
        b->Say(action);
    } else {
        b->Say("controls.prompt", {KeyArg("key", key), KeyArg("action", action)});
    }
    r->x = promptX, r->y = promptY, r->width = promptWidth, r->height = promptHeight;
}

}  // namespace platform
