#pragma once

#include "platform/Scene.h"

// Sits on level 9's thrown plates: when they go away after a miss, the level gives the player
// another go at the neighbour.
class OnDisableFunc : public platform::Behaviour<OnDisableFunc> {
  public:
    static constexpr const char* kClassName = "OnDisableFunc";
    static void Describe(platform::ClassBuilder<OnDisableFunc>& c);

    void OnDisable() override;
};
