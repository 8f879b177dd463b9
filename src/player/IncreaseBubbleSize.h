#pragma once

#include "platform/Scene.h"

// On the bubble template: each growth step the gun asks for swells the bubble a little, until
// it is full.
class IncreaseBubbleSize : public platform::Behaviour<IncreaseBubbleSize> {
  public:
    static constexpr const char* kClassName = "IncreaseBubbleSize";
    static void Describe(platform::ClassBuilder<IncreaseBubbleSize>& c);

    float sizeX = 0;  // the bubble's local scale, grown by 0.01 a step
    float sizeY = 0;
    float sizeZ = 0;
    bool BubbleEnoughSize = false;

    // One growth step.
    void Bubble();
};
