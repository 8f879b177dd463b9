#include "platform/window/Controls.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/ui/BoundActions.h"
#include "platform/ui/Button.h"
#include "platform/ui/MenuNavigation.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/TextInput.h"

namespace platform::window {

namespace {

constexpr float kClickSlop = 6;   // pixels a click may wander and still be a click
constexpr float kWheelStep = 60;  // reference pixels per wheel notch
// In a 1280x720 window the stick zone is the lower left corner, x under 512 and y over 324.
constexpr float kStickZoneWidth = 0.4f, kStickZoneTop = 0.45f;  // of the window
constexpr float kMenuStick = 0.5f;  // how far the left stick leans to step through a menu
constexpr double kMenuRepeatDelay = 0.45, kMenuRepeatEvery = 0.15;  // seconds, real time

// The d-pad's direction, else the left stick's when it leans far enough: 0 up, 1 down, 2 left,
// 3 right, -1 none.
int PadDirection(const PadState& p) {
    if (p.dpadUp) return 0;
    if (p.dpadDown) return 1;
    if (p.dpadLeft) return 2;
    if (p.dpadRight) return 3;
    Vec2 s = p.leftStick;
    // The longer of the two parts is tested, not the stick's length, so a lean of (0.4, 0.4) gives
    // no direction although its length is about 0.57.
    if (std::max(std::abs(s.x), std::abs(s.y)) < kMenuStick) return -1;
    // A perfect diagonal counts as vertical, and negative y is up: (0.6, -0.6) gives 0.
    if (std::abs(s.y) >= std::abs(s.x)) return s.y < 0 ? 0 : 1;
    return s.x < 0 ? 2 : 3;
}

// A button going down or a stick or trigger pushed well over: a resting controller with a
// drifting stick must not take the screen from the keyboard or the touch screen.
bool PadUsed(const PadState& p, const PadState& was) {
    auto pressed = [](bool now, bool before) { return now && !before; };
    return p.connected &&
           (pressed(p.a, was.a) || pressed(p.b, was.b) || pressed(p.x, was.x) ||
            pressed(p.y, was.y) || pressed(p.start, was.start) ||
            pressed(p.leftShoulder, was.leftShoulder) ||
            pressed(p.rightShoulder, was.rightShoulder) || pressed(p.back, was.back) ||
            pressed(p.leftStickClick, was.leftStickClick) ||
            pressed(p.rightStickClick, was.rightStickClick) || PadDirection(p) >= 0 ||
            p.leftTrigger > 0.5f || p.rightTrigger > 0.5f ||
            glm::length(p.rightStick) > kMenuStick);
}

int MouseIndex(KeyCode button) {
    switch (button) {
        case KeyCode::MouseLeft:
            return 0;
        case KeyCode::MouseRight:
            return 1;
        case KeyCode::MouseMiddle:
            return 2;
        default:
            return -1;
    }
}

// The testers' time keys read the number row as it stands, whatever the bindings say.
std::optional<Key> DigitKey(int code) {
    if (code == static_cast<int>(KeyCode::Digit0)) return Key::Alpha0;
    int first = static_cast<int>(KeyCode::Digit1);
    if (code >= first && code < first + 9)
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + code - first);
    return std::nullopt;
}

float DeadZone(float v) {
    // Values past the threshold are passed on unscaled, so the output jumps from 0 straight to the
    // threshold.
    return std::abs(v) < kStickDeadZone ? 0.0f : v;
}

}  // namespace

bool PadHeld(const PadState& p, PadButton button) {
    switch (button) {
        case PadButton::A:
            return p.a;
        case PadButton::B:
            return p.b;
        case PadButton::X:
            return p.x;
        case PadButton::Y:
            return p.y;
        case PadButton::LeftShoulder:
            return p.leftShoulder;
        case PadButton::RightShoulder:
            return p.rightShoulder;
        case PadButton::LeftTrigger:
            return p.leftTrigger > 0.5f;
        case PadButton::RightTrigger:
            return p.rightTrigger > 0.5f;
        case PadButton::Back:
            return p.back;
        case PadButton::Start:
            return p.start;
        case PadButton::LeftStick:
            return p.leftStickClick;
        case PadButton::RightStick:
            return p.rightStickClick;
        case PadButton::DpadUp:
            return p.dpadUp;
        case PadButton::DpadDown:
            return p.dpadDown;
        case PadButton::DpadLeft:
            return p.dpadLeft;
        case PadButton::DpadRight:
            return p.dpadRight;
        case PadButton::None:
            return false;
    }
    return false;
}

