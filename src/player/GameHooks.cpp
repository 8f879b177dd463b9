/*
 * Forwards each call to the scene's published manager, looked up afresh every time, so a room
 * without one ignores it.
 */
#include "player/GameHooks.h"

#include "flow/GameManager.h"
#include "flow/dialoges.h"

namespace gamehooks {

void Prompt2() {
    if (dialoges::instance) dialoges::instance->Dialoge2On();
}

void Prompt3() {
    if (dialoges::instance) dialoges::instance->Dialoge3On();
}

void CompleteLevel() {
    if (GameManager::instance) GameManager::instance->LevelComplete();
}

}  // namespace gamehooks
