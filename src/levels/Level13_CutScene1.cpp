#include "levels/Level13_CutScene1.h"

// The bubble has let him go: the way out of the level shows.
void Level13_CutScene1::NeighbourDropped(DetectEnemy& /*bubble*/) {
    LevelCompleteMagicEura->SetActive(true);
}
