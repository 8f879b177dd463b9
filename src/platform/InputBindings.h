#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "platform/KeyCode.h"
#include "platform/TouchInput.h"
#include "platform/World.h"

namespace platform {

// What a player does in play, each with a key of the keyboard (or a mouse button) and a button
// of the controller that the player may change.
enum class PlayAction {
    MoveForward,
    MoveBack,
    MoveLeft,
    MoveRight,
    Run,
    Jump,
    PickUp,
    Throw,
    Fire,
    Drawer,
    Hint,
    Beckon,
    ThumbDown,
    Pause,
    Count
};
inline constexpr size_t kPlayActions = static_cast<size_t>(PlayAction::Count);

struct PlayActionInfo {
    PlayAction action;
    const char* name;     // the text key of its name, as the Controls page lists it
    const char* keyPref;  // the preference keys a changed binding is kept under
    const char* padPref;
    KeyCode key;    // the defaults
    PadButton pad;  // None: the controller has no button for it until the player gives one
};

// Every action in the order the Controls page lists them.
std::span<const PlayActionInfo> PlayActions();
const PlayActionInfo& ActionInfo(PlayAction action);

// The touch-layer key an action holds down while its key or button is held, if it holds one
// (the moves turn into axes; the hint and the pause are presses, not held keys).
std::optional<Key> TouchKeyOf(PlayAction action);

enum class BindingDevice { Keyboard, Controller };

// Why a key cannot be given to an action.
enum class BindingRefusal {
    None,
    EscapeAlwaysPauses,  // Escape and Start stay the way out of play and of every menu
    MenuKey,             // the arrows, Enter and Tab walk and move through menus
};

// The player's key and button for each action. Unchanged bindings store nothing; a changed one
// is kept under its action's preference keys, and every read follows the store, so a binding set
// by the console or another screen is seen at once. Escape, the arrows, Enter and Tab (and a
// controller's Start) are never bound to another action: whatever the player binds, they keep
// their jobs, so there is always a way out.
class InputBindings : public WorldSystem {
  public:
    explicit InputBindings(World& world) : world_(world) {}

    // At start: a stored binding that names no key, or two actions stored with one key, is
    // reported and put back to the default (the damaged preference is removed).
    void CheckStored();

    KeyCode key(PlayAction action) const { return Current().keys[Index(action)]; }
    PadButton pad(PlayAction action) const { return Current().pads[Index(action)]; }
    // The action a key or button is bound to, if any.
    std::optional<PlayAction> ActionOfKey(KeyCode key) const;
    std::optional<PlayAction> ActionOfPad(PadButton button) const;
    // Grows whenever a binding changes, so a prompt that shows one knows when to look again.
    uint64_t version() const {
        Current();
        return version_;
    }
    // True when any binding differs from the defaults.
    bool changed() const;

    static BindingRefusal Refusal(PlayAction action, KeyCode key);
    static BindingRefusal Refusal(PlayAction action, PadButton button);
    // Gives the key to the action. An action that had it before takes the action's old key in
    // return, so no action is left without one; that action is returned.
    std::optional<PlayAction> AssignKey(PlayAction action, KeyCode key);
    std::optional<PlayAction> AssignPad(PlayAction action, PadButton button);
    // Every binding back to its default.
    void Reset();

    // Waiting for the player to press the key or button for an action (the Controls page).
    // While it waits, the next key (or button) pressed is kept for the page instead of acting;
    // Escape (or Start) gives up the wait.
    struct Pressed {
        PlayAction action;
        BindingDevice device;
        KeyCode key = KeyCode::None;
        PadButton pad = PadButton::None;
        bool cancelled = false;
    };
    void BeginCapture(PlayAction action, BindingDevice device);
    void CancelCapture() { waiting_.reset(); }
    bool capturing() const { return waiting_.has_value(); }
    std::optional<std::pair<PlayAction, BindingDevice>> waitingFor() const { return waiting_; }
    // Offers a key or button that went down; true when the wait took it.
    bool Offer(KeyCode key);
    bool Offer(PadButton button);
    // What the wait caught, once.
    std::optional<Pressed> TakePressed();

  private:
    struct Table {
        std::array<KeyCode, kPlayActions> keys{};
        std::array<PadButton, kPlayActions> pads{};
    };
    static size_t Index(PlayAction a) { return static_cast<size_t>(a); }
    static Table Defaults();
    const Table& Current() const;
    Table Read(bool report) const;
    void Store(PlayAction action, KeyCode key);
    void Store(PlayAction action, PadButton button);
    // The same steps for a key and for a button, by the type of what is bound.
    KeyCode Of(PlayAction action, KeyCode) const { return key(action); }
    PadButton Of(PlayAction action, PadButton) const { return pad(action); }
    std::optional<PlayAction> Having(KeyCode k) const { return ActionOfKey(k); }
    std::optional<PlayAction> Having(PadButton b) const { return ActionOfPad(b); }
    template <class Bound>
    std::optional<PlayAction> Trade(PlayAction action, Bound chosen);
    bool Catch(Pressed pressed, bool wayOut);

    World& world_;
    mutable Table table_ = Defaults();
    mutable uint64_t seenPrefs_ = UINT64_MAX;
    mutable uint64_t version_ = 0;
    mutable std::set<std::pair<std::string, int>> reported_;
    std::optional<std::pair<PlayAction, BindingDevice>> waiting_;
    std::optional<Pressed> pressed_;
};

}  // namespace platform
