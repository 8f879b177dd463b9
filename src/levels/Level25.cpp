#include "levels/Level25.h"

#include "neighbour/LevelCompletePlayer.h"
#include "neighbour/NeighbourAi.h"

using platform::TimedSequence;

void Level25::Describe(platform::ClassBuilder<Level25>& c) {
    c.Op("CountTrigger", &Level25::CountTrigger);
}

void Level25::Start() {
    Kids->SetActive(false);
    StartSequence(Cutscene1Off());
}

TimedSequence Level25::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings});
    // Off and on again in one step, so the kids' own components start afresh with the play.
    Kids->SetActive(false);
    Show({Player, Playerthings, Kids});
    Prompt(1);
}

void Level25::GoalReached(LevelCompletePlayer& goal) {
    CountTrigger();
    // Switching the goal off stops nothing but its per-frame step: every later entry still
    // counts, which the level's count relies on.
    goal.SetEnabled(false);
}

void Level25::CountTrigger() {
    if (num == 2) {
        SayGoodbye(*GirlKid);
        num = 0;
    } else if (num == 1) {
        SayGoodbye(*BoyKid);
        num = 2;
        downstairs_FootStep->SetActive(true);
        HintStep(2);
    }
    ++counter;
}

// He waves, and follows no more.
void Level25::SayGoodbye(platform::SceneObject& kid) {
    kid.Require<platform::Animator>().SetBool("bye", true);
    kid.Require<NeighbourAi>().SetEnabled(false);
}

void Level25::Update() {
    if (counter != kGoalsToWin || ending_) return;
    ending_ = true;
    StartSequence(LevelComplete());
}

TimedSequence Level25::LevelComplete() {
    co_await Wait{kBeforeTheEnd};
    Complete();
}
