#include "neighbour/LevelCompletePlayer.h"

#include "flow/GameManager.h"
#include "flow/Preferences.h"
#include "levels/Level10.h"
#include "levels/Level14_CutScene1.h"
#include "levels/Level17.h"
#include "levels/Level23.h"
#include "levels/Level25.h"

void LevelCompletePlayer::Describe(platform::ClassBuilder<LevelCompletePlayer>&) {}

void LevelCompletePlayer::OnTriggerEnter(platform::SceneObject& other) {
    if (!other.CompareTag("Player")) return;
    switch (Preferences::Instance->Level()) {
        case 10:
            Level10::instance->CutScene2();
            break;
        case 7:
            Level14_CutScene1::instance->CutScene3();
            break;
        case 17:
            Level17::instance->CutScene2();
            break;
        case 23:
            Level23::instance->CutScene3();
            break;
        case 25:
            // Switching off stops nothing but the per-frame step: every later entry still
            // counts, which the level's count relies on.
            Level25::instance->CountTrigger();
            SetEnabled(false);
            break;
        default:
            GameManager::instance->LevelComplete();
            break;
    }
}
