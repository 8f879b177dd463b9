#pragma once

#include "levels/Scenario.h"

// Level 25, the last of the game: the two kids follow the player as the neighbour would; each
// time the player reaches a goal one of them waves goodbye and stops, the boy first, then the
// girl; two seconds after the second goal the game is won.
class Level25 : public Scenario<Level25> {
  public:
    static constexpr const char* kClassName = "Level25";
    static void Describe(platform::ClassBuilder<Level25>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, Kids);             // the group of both kids
    FIELD(ObjectRef, GirlKid);          // each with an animator and a NeighbourAi
    FIELD(ObjectRef, BoyKid);
    FIELD(int, counter, 0);                 // goal entries counted so far
    FIELD(ObjectRef, downstairs_FootStep);  // from the first goal down to the second's way

    void Start() override;
    void Update();
    void CountTrigger();

    void GoalReached(LevelCompletePlayer& goal) override;

  private:
    static constexpr int kGoalsToWin = 2;
    static constexpr float kBeforeTheEnd = 2;  // seconds from the last goodbye

    FIELD(int, num, 1);  // who says goodbye next: 1 the boy, 2 the girl, 0 nobody
    bool ending_ = false;

    TimedSequence Cutscene1Off();
    TimedSequence LevelComplete();
    static void SayGoodbye(platform::SceneObject& kid);
};