void Controls::SetView(std::vector<UiNode> nodes, int width, int height) {
    nodes_ = std::move(nodes);
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    // A field that has just come into view takes the keyboard if it asks to; one that has gone
    // from view lets it go, so the keys walk again.
    std::vector<Ref<TextInput>> inView;
    bool focusedInView = false;
    for (const UiNode& n : nodes_) {
        auto* field = n.object->GetComponent<TextInput>();
        if (!field || !field->enabled()) continue;
        if (field == focused_.get()) focusedInView = true;
        if (!field->focusWhenShown) continue;
        inView.emplace_back(field);
        bool wasInView = std::any_of(fieldsInView_.begin(), fieldsInView_.end(),
                                     [&](const Ref<TextInput>& r) { return r.get() == field; });
        if (!wasInView) {
            Focus(field);
            focusedInView = true;
        }
    }
    if (focused_ && !focusedInView) Focus(nullptr);
    fieldsInView_ = std::move(inView);
}

float Controls::LookFactor(World& world) const {
    return ReadSettingScale(world.prefs(), setting::kLookSensitivity);
}

float Controls::LookInvert(World& world) const {
    return ReadSetting(world.prefs(), setting::kInvertLook) == 1 ? -1.0f : 1.0f;
}

bool Controls::InPlay(World& world) const {
    return world.System<MenuNavigation>().InPlay();
}

// The sticks and the look pad are there for fingers only; the mouse clicks into the view.
bool Controls::TouchControlsShown(World& world) const {
    if (world.input().lastDevice() != InputDevice::Touch) return false;
    SceneObject* controls = world.FindActive("playerControls");
    return controls && controls->activeInHierarchy();
}

float Controls::StickRadius() const {
    // 90 reference pixels: with a touch size of 1, that is 90 pixels in a 720-pixel-high window
    // and 180 in a 1440 one. The size is the one Apply last read.
    return 90 * UiScale(height_) * touchSize_;
}

void Controls::ReadTouchLayout(World& world) {
    touchSize_ = ReadSettingScale(world.prefs(), setting::kTouchButtonSize);
}

// Null just drops the focus. The old field is cleared before the new one is set, so focusing the
// same field again leaves it focused.
void Controls::Focus(TextInput* input) {
    if (TextInput* old = focused_.get()) old->focused = false;
    focused_ = Ref<TextInput>(input);
    if (input) input->focused = true;
}

void Controls::Escape(World& world) {
    world.System<MenuNavigation>().KeyPressed(MenuKey::Escape);
}

bool Controls::MenuKeyDown(World& world, KeyCode key) {
    bool shift = Held(KeyCode::LeftShift) || Held(KeyCode::RightShift);
    auto menu = MenuKeyOf(key, shift);
    return menu && world.System<MenuNavigation>().KeyPressed(*menu);
}

bool Controls::Held(KeyCode key) const {
    int code = static_cast<int>(key);
    if (code > 0 && code < kKeyboardCodes) return keys_[static_cast<size_t>(code)];
    int mouse = MouseIndex(key);
    return mouse >= 0 && mouse_[static_cast<size_t>(mouse)];
}

bool Controls::ActionHeld(const InputBindings& bindings, PlayAction action) const {
    return Held(bindings.key(action)) || (pad_.connected && PadHeld(pad_, bindings.pad(action)));
}

void Controls::KeyRepeat(World& world, KeyCode key) {
    if (focused_) {
        if (key == KeyCode::Backspace) focused_->Backspace();
        return;
    }
    if (key != KeyCode::Return && key != KeyCode::KeypadEnter && key != KeyCode::Escape)
        MenuKeyDown(world, key);
}

