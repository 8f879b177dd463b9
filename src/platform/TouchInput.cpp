/*
 * Turns key, tap, axis and look input that may come at any moment into a state that holds still
 * for a whole frame. The feeding calls write pending_, tap_, axes_ and lookDelta_; BeginFrame
 * folds them into held_ and frameAxes_, which the getters read. The name lookups lead text to the
 * enums, whose order the two tables follow.
 */
#include "platform/TouchInput.h"

#include <string>

namespace platform {

namespace {
constexpr std::string_view kKeyNames[] = {"F",      "T",         "O",      "I",      "E",
                                          "Space",  "LeftShift", "Escape", "Fire1",  "Alpha0",
                                          "Alpha1", "Alpha2",    "Alpha3", "Alpha4", "Alpha5",
                                          "Alpha6", "Alpha7",    "Alpha8", "Alpha9"};
constexpr std::string_view kAxisNames[] = {"Vertical", "Horizontal", "Mouse X", "Mouse Y"};
// Catches a key added on one side only. It checks the count, not the order, which has to be kept
// by hand.
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));
static_assert(std::size(kAxisNames) == static_cast<size_t>(Axis::Count));
}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kKeyNames); ++i) {
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    }
    return std::nullopt;
}

std::optional<Axis> AxisFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kAxisNames); ++i) {
        if (kAxisNames[i] == name) return static_cast<Axis>(i);
    }
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    return kKeyNames[static_cast<size_t>(key)];
}

void TouchInput::BeginFrame() {
    wasHeld_ = held_;
    for (size_t i = 0; i < kKeys; ++i) {
        // A tap holds the key for the frame it lands in and lets go on the next one.
        if (tapRelease_[i]) {
            // A newer tap stays in tap_ while this frame lets go, so two presses stay apart.
            tapRelease_[i] = false;
            held_[i] = pending_[i];
        } else if (tap_[i]) {
            tap_[i] = false;
            tapRelease_[i] = true;
            held_[i] = true;
        } else {
            held_[i] = pending_[i];
        }
    }
    for (size_t i = 0; i < kAxes; ++i) {
        // With axes_ at 0.5 and deltas of 0.2 and 0.1, this frame reads 0.8 and the next 0.5.
        frameAxes_[i] = axes_[i] + lookDelta_[i];
        lookDelta_[i] = 0;
    }
}

float TouchInput::GetAxis(std::string_view name) const {
    auto a = AxisFromName(name);
    return a ? GetAxis(*a) : 0.0f;
}

bool TouchInput::GetButton(std::string_view name) const {
    auto k = KeyFromName(name);
    return k && GetKey(*k);
}

bool TouchInput::GetButtonDown(std::string_view name) const {
    auto k = KeyFromName(name);
    return k && GetKeyDown(*k);
}

// Also sets lastDevice_ back to KeyboardMouse.
void TouchInput::Clear() {
    *this = TouchInput();
}

}  // namespace platform
