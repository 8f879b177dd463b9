/*
 * Passes the player's entry on to level 6's scenario and ignores other objects.
 */
#include "levels/Level6_Cutscene2On.h"

#include "levels/Level6_CutScene1.h"

void Level6_Cutscene2On::OnTriggerEnter(platform::SceneObject& other) {
    if (!other.CompareTag("Player")) return;
    Level6_CutScene1::instance->CutScene2();
}