void Controls::KeyDown(World& world, KeyCode key) {
    if (TextInput* field = focused_.get()) {
        // A focused field takes the keyboard: typing a "w" must not walk.
        if (key == KeyCode::Backspace) field->Backspace();
        if (key == KeyCode::Escape) Focus(nullptr);
        if (key == KeyCode::Return || key == KeyCode::KeypadEnter) Submit(*field);
        return;
    }
    world.input().SetLastDevice(InputDevice::KeyboardMouse);
    // A key the Controls page was waiting for does nothing else, not even walk.
    if (!KeyWentDown(world, key, Held(KeyCode::LeftShift) || Held(KeyCode::RightShift))) return;
    int code = static_cast<int>(key);
    if (code > 0 && code < kKeyboardCodes) keys_[static_cast<size_t>(code)] = true;
}

// Return confirms what was typed through the field's button, while that button can be pressed
// (a code's confirm button shows only once the code is whole); a field without one lets go.
void Controls::Submit(TextInput& field) {
    if (!field.submit) {
        Focus(nullptr);
        return;
    }
    auto* button = field.submit->GetComponent<Button>();
    if (button && field.submit->activeInHierarchy()) button->Press();
}

void Controls::KeyUp(World&, KeyCode key) {
    int code = static_cast<int>(key);
    if (code > 0 && code < kKeyboardCodes) keys_[static_cast<size_t>(code)] = false;
}

void Controls::TextTyped(World&, const std::string& text) {
    TextInput* field = focused_.get();
    if (!field) return;
    std::string printable;
    for (char c : text) {
        // The cast matters where char is signed: bytes from 128 up, which make up UTF-8 letters,
        // would be negative and be dropped with the control characters.
        if (static_cast<unsigned char>(c) >= 32 && c != 127) printable.push_back(c);
    }
    field->Type(printable);
}

void Controls::MouseMotion(World& world, const Vec2& relative) {
    // With the pointer free, the mouse works the interface and does not turn the view.
    if (!world.device().pointerLocked()) return;
    world.input().SetLastDevice(InputDevice::KeyboardMouse);
    float factor = LookFactor(world) * kMouseLookPerPixel;
    float invert = LookInvert(world);
    world.input().AddLookDelta(Axis::MouseX, relative.x * factor);
    // Moving the mouse up looks up.
    world.input().AddLookDelta(Axis::MouseY, -relative.y * factor * invert);
}

void Controls::MouseButton(World& world, KeyCode button, bool down) {
    int index = MouseIndex(button);
    if (index < 0) return;
    bool locked = world.device().pointerLocked();
    if (down && !locked) {
        // Only the Controls page's wait hears a free pointer's other buttons.
        world.System<InputBindings>().Offer(button);
        return;
    }
    // A button counts only while the pointer looks; letting go always counts.
    mouse_[static_cast<size_t>(index)] = down;
    if (down) {
        world.input().SetLastDevice(InputDevice::KeyboardMouse);
        if (!KeyWentDown(world, button, false)) mouse_[static_cast<size_t>(index)] = false;
    }
}

void Controls::PointerDown(World& world, long id, const Vec2& at) {
    // Pointer 0 is the mouse; every other one is a finger.
    world.input().SetLastDevice(id == 0 ? InputDevice::KeyboardMouse : InputDevice::Touch);
    world.System<MenuNavigation>().HideFocus();
    Pointer p;
    p.start = p.last = at;
    const UiNode* node = NodeAt(nodes_, at);
    auto* button = node ? node->object->GetComponent<Button>() : nullptr;
    auto* field = node ? node->object->GetComponent<TextInput>() : nullptr;
    auto* scroll = node ? node->object->GetComponent<ScrollContent>() : nullptr;
    // While the Controls page waits for a key, a left click anywhere but on a button is the
    // key it waits for; a click on a button (the page's own "Cancel") is still a click.
    bool onButton = button && button->enabled();
    if (id == 0 && !onButton && world.System<InputBindings>().Offer(KeyCode::MouseLeft)) return;
    if (onButton) {
        p.role = Role::Button;
        p.button = Ref<Button>(button);
    } else if (field && field->enabled()) {
        p.role = Role::Field;
        Focus(field);
    } else if (scroll) {
        p.role = Role::Scroll;
        p.scroll = Ref<ScrollContent>(scroll);
        p.horizontal = node->rect.width > node->rect.height;
    } else if (node) {
        p.role = Role::None;  // a panel shields the view behind it
    } else if (TouchControlsShown(world) && at.x < width_ * kStickZoneWidth &&
               at.y > height_ * kStickZoneTop) {
        p.role = Role::Stick;
        stickHeld_ = true;
        stickCentre_ = stickKnob_ = at;
        stickAxes_ = Vec2(0);
    } else {
        p.role = TouchControlsShown(world) ? Role::Look : Role::View;
    }
    if (p.role != Role::Field && node) Focus(field);
    if (!node && focused_) Focus(nullptr);
    pointers_[id] = p;
}

