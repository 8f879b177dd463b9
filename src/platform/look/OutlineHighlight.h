#pragma once

#include "platform/World.h"

namespace platform {

// Marks an object that matters to the current objective with a visible outline while enabled.
class OutlineHighlight : public Behaviour<OutlineHighlight> {
  public:
    static constexpr const char* kClassName = "OutlineHighlight";
    static void Describe(ClassBuilder<OutlineHighlight>&) {}
    Color color{1.0f, 0.85f, 0.1f, 1.0f};
    float width = 0.03f;  // metres
};

}  // namespace platform
