#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/InputBindings.h"
#include "platform/KeyCode.h"
#include "platform/Ref.h"
#include "platform/UserSettings.h"
#include "platform/World.h"
#include "platform/ui/UiLayout.h"

namespace platform {
class Button;
class TextInput;
class ScrollContent;
}  // namespace platform

namespace platform::window {

// A game controller's state this frame; sticks in -1..1 with +y down, triggers in 0..1.
struct PadState {
    bool connected = false;
    Vec2 leftStick{0}, rightStick{0};
    float leftTrigger = 0, rightTrigger = 0;
    bool a = false, b = false, x = false, y = false;
    bool leftShoulder = false, rightShoulder = false, start = false, back = false;
    bool leftStickClick = false, rightStickClick = false;
    bool dpadUp = false, dpadDown = false, dpadLeft = false, dpadRight = false;
};

// Whether `button` is held; a trigger counts as held past half way.
bool PadHeld(const PadState& pad, PadButton button);

// Look rates. The controller turns by "Mouse X" x its look speed each frame, so these are
// look-axis units: about one unit in a frame is a brisk turn.
constexpr float kMouseLookPerPixel = 0.1f;   // 10 pixels of mouse motion in a frame: one unit
constexpr float kTouchLookPerPixel = 0.15f;  // per reference pixel dragged on the look pad
constexpr float kPadLookPerFrame = 1.0f;     // right stick fully over
constexpr float kStickDeadZone = 0.15f;
// Preference keys of the look settings (ranges in platform/UserSettings.h).
inline constexpr const char* kLookSensitivityKey = setting::kLookSensitivity.key;
inline constexpr const char* kInvertLookKey = setting::kInvertLook.key;

// The on-screen move stick as it stands, for drawing.
struct TouchOverlay {
    bool shown = false;
    Vec2 stickRest{0}, stickCentre{0}, knob{0};
    float stickRadius = 0;
    PixelRect lookPad;
    bool stickHeld = false;
    float opacity = 1;  // the player's see-through setting, 0..1
};

// Turns the player's devices into the touch layer's axes and keys, and pointer presses into
// user-interface actions: buttons, text fields, scrolled strips and the on-screen controls.
class Controls {
  public:
    void SetView(std::vector<UiNode> nodes, int width, int height);

    // A key of the keyboard, by its binding code (a key the game has no code for never comes).
    void KeyDown(World& world, KeyCode key);
    void KeyUp(World& world, KeyCode key);
    // A key held long enough for the system to repeat it: the arrows and Tab step on through
    // menus.
    void KeyRepeat(World& world, KeyCode key);
    void TextTyped(World& world, const std::string& text);
    // What the system's clipboard holds, into the focused field as though typed at once.
    void Paste(World& world, const std::string& text) { TextTyped(world, text); }
    // Relative motion in window pixels while the pointer is locked.
    void MouseMotion(World& world, const Vec2& relative);
    // A mouse button while the pointer is locked for looking, and any but the left one while it
    // is free (the left one is a pointer then, below).
    void MouseButton(World& world, KeyCode button, bool down);
    // Pointer `id` 0 is the mouse (when not locked); touches have their own ids.
    void PointerDown(World& world, long id, const Vec2& at);
    void PointerMove(World& world, long id, const Vec2& at);
    void PointerUp(World& world, long id, const Vec2& at);
    void Wheel(World& world, const Vec2& at, float steps);
    void SetPad(const PadState& pad) { pad_ = pad; }
    // After the frame's events: the combined axes and keys go into the touch layer.
    void Apply(World& world);
    // Lets go of everything held, as when the window loses focus.
    void ReleaseAll();

    const Button* pressedButton() const;
    const TextInput* focusedInput() const { return focused_.get(); }
    bool wantsTextInput() const { return static_cast<bool>(focused_); }
    TouchOverlay Overlay(World& world) const;

  private:
    enum class Role { None, Button, Field, Scroll, Stick, Look, View };
    struct Pointer {
        Role role = Role::None;
        Vec2 start{0}, last{0};
        Ref<Button> button;
        Ref<ScrollContent> scroll;
        bool horizontal = false;
        float travelled = 0;
    };
    float LookFactor(World& world) const;
    float LookInvert(World& world) const;
    bool TouchControlsShown(World& world) const;
    void Focus(TextInput* input);
    void Submit(TextInput& field);
    void Escape(World& world);
    bool MenuKeyDown(World& world, KeyCode key);
    bool Held(KeyCode key) const;
    bool ActionHeld(const InputBindings& bindings, PlayAction action) const;
    void PadButtons(World& world);
    bool PadPressed(PadButton button) const;
    void PadStepMenu(World& world, bool play);
    bool InPlay(World& world) const;
    float StickRadius() const;
    void ReadTouchLayout(World& world);
    void DragStripUnder(Pointer& pointer) const;
    // Moves a strip by `delta` reference pixels, no further than its ends allow.
    void ScrollBy(ScrollContent& strip, const Vec2& delta) const;

    std::vector<UiNode> nodes_;
    int width_ = 1, height_ = 1;
    std::array<bool, kKeyboardCodes> keys_{};
    // The mouse buttons held while the pointer is locked: left, right, middle.
    std::array<bool, 3> mouse_{};
    PadState pad_;
    PadState padWas_;
    // The direction the d-pad or the left stick holds through menus, and when it steps again.
    int padHeld_ = -1;
    double padRepeatAt_ = 0;
    std::map<long, Pointer> pointers_;
    Vec2 stickAxes_{0};
    Vec2 stickCentre_{0}, stickKnob_{0};
    bool stickHeld_ = false;
    float touchSize_ = 1;  // the player's touch button size, as a fraction
    Ref<TextInput> focused_;
    // The fields that take the keyboard when shown, as they stood in view at the last layout.
    std::vector<Ref<TextInput>> fieldsInView_;
};

}  // namespace platform::window
