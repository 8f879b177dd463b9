#pragma once

#include "events/LevelScenario.h"

// A room that is none of the house's levels, played as one: the shared components see that
// level's number and plain facts, and what they tell it reaches nobody. The test room plays as
// the stored level this way.
class RoomLevel : public platform::Behaviour<RoomLevel, LevelScenario> {
  public:
    static constexpr const char* kClassName = "RoomLevel";
};
