#include "levels/Level19_CutScene1.h"

#include "neighbour/NeighbourAi.h"

using platform::ObjectRef;
using platform::TimedSequence;

void Level19_CutScene1::Start() {
    StartSequence(Cutscene1Off());
}

TimedSequence Level19_CutScene1::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings, Enemy});
    Show({Player, Enemy});
    Prompt(1);
}

// Taking it brings up prompt 2 by itself.
void Level19_CutScene1::PowderTaken() {
    MagicEuraForPowder->SetActive(true);
    HintStep(2);
}

void Level19_CutScene1::PowderPlaceEntered(platform::SceneObject& place) {
    StartSequence(ActionTriggerEneter(ObjectRef(&place)));
}

// The powder settles, he smells it, and from now on he knows where the player is.
TimedSequence Level19_CutScene1::ActionTriggerEneter(ObjectRef place) {
    co_await Wait{kBeforeTheHunt};
    NeighbourAi::instance->current_Chase_Distance = kHunting;
    NeighbourAi::instance->chase_Distance = kHunting;
    Show({ParticlePowder, CheckPoints});
    Prompt(3);
    HintStep(3);
    place->SetActive(false);
}
