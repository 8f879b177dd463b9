#pragma once

#include <string>

#include "platform/Scene.h"

// Marks an object that only takes the place of level content its builder left out, so the level's
// scenario never reaches an empty scene field. No level of the game has one.
class StandIn : public platform::Behaviour<StandIn> {
  public:
    static constexpr const char* kClassName = "StandIn";
    static void Describe(platform::ClassBuilder<StandIn>& c) { c.Field("field", &StandIn::field); }

    std::string field;  // the scenario field it stands in for, as Class.field
};
