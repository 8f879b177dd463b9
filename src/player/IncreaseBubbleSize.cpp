#include "player/IncreaseBubbleSize.h"

namespace {
constexpr double kFullSize = 0.1184807;  // local scale at which the bubble is full
constexpr float kGrowth = 0.01f;         // local scale added by one step
}  // namespace

void IncreaseBubbleSize::Describe(platform::ClassBuilder<IncreaseBubbleSize>& c) {
    c.Field("sizeX", &IncreaseBubbleSize::sizeX);
    c.Field("sizeY", &IncreaseBubbleSize::sizeY);
    c.Field("sizeZ", &IncreaseBubbleSize::sizeZ);
    c.Field("BubbleEnoughSize", &IncreaseBubbleSize::BubbleEnoughSize);
    c.Op("Bubble", &IncreaseBubbleSize::Bubble);
}

void IncreaseBubbleSize::Bubble() {
    object().SetLocalScale(platform::Vec3(sizeX, sizeY, sizeZ));
    // Compared as doubles: a float size that rounds to just below the full size takes one
    // step more.
    if (double(sizeX) >= kFullSize && double(sizeY) >= kFullSize && double(sizeZ) >= kFullSize) {
        BubbleEnoughSize = true;
        return;
    }
    sizeX += kGrowth;
    sizeY += kGrowth;
    sizeZ += kGrowth;
}
