#pragma once

#include "platform/Scene.h"

// Sits on level 9's missed-pan message: when the message goes away after a missed plate, the
// level lets the frozen neighbour loose again.
class OnDisableFunc : public platform::Behaviour<OnDisableFunc> {
  public:
    static constexpr const char* kClassName = "OnDisableFunc";
    static void Describe(platform::ClassBuilder<OnDisableFunc>& c);

    void OnDisable() override;
};
