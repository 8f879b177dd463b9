#pragma once

#include "platform/Scene.h"

// One marker of a chain along a path. The player who walks into it hears its sound, sees the
// next marker, and adds one to the level's count; the marker goes out shortly after. It stores
// nothing: a reload starts the chain from the scene again.
class CheckPoint : public platform::Behaviour<CheckPoint> {
  public:
    static constexpr const char* kClassName = "CheckPoint";
    static void Describe(platform::ClassBuilder<CheckPoint>& c);

    // The next marker, shown when this one is reached; none at the end of the chain.
    platform::ObjectRef NextCheckPoint;

    void OnTriggerEnter(platform::SceneObject& other) override;

  private:
    platform::TimedSequence OffObject();
    void PlaySound();
};
