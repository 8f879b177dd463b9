/*
 * Turns the names that press and pad take into menu keys, hands them to the menu navigation and
 * steps one frame. Each device has its own table, so one word can mean two keys: Up is MenuKey::Up
 * for press and MenuKey::PadUp for pad. The line parser lets any arguments of these commands
 * through, so they are checked here, and a wrong one is a malformed line.
 */
#include <string_view>

#include "app/Console.h"
#include "platform/Scene.h"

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

// A key press and its release, then one frame: what a player's tap of the key does.
Console::Result Console::Press(const ConsoleLine& l) {
    // The count is tested first, so args[0] is read only when it exists.
    const MenuKey* key = l.args.size() == 1 ? Lookup(kKeyboard, l.args[0]) : nullptr;
    if (!key) return Malformed("press takes one of " + Names(kKeyboard));
    world_.System<MenuNavigation>().KeyPressed(*key);
    Frame();
    return std::nullopt;
}

Console::Result Console::Pad(const ConsoleLine& l) {
    const MenuKey* key = l.args.size() == 1 ? Lookup(kController, l.args[0]) : nullptr;
    if (!key) return Malformed("pad takes one of " + Names(kController));
    world_.System<MenuNavigation>().KeyPressed(*key);
    Frame();
    return std::nullopt;
}

// The name of the button that has the focus, "none" when none has.
std::string Console::FocusName() const {
    Button* b = world_.System<MenuNavigation>().Focused();
    return b ? b->object().name() : "none";
}

}  // namespace app
