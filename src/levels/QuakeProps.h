#pragma once

#include <vector>

#include "platform/Scene.h"

// What rattles in an earthquake: while switched on, each listed object jigs about where it
// stands, and it stands back in its place when switched off. The view's own shake is the
// camera's (which a player may turn off); these go on shaking whatever the view does.
class QuakeProps : public platform::Behaviour<QuakeProps> {
  public:
    static constexpr const char* kClassName = "QuakeProps";

    std::vector<platform::ObjectRef> props;
    FIELD(float, amplitude, 0.03f);  // metres of jig at the props' rest places
    FIELD(float, rate, 9);           // jigs per second

    void OnEnable() override;
    void Update();
    void OnDisable() override;

  private:
    std::vector<platform::Vec3> rest_;  // where each prop stood when the shaking began
};
