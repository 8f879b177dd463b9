#pragma once

#include "platform/Scene.h"

// On the oil pump in the hand: tilting the view until the pump points down pours.
class oilpour : public platform::Behaviour<oilpour> {
  public:
    static constexpr const char* kClassName = "oilpour";
    static void Describe(platform::ClassBuilder<oilpour>& c);

    platform::ObjectRef Oil;  // the stream, shown while pouring
    float OilStartAngle = 0;  // degrees from straight down within which the pump pours

    void Update();
};
