/*
 * Keeps a key and a controller button for each action, built by laying the stored preferences over
 * the defaults. The store is the truth: queries go through Current, which rereads it when its
 * version has moved, and a new binding is only written there for the next query to pick up. Trade
 * swaps bindings between two actions to keep them unique. Capture is separate state: BeginCapture
 * sets a wait, Offer fills it with one press, and TakePressed hands that over without binding
 * anything.
 */
#include "platform/InputBindings.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

using enum PlayAction;

// The defaults are the keys the game has always had; the controller's moves are its left stick,
// so they start with no button.
constexpr PlayActionInfo kActions[] = {
    {MoveForward, "controls.move-forward", "keyMoveForward", "padMoveForward", KeyCode::W,
     PadButton::None},
    {MoveBack, "controls.move-back", "keyMoveBack", "padMoveBack", KeyCode::S, PadButton::None},
    {MoveLeft, "controls.move-left", "keyMoveLeft", "padMoveLeft", KeyCode::A, PadButton::None},
    {MoveRight, "controls.move-right", "keyMoveRight", "padMoveRight", KeyCode::D, PadButton::None},
    {Run, "controls.run", "keyRun", "padRun", KeyCode::LeftShift, PadButton::LeftTrigger},
    {Jump, "controls.jump", "keyJump", "padJump", KeyCode::Space, PadButton::A},
    {PickUp, "controls.pick-up", "keyPickUp", "padPickUp", KeyCode::F, PadButton::X},
    {Throw, "controls.throw", "keyThrow", "padThrow", KeyCode::T, PadButton::Y},
    {Fire, "controls.fire", "keyFire", "padFire", KeyCode::MouseLeft, PadButton::RightTrigger},
    {Drawer, "controls.drawer", "keyDrawer", "padDrawer", KeyCode::E, PadButton::B},
    {Hint, "controls.hint", "keyHint", "padHint", KeyCode::H, PadButton::Back},
    {Beckon, "controls.beckon", "keyBeckon", "padBeckon", KeyCode::O, PadButton::None},
    {ThumbDown, "controls.thumb-down", "keyThumbDown", "padThumbDown", KeyCode::I, PadButton::None},
    {Pause, "controls.pause", "keyPause", "padPause", KeyCode::Escape, PadButton::Start},
};
// This checks the number of rows, not their order. ActionInfo picks a row by the action's numeric
// value, so the rows must also follow the order of PlayAction.
static_assert(std::size(kActions) == kPlayActions);

// `pref` is null when a clash reset a whole device; `why` then carries the message alone.
struct Repair {
    const char* pref;
    std::string why;
};

// Two actions on one key would both act at each press; the whole device goes back to its
// defaults rather than guessing which of the two the player meant.
template <class T>
bool HasClash(const std::array<T, kPlayActions>& bound) {
    for (size_t i = 0; i < bound.size(); ++i) {
        for (size_t j = i + 1; j < bound.size(); ++j) {
            // Value 0 may repeat, as any number of actions can go without a binding.
            if (bound[i] == bound[j] && static_cast<int>(bound[i]) != 0) return true;
        }
    }
    return false;
}

}  // namespace

std::span<const PlayActionInfo> PlayActions() {
    return kActions;
}

const PlayActionInfo& ActionInfo(PlayAction action) {
    return kActions[static_cast<size_t>(action)];
}

std::optional<Key> TouchKeyOf(PlayAction action) {
    switch (action) {
        case Run:
            return Key::LeftShift;
        case Jump:
            return Key::Space;
        case PickUp:
            return Key::F;
        case Throw:
            return Key::T;
        case Fire:
            return Key::Fire1;
        case Drawer:
            return Key::E;
        case Beckon:
            return Key::O;
        case ThumbDown:
            return Key::I;
        case MoveForward:
        case MoveBack:
        case MoveLeft:
        case MoveRight:
        case Hint:
        case Pause:
        case Count:
            return std::nullopt;
    }
    return std::nullopt;
}

InputBindings::Table InputBindings::Defaults() {
    Table t;
    for (const PlayActionInfo& a : kActions) {
        t.keys[Index(a.action)] = a.key;
        t.pads[Index(a.action)] = a.pad;
    }
    return t;
}

