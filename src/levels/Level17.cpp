#include "levels/Level17.h"

#include "neighbour/DetectEnemy.h"
#include "neighbour/NeighbourAi.h"

void Level17::Describe(platform::ClassBuilder<Level17>& c) {
    c.Op("CutScene2", &Level17::CutScene2);
}

void Level17::SwitchPressed() {
    FryPan->SetActive(true);
}

void Level17::GoalReached(LevelCompletePlayer& /*goal*/) {
    CutScene2();
}

// The pan finds him: the checkpoints show, he watches from further off, and the pan is spent.
void Level17::NeighbourHit(DetectEnemy& by, platform::SceneObject& /*neighbour*/) {
    by.HitOnce();
    CheckPoints->SetActive(true);
    NeighbourAi::instance->current_Chase_Distance = 20;
    NeighbourAi::instance->chase_Distance = 20;
    Prompt(3);
    world().Destroy(by.object());
}
