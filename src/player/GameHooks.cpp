#include "player/GameHooks.h"

#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/Preferences.h"
#include "levels/dialoges.h"

namespace gamehooks {

int CurrentLevel() {
    return Preferences::Instance ? Preferences::Instance->Level() : 0;
}

int RunningLevel() {
    GameManager* gm = GameManager::instance;
    return gm && gm->levelManager ? gm->levelManager->curLevel : 0;
}

void Prompt2() {
    if (dialoges::instance) dialoges::instance->Dialoge2On();
}

void Prompt3() {
    if (dialoges::instance) dialoges::instance->Dialoge3On();
}

void Prompt4() {
    if (dialoges::instance) dialoges::instance->Dialoge4On();
}

void CompleteLevel() {
    if (GameManager::instance) GameManager::instance->LevelComplete();
}

void FailLevel() {
    if (GameManager::instance) GameManager::instance->GameOver();
}

}  // namespace gamehooks