void Controls::PointerMove(World& world, long id, const Vec2& at) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Pointer& p = it->second;
    Vec2 delta = at - p.last;
    p.last = at;
    // The furthest distance from the start, not the present one: a pointer that goes 20 pixels out
    // and returns still counts as dragged.
    p.travelled = std::max(p.travelled, glm::length(at - p.start));
    float scale = UiScale(height_);
    // Must come before the switch, so the move that turns a press into a drag already scrolls the
    // strip.
    if (p.role == Role::Button && p.travelled > kClickSlop) DragStripUnder(p);
    switch (p.role) {
        case Role::Stick: {
            Vec2 offset = at - stickCentre_;
            float radius = StickRadius();
            // Keeps the knob within the ring: with radius 90, an offset of (180, 0) becomes (90,
            // 0) and the axis reads 1. The test also keeps a zero offset away from normalize,
            // which would divide by zero.
            if (glm::length(offset) > radius) offset = glm::normalize(offset) * radius;
            stickKnob_ = stickCentre_ + offset;
            // Screen y grows downwards while the axis is positive forwards, hence the minus.
            stickAxes_ = Vec2(offset.x / radius, -offset.y / radius);
            break;
        }
        case Role::Look: {
            // Dividing by the scale makes a swipe over the same share of the window's height turn
            // the view equally: 100 pixels at scale 1 match 200 at scale 2.
            float factor = LookFactor(world) * kTouchLookPerPixel / scale;
            float invert = LookInvert(world);
            world.input().AddLookDelta(Axis::MouseX, delta.x * factor);
            world.input().AddLookDelta(Axis::MouseY, -delta.y * factor * invert);
            break;
        }
        case Role::Scroll:
            // The strip may have gone since the finger landed, in which case the move does
            // nothing.
            if (ScrollContent* s = p.scroll.get()) {
                if (p.horizontal)
                    ScrollBy(*s, Vec2(delta.x / scale, 0));
                else
                    ScrollBy(*s, Vec2(0, delta.y / scale));
            }
            break;
        case Role::None:
        case Role::Button:
        case Role::Field:
        case Role::View:
            break;
    }
}

void Controls::PointerUp(World& world, long id, const Vec2& at) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // A copy, because the erase that follows would leave a reference dangling.
    Pointer p = it->second;
    pointers_.erase(it);
    // The release point counts too, in case the pointer moved without a last PointerMove.
    p.travelled = std::max(p.travelled, glm::length(at - p.start));
    if (p.role == Role::Button) {
        // A press lands when the pointer lets go over the button it went down on.
        Button* b = p.button.get();
        const UiNode* node = NodeAt(nodes_, at);
        // The node under the pointer is looked up afresh, so sliding off the button cancels the
        // press, and so does another node now covering it.
        if (b && node && node->object == &b->object()) b->Press();
    } else if (p.role == Role::Stick) {
        stickHeld_ = false;
        stickAxes_ = Vec2(0);
    } else if ((p.role == Role::Look || p.role == Role::View) && id == 0 &&
               p.travelled <= kClickSlop && InPlay(world) && world.time().timeScale > 0) {
        // A click into the 3D view takes the mouse for looking again.
        world.device().LockPointer();
    }
}

void Controls::Wheel(World& world, const Vec2& at, float steps) {
    world.input().SetLastDevice(InputDevice::KeyboardMouse);
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        auto* s = it->object->GetComponent<ScrollContent>();
        // A strip's clip is its viewport, so the wheel also works over parts of the viewport the
        // strip leaves empty. Buttons and panels on top do not stop it.
        if (!s || !it->clip.Contains(at)) continue;
        if (it->rect.width > it->rect.height)
            ScrollBy(*s, Vec2(steps * kWheelStep, 0));
        else
            ScrollBy(*s, Vec2(0, -steps * kWheelStep));
        return;
    }
}

