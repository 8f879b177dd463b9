#include "levels/Level19_CutScene1.h"

void Level19_CutScene1::PowderTaken() {
    MagicEuraForPowder->SetActive(true);
}
