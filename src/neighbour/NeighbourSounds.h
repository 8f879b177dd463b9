#pragma once

#include "neighbour/NeighbourAi.h"
#include "platform/Scene.h"

// What the player hears of the neighbour: his steps while he walks or runs, his shout the
// moment he sees the player, the hurried music of a chase, and the sting of the catch. It only
// listens to his NeighbourAi on the same object, and changes nothing of what he does.
class NeighbourSounds : public platform::Behaviour<NeighbourSounds> {
  public:
    static constexpr const char* kClassName = "NeighbourSounds";
    static void Describe(platform::ClassBuilder<NeighbourSounds>& c);

    platform::Ref<platform::AudioSource> steps;  // loops while he moves
    platform::Ref<platform::AudioSource> voice;  // his shout, and the catch
    platform::Ref<platform::AudioSource> chase;  // loops while he hunts the player
    float movingSpeed = 0.1f;                    // metres per second that count as moving

    void Start() override;
    void Update();

  private:
    platform::Ref<NeighbourAi> ai_;
    platform::Ref<platform::NavAgent> agent_;
    static void Keep(platform::AudioSource* source, bool on);
    NeighbourAii was_ = NeighbourAii::PATROL;
    bool catching_ = false;
};