// A finger that lands on a button in a strip and then slides is scrolling the strip, not
// pressing the button: a strip of buttons can be dragged anywhere on it.
void Controls::DragStripUnder(Pointer& p) const {
    Button* b = p.button.get();
    // Climbs from the button's parent and takes the nearest strip; without one the pointer stays a
    // button press.
    for (SceneObject* o = b ? b->object().parent() : nullptr; o; o = o->parent()) {
        auto* strip = o->GetComponent<ScrollContent>();
        if (!strip) continue;
        const UiNode* node = nullptr;
        for (const UiNode& n : nodes_) {
            if (n.object == o) node = &n;
        }
        // A strip that was not laid out has no known shape, so the press is left as it is.
        if (!node) return;
        // With the role changed, PointerUp no longer presses the button.
        p.role = Role::Scroll;
        p.scroll = Ref<ScrollContent>(strip);
        p.horizontal = node->rect.width > node->rect.height;
        p.button = Ref<Button>();
        return;
    }
}

// Moves the strip first, then pulls it back to its limits using the last layout. A strip missing
// from that layout moves without limits.
void Controls::ScrollBy(ScrollContent& strip, const Vec2& delta) const {
    strip.anchoredX += delta.x;
    strip.anchoredY += delta.y;
    for (const UiNode& n : nodes_) {
        if (n.object != &strip.object()) continue;
        // Where the strip and its viewport stood when last laid out, without the scroll.
        float scale = UiScale(height_);
        // Takes off the offset stored with the layout, not anchoredX, which may have moved several
        // times since. With a rectangle at -50, a scale of 1 and a stored offset of -50, the
        // strip's own edge is 0 however many moves arrive before the next layout.
        float x = n.rect.x / scale - n.scrolled.x, y = n.rect.y / scale - n.scrolled.y;
        float w = n.rect.width / scale, h = n.rect.height / scale;
        float viewX = n.clip.x / scale, viewY = n.clip.y / scale;
        float viewW = n.clip.width / scale, viewH = n.clip.height / scale;
        // An axis that did not move is left alone, even if it stands outside its limits.
        if (delta.x != 0)
            strip.anchoredX = ClampScroll(strip.anchoredX, x, x + w, viewX, viewX + viewW);
        if (delta.y != 0)
            strip.anchoredY = ClampScroll(strip.anchoredY, y, y + h, viewY, viewY + viewH);
        return;
    }
}

void Controls::Apply(World& world) {
    ReadTouchLayout(world);
    const InputBindings& bindings = world.System<InputBindings>();
    auto on = [&](PlayAction a, KeyCode arrow) {
        return ActionHeld(bindings, a) || Held(arrow) ? 1.0f : 0.0f;
    };
    // The arrows always walk, as they always move through menus.
    float vertical =
        on(PlayAction::MoveForward, KeyCode::Up) - on(PlayAction::MoveBack, KeyCode::Down);
    float horizontal =
        on(PlayAction::MoveRight, KeyCode::Right) - on(PlayAction::MoveLeft, KeyCode::Left);
    vertical += stickAxes_.y;
    horizontal += stickAxes_.x;
    if (pad_.connected) {
        vertical -= DeadZone(pad_.leftStick.y);
        horizontal += DeadZone(pad_.leftStick.x);
        float factor = LookFactor(world) * kPadLookPerFrame;
        float invert = LookInvert(world);
        world.input().AddLookDelta(Axis::MouseX, DeadZone(pad_.rightStick.x) * factor);
        world.input().AddLookDelta(Axis::MouseY, -DeadZone(pad_.rightStick.y) * factor * invert);
    }
    world.input().SetAxis(Axis::Vertical, std::clamp(vertical, -1.0f, 1.0f));
    world.input().SetAxis(Axis::Horizontal, std::clamp(horizontal, -1.0f, 1.0f));

    std::array<bool, static_cast<size_t>(Key::Count)> down{};
    for (const PlayActionInfo& a : PlayActions()) {
        if (auto k = TouchKeyOf(a.action); k && ActionHeld(bindings, a.action))
            down[static_cast<size_t>(*k)] = true;
    }
    for (int code = 1; code < kKeyboardCodes; ++code) {
        if (auto k = DigitKey(code); k && keys_[static_cast<size_t>(code)])
            down[static_cast<size_t>(*k)] = true;
    }
    if (pad_.connected) PadButtons(world);
    padWas_ = pad_.connected ? pad_ : PadState{};
    for (size_t i = 0; i < down.size(); ++i) {
        // Escape reaches the game as a tap only.
        if (static_cast<Key>(i) != Key::Escape) world.input().SetKey(static_cast<Key>(i), down[i]);
    }
    if (!world.device().pointerLocked()) mouse_.fill(false);
}

