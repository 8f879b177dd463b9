#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace platform {

enum class Key {
    F,
    T,
    O,
    I,
    E,
    Space,
    LeftShift,
    Escape,
    Fire1,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Count
};

enum class Axis { Vertical, Horizontal, MouseX, MouseY, Count };

// The kind of device the player used last: the screen shows the controls of that device and
// names its keys.
enum class InputDevice { KeyboardMouse, Controller, Touch };

std::optional<Key> KeyFromName(std::string_view name);
std::optional<Axis> AxisFromName(std::string_view name);
std::string_view KeyName(Key key);

// The touch-control layer as the game reads it: named axes and keys. The on-screen controls,
// the keyboard, a game controller or the automation console feed it; the game only reads.
class TouchInput {
  public:
    // Feeding side.
    void SetKey(Key key, bool held) { pending_[Index(key)] = held; }
    // Down for exactly one frame, then up again.
    void TapKey(Key key) { tap_[Index(key)] = true; }
    void SetAxis(Axis axis, float value) { axes_[static_cast<size_t>(axis)] = value; }
    // Look deltas add up between frames (mouse motion) and are consumed by the frame.
    void AddLookDelta(Axis axis, float delta) { lookDelta_[static_cast<size_t>(axis)] += delta; }

    // Called by the world at the start of each frame.
    void BeginFrame();

    // Reading side.
    float GetAxis(Axis axis) const { return frameAxes_[static_cast<size_t>(axis)]; }
    float GetAxis(std::string_view name) const;
    bool GetKey(Key key) const { return held_[Index(key)]; }
    bool GetKeyDown(Key key) const { return held_[Index(key)] && !wasHeld_[Index(key)]; }
    bool GetKeyUp(Key key) const { return !held_[Index(key)] && wasHeld_[Index(key)]; }
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    void Clear();

    // A desktop starts with the keyboard and mouse; the first touch or controller press changes it.
    void SetLastDevice(InputDevice device) { lastDevice_ = device; }
    InputDevice lastDevice() const { return lastDevice_; }

  private:
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    static constexpr size_t kAxes = static_cast<size_t>(Axis::Count);

    std::array<bool, kKeys> pending_{};
    std::array<bool, kKeys> tap_{};
    std::array<bool, kKeys> tapRelease_{};
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> wasHeld_{};
    std::array<float, kAxes> axes_{};
    std::array<float, kAxes> lookDelta_{};
    std::array<float, kAxes> frameAxes_{};
    InputDevice lastDevice_ = InputDevice::KeyboardMouse;
};

}  // namespace platform