// The menu keys are refused to every action, the pause included, while Escape is refused to all
// but the pause.
BindingRefusal InputBindings::Refusal(PlayAction action, KeyCode key) {
    switch (key) {
        case KeyCode::Escape:
            return action == Pause ? BindingRefusal::None : BindingRefusal::EscapeAlwaysPauses;
        case KeyCode::Up:
        case KeyCode::Down:
        case KeyCode::Left:
        case KeyCode::Right:
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
        case KeyCode::Tab:
            return BindingRefusal::MenuKey;
        default:
            return BindingRefusal::None;
    }
}

BindingRefusal InputBindings::Refusal(PlayAction action, PadButton button) {
    if (button == PadButton::Start && action != Pause) return BindingRefusal::EscapeAlwaysPauses;
    return BindingRefusal::None;
}

InputBindings::Table InputBindings::Read(bool report) const {
    const PreferenceStore& prefs = world_.prefs();
    Table t = Defaults();
    std::vector<Repair> repairs;
    for (const PlayActionInfo& a : kActions) {
        if (prefs.HasKey(a.keyPref)) {
            int v = prefs.GetInt(a.keyPref);
            auto key = static_cast<KeyCode>(v);
            if (IsKeyCode(v) && Refusal(a.action, key) == BindingRefusal::None)
                t.keys[Index(a.action)] = key;
            else
                repairs.push_back({a.keyPref, std::to_string(v) + " names no key it may have"});
        }
        if (prefs.HasKey(a.padPref)) {
            int v = prefs.GetInt(a.padPref);
            auto button = static_cast<PadButton>(v);
            if ((v == 0 || IsPadButton(v)) && Refusal(a.action, button) == BindingRefusal::None)
                t.pads[Index(a.action)] = button;
            else
                repairs.push_back({a.padPref, std::to_string(v) + " names no button it may have"});
        }
    }
    Table defaults = Defaults();
    // Clashes are looked for only in the finished table, because a stored key can collide with
    // another action's default. With only Jump stored, as F, PickUp still has F by default, so the
    // entire keyboard returns to its defaults. The controller is checked apart and keeps its
    // bindings.
    if (HasClash(t.keys)) {
        t.keys = defaults.keys;
        repairs.push_back({nullptr, "two actions share a key; the keyboard's bindings"});
    }
    if (HasClash(t.pads)) {
        t.pads = defaults.pads;
        repairs.push_back({nullptr, "two actions share a button; the controller's bindings"});
    }
    if (!report) return t;
    for (const Repair& r : repairs) {
        std::string what = r.pref ? std::string(r.pref) + " " + r.why : r.why;
        int value = r.pref ? prefs.GetInt(r.pref) : 0;
        // Read runs again after preference changes, so a repair already told is skipped. A
        // different bad value is logged anew; a clash has no value of its own and is logged once
        // per device.
        if (!reported_.insert({what, value}).second) continue;
        world_.log().Write("preferences: " + what + "; using the default" + (r.pref ? "" : "s"));
    }
    return t;
}

// The returned reference is to table_, which a later call may overwrite, so copy a value that must
// outlast a write to the preferences.
const InputBindings::Table& InputBindings::Current() const {
    uint64_t seen = world_.prefs().version();
    if (seen == seenPrefs_) return table_;
    Table t = Read(true);
    // Compared before table_ is replaced, so a change to an unrelated preference does not raise
    // version_.
    if (t.keys != table_.keys || t.pads != table_.pads) ++version_;
    table_ = t;
    seenPrefs_ = seen;
    return table_;
}

// The table is read once, before anything is deleted, so the comparisons share one repaired
// result. If Jump and PickUp are both stored as F, Jump's entry goes, since its default is Space,
// and PickUp's stays, since F is its default.
void InputBindings::CheckStored() {
    Table t = Read(true);
    PreferenceStore& prefs = world_.prefs();
    for (const PlayActionInfo& a : kActions) {
        // What the reading put back to its default is no longer kept.
        if (prefs.HasKey(a.keyPref) &&
            static_cast<int>(t.keys[Index(a.action)]) != prefs.GetInt(a.keyPref))
            prefs.DeleteKey(a.keyPref);
        if (prefs.HasKey(a.padPref) &&
            static_cast<int>(t.pads[Index(a.action)]) != prefs.GetInt(a.padPref))
            prefs.DeleteKey(a.padPref);
    }
}