bool Controls::PadPressed(PadButton button) const {
    return PadHeld(pad_, button) && !PadHeld(padWas_, button);
}

// The controller through menus: the d-pad and the left stick step the focus (again and again
// while held), A presses, B goes back, Start pauses. In play the buttons do what they are bound
// to, and A and B keep their menu jobs for the prompts over the view and the way back.
void Controls::PadButtons(World& world) {
    if (PadUsed(pad_, padWas_)) world.input().SetLastDevice(InputDevice::Controller);
    bool play = InPlay(world);
    for (int b = 1; b < kPadButtons; ++b) {
        auto button = static_cast<PadButton>(b);
        // A button the Controls page was waiting for does nothing else this frame.
        if (PadPressed(button) && !PadButtonWentDown(world, button)) return;
    }
    // While the page waits, a leaning stick must not walk the focus off the row it waits for.
    if (!world.System<InputBindings>().capturing()) PadStepMenu(world, play);
}

void Controls::PadStepMenu(World& world, bool play) {
    int direction = play ? -1 : PadDirection(pad_);
    double now = world.time().unscaledTime;
    if (direction < 0) {
        padHeld_ = -1;
    } else if (direction != padHeld_ || now >= padRepeatAt_) {
        padRepeatAt_ = now + (direction != padHeld_ ? kMenuRepeatDelay : kMenuRepeatEvery);
        padHeld_ = direction;
        const MenuKey keys[] = {MenuKey::PadUp, MenuKey::PadDown, MenuKey::PadLeft,
                                MenuKey::PadRight};
        world.System<MenuNavigation>().KeyPressed(keys[direction]);
    }
}

void Controls::ReleaseAll() {
    keys_.fill(false);
    mouse_.fill(false);
    pointers_.clear();
    stickHeld_ = false;
    stickAxes_ = Vec2(0);
}

const Button* Controls::pressedButton() const {
    for (auto& [id, p] : pointers_) {
        // A button that has since gone is passed over, and with several held the first one found
        // is returned.
        if (p.role == Role::Button && p.button) return p.button.get();
    }
    return nullptr;
}

TouchOverlay Controls::Overlay(World& world) const {
    TouchOverlay o;
    o.shown = TouchControlsShown(world) && !world.device().pointerLocked();
    o.opacity = ReadSettingScale(world.prefs(), setting::kTouchOpacity);
    // The same product StickRadius uses; the two must agree, or the drawn ring would not match
    // where the stick reaches its full lean.
    float s = UiScale(height_) * ReadSettingScale(world.prefs(), setting::kTouchButtonSize);
    o.stickRadius = 90 * s;
    // 170 reference pixels in from the left and bottom edges: (170, 550) in a 720-pixel-high
    // window at size 1.
    o.stickRest = Vec2(170 * s, height_ - 170 * s);
    o.stickHeld = stickHeld_;
    o.stickCentre = stickHeld_ ? stickCentre_ : o.stickRest;
    o.knob = stickHeld_ ? stickKnob_ : o.stickRest;
    // The right half below the 0.45 line: x 640, y 324, 640 wide and 396 high at 1280x720.
    // PointerDown does not test against it.
    o.lookPad = {width_ * 0.5f, height_ * kStickZoneTop, width_ * 0.5f,
                 height_ * (1 - kStickZoneTop)};
    return o;
}

}  // namespace platform::window
