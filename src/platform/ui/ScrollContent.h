#pragma once

#include "platform/World.h"

namespace platform {

// A strip of content that scrolls; its anchored position is where the strip stands.
class ScrollContent : public Behaviour<ScrollContent> {
  public:
    static constexpr const char* kClassName = "ScrollContent";
    static void Describe(ClassBuilder<ScrollContent>& c) {
        c.Field("anchoredX", &ScrollContent::anchoredX);
        c.Field("anchoredY", &ScrollContent::anchoredY);
    }
    float anchoredX = 0;  // pixels
    float anchoredY = 0;
};

}  // namespace platform
