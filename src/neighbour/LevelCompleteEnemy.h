#pragma once

#include "platform/Scene.h"

// A goal the neighbour must reach (lured into a trap, carried off): its arrival completes the
// level, whatever the level. Works as a trigger volume or as a solid collider.
class LevelCompleteEnemy : public platform::Behaviour<LevelCompleteEnemy> {
  public:
    static constexpr const char* kClassName = "LevelCompleteEnemy";
    static void Describe(platform::ClassBuilder<LevelCompleteEnemy>& c);

    void OnTriggerEnter(platform::SceneObject& other) override;
    void OnCollisionEnter(platform::SceneObject& other) override;
};
