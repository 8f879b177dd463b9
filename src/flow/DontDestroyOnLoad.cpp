/*
 * Marks the first carrier as survivor; later ones go without clearing the shared flag.
 */
#include "flow/DontDestroyOnLoad.h"

void DontDestroyOnLoad::Awake() {
    if (created) {
        world().Destroy(object());
        return;
    }
    world().MarkSurvivor(object());
    created = true;
    survivor_ = true;
}

void DontDestroyOnLoad::OnDestroy() {
    if (survivor_) created = false;
}
