/*
 * Scans the world's cameras for the live one; the result is null when none is active and enabled.
 */
#include "platform/look/Camera.h"

namespace platform {

Camera* Camera::Live(const World& world) {
    Camera* best = nullptr;
    for (auto* c : world.FindComponents<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        // On equal depth the first one found stays.
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

}  // namespace platform