std::optional<PlayAction> InputBindings::ActionOfKey(KeyCode key) const {
    // Unbound actions hold None, so searching for it would name an action nobody pressed.
    if (key == KeyCode::None) return std::nullopt;
    const Table& t = Current();
    for (size_t i = 0; i < kPlayActions; ++i) {
        if (t.keys[i] == key) return static_cast<PlayAction>(i);
    }
    return std::nullopt;
}

std::optional<PlayAction> InputBindings::ActionOfPad(PadButton button) const {
    if (button == PadButton::None) return std::nullopt;
    const Table& t = Current();
    for (size_t i = 0; i < kPlayActions; ++i) {
        if (t.pads[i] == button) return static_cast<PlayAction>(i);
    }
    return std::nullopt;
}

bool InputBindings::changed() const {
    const Table& t = Current();
    Table d = Defaults();
    return t.keys != d.keys || t.pads != d.pads;
}

void InputBindings::Store(PlayAction action, KeyCode key) {
    const PlayActionInfo& a = ActionInfo(action);
    // A default is kept as the absence of the preference, which Read turns back into the default.
    if (key == a.key)
        world_.prefs().DeleteKey(a.keyPref);
    else
        world_.prefs().SetInt(a.keyPref, static_cast<int>(key));
}

void InputBindings::Store(PlayAction action, PadButton button) {
    const PlayActionInfo& a = ActionInfo(action);
    if (button == a.pad)
        world_.prefs().DeleteKey(a.padPref);
    else
        world_.prefs().SetInt(a.padPref, static_cast<int>(button));
}

// With the defaults, giving F to Jump stores F for Jump and Space for PickUp, and returns PickUp.
// An empty result has several meanings: the choice was refused, the action already had it, its
// holder may not take the old one, or nobody held it. Of these, only the last stores anything.
template <class Bound>
std::optional<PlayAction> InputBindings::Trade(PlayAction action, Bound chosen) {
    if (Refusal(action, chosen) != BindingRefusal::None) return std::nullopt;
    Bound old = Of(action, chosen);
    if (old == chosen) return std::nullopt;
    std::optional<PlayAction> other = Having(chosen);
    // An action can only take the old key back if it may have it (Escape stays with the pause).
    if (other && Refusal(*other, old) != BindingRefusal::None) return std::nullopt;
    // Nothing may query the table between these two writes: for that moment both actions hold
    // `chosen`, and Read would see a clash and fall back to the defaults.
    Store(action, chosen);
    if (other) Store(*other, old);
    return other;
}

std::optional<PlayAction> InputBindings::AssignKey(PlayAction action, KeyCode key) {
    if (!IsKeyCode(static_cast<int>(key))) return std::nullopt;
    return Trade(action, key);
}

std::optional<PlayAction> InputBindings::AssignPad(PlayAction action, PadButton button) {
    return Trade(action, button);
}

void InputBindings::Reset() {
    for (const PlayActionInfo& a : kActions) {
        world_.prefs().DeleteKey(a.keyPref);
        world_.prefs().DeleteKey(a.padPref);
    }
}

// A new wait replaces an earlier one, and a press not yet collected is dropped so it cannot be
// taken for the new action.
void InputBindings::BeginCapture(PlayAction action, BindingDevice device) {
    waiting_ = std::pair{action, device};
    pressed_.reset();
}

bool InputBindings::Offer(KeyCode key) {
    Pressed p{PlayAction::Count, BindingDevice::Keyboard};
    p.key = key;
    return Catch(p, key == KeyCode::Escape);
}

bool InputBindings::Offer(PadButton button) {
    Pressed p{PlayAction::Count, BindingDevice::Controller};
    p.pad = button;
    return Catch(p, button == PadButton::Start);
}

bool InputBindings::Catch(Pressed p, bool wayOut) {
    if (!waiting_ || waiting_->second != p.device) return false;
    p.action = waiting_->first;
    // Escape (or Start) gives up the wait, except for the pause, whose own key it may be.
    if (wayOut && p.action != Pause) p = Pressed{p.action, p.device, {}, {}, true};
    pressed_ = p;
    // One press ends the wait. It is not checked against Refusal here; that happens when it is
    // passed to AssignKey or AssignPad.
    waiting_.reset();
    return true;
}

std::optional<InputBindings::Pressed> InputBindings::TakePressed() {
    auto p = pressed_;
    pressed_.reset();
    return p;
}

}  // namespace platform
