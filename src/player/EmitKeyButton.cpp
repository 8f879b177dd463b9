/*
 * Looks the key up by name on each press, logging unknown names.
 */
#include "player/EmitKeyButton.h"

void EmitKeyButton::Emit() {
    auto k = platform::KeyFromName(key);
    if (!k) {
        world().log().Write("button " + object().name() + ": no key named \"" + key + "\"");
        return;
    }
    world().input().TapKey(*k);
}
