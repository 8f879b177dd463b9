#include "levels/Level20_CutScene1.h"

void Level20_CutScene1::Describe(platform::ClassBuilder<Level20_CutScene1>& c) {
    c.Field("Player", &Level20_CutScene1::Player);
    c.Field("Playerthings", &Level20_CutScene1::Playerthings);
    c.Field("Enemy", &Level20_CutScene1::Enemy);
    c.Field("Cutscene1", &Level20_CutScene1::Cutscene1);
    c.Field("LevelCompleteMagicEura", &Level20_CutScene1::LevelCompleteMagicEura);
    c.Field("Cutscene1Offtime", &Level20_CutScene1::Cutscene1Offtime);
}

// The bubble has let him go: the way out of the level shows.
void Level20_CutScene1::NeighbourDropped(DetectEnemy& /*bubble*/) {
    LevelCompleteMagicEura->SetActive(true);
}
