#include <string_view>

#include "app/Console.h"
#include "platform/Scene.h"
#include "platform/ui/BoundActions.h"

namespace app {

using namespace platform;

namespace {

struct NamedKey {
    std::string_view name;
    MenuKey key;
};

constexpr NamedKey kKeyboard[] = {
    {"Up", MenuKey::Up},         {"Down", MenuKey::Down},     {"Left", MenuKey::Left},
    {"Right", MenuKey::Right},   {"Tab", MenuKey::Tab},       {"Shift+Tab", MenuKey::ShiftTab},
    {"Return", MenuKey::Return}, {"Escape", MenuKey::Escape},
};

constexpr NamedKey kController[] = {
    {"Up", MenuKey::PadUp},       {"Down", MenuKey::PadDown}, {"Left", MenuKey::PadLeft},
    {"Right", MenuKey::PadRight}, {"A", MenuKey::PadA},       {"B", MenuKey::PadB},
    {"Start", MenuKey::PadStart},
};

constexpr PadButton kDpad[] = {PadButton::DpadUp, PadButton::DpadDown, PadButton::DpadLeft,
                               PadButton::DpadRight};

// Matches the exact spelling, case included, and returns a pointer into the constant table, or
// null for an unknown name.
template <size_t N>
const MenuKey* Lookup(const NamedKey (&table)[N], std::string_view name) {
    for (const NamedKey& k : table) {
        if (k.name == name) return &k.key;
    }
    return nullptr;
}

template <size_t N>
std::string Names(const NamedKey (&table)[N]) {
    std::string out;
    for (const NamedKey& k : table) out += (out.empty() ? "" : ", ") + std::string(k.name);
    return out;
}

}  // namespace

// One frame of an action's touch-layer key, as a quick press of its key or button holds it.
void TapBoundKey(World& world, std::optional<PlayAction> action) {
    if (!action) return;
    if (auto key = TouchKeyOf(*action)) world.input().TapKey(*key);
}

// A key press and its release, then one frame: what a player's tap of the key does. The menu
// keys keep their names ("Return", "Shift+Tab"); any other key is named as the Controls page
// names it, without spaces ("G", "LeftCtrl", "RightMouse"), and does what it is bound to.
Console::Result Console::Press(const ConsoleLine& l) {
    if (l.args.size() != 1)
        return Malformed("press takes one key: " + Names(kKeyboard) + ", or any key by name");
    const std::string& name = l.args[0];
    const MenuKey* menuKey = Lookup(kKeyboard, name);
    std::optional<KeyCode> key = name == "Return" ? KeyCode::Return : KeyCodeFromName(name);
    if (!menuKey && !key) return Malformed("press: no key is named \"" + name + "\"");
    if (!key) {
        world_.System<MenuNavigation>().KeyPressed(*menuKey);
    } else if (KeyWentDown(world_, *key, name == "Shift+Tab")) {
        TapBoundKey(world_, world_.System<InputBindings>().ActionOfKey(*key));
    }
    Frame();
    return std::nullopt;
}

Console::Result Console::Pad(const ConsoleLine& l) {
    const std::string name = l.args.size() == 1 ? l.args[0] : "";
    const MenuKey* direction = Lookup(kController, name);
    std::optional<PadButton> button = PadButtonFromName(name);
    if (direction && *direction <= MenuKey::PadRight)
        button = kDpad[static_cast<int>(*direction) - static_cast<int>(MenuKey::PadUp)];
    if (!button)
        return Malformed("pad takes one of " + Names(kController) +
                         ", X, Y, LB, RB, LT, RT, Back, L3, R3");
    if (PadButtonWentDown(world_, *button)) {
        // The d-pad steps through menus; in play it does what it is bound to.
        if (direction && *direction <= MenuKey::PadRight)
            world_.System<MenuNavigation>().KeyPressed(*direction);
        TapBoundKey(world_, world_.System<InputBindings>().ActionOfPad(*button));
    }
    Frame();
    return std::nullopt;
}

// The name of the button that has the focus, "none" when none has.
std::string Console::FocusName() const {
    Button* b = world_.System<MenuNavigation>().Focused();
    return b ? b->object().name() : "none";
}

}  // namespace app
