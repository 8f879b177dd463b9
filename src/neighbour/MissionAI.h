#pragma once

#include <cstdint>

#include "platform/Physics.h"
#include "platform/Scene.h"

// Which mission a scene plays. Stored as a 32-bit integer so the published value is stable.
enum class Mission : int32_t {
    Mission1 = 0,  // done at the first MissionDone
    Mission2 = 1,  // a 30-second clock, no weapon, the car set off
    Mission3 = 2,  // every soldier down, without the move stick
    Mission4 = 3,  // a 120-second clock
    Mission5 = 4,  // a bomb to place and run from, no weapon
    Mission6 = 5,  // every soldier down
};

// A controller for timed, bomb and kill-count missions. Nothing in the game calls it: a scene
// that carries it binds MissionDone to whatever finishes a part of the mission.
class MissionAI : public platform::Behaviour<MissionAI> {
  public:
    static constexpr const char* kClassName = "MissionAI";
    static void Describe(platform::ClassBuilder<MissionAI>& c);

    Mission mission = Mission::Mission1;

  private:
    int enemiesToKill = 0;  // soldiers left

  public:
    platform::ObjectRef btnWeapon;
    platform::Ref<platform::Collider> carSpecialCollider;  // its object hears "Action"
    platform::Ref<platform::TextLabel> txtTimer;           // seconds left, shown with its parent

  private:
    int timer = 0;  // seconds left

  public:
    platform::ObjectRef moveJoystick;
    platform::ObjectRef timeBomb;          // the bomb copied to the placing point
    platform::ObjectRef explosion;         // the blast copied there 15 s later
    platform::ObjectRef explosionObjects;  // its children fly apart in the blast
    platform::ObjectRef pnBlood;           // shown when the player is caught in the blast

  private:
    bool once = false;  // the bomb has been placed

  public:
    void Start() override;

    void MissionDone();
    void timeClock();

  private:
    void StartClock(int seconds);
    void EndLevel(bool won);
    platform::TimedSequence assignCarSpecial();
    platform::TimedSequence placingBomb();
};
