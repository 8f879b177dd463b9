#pragma once

#include "platform/World.h"

namespace platform {

// Holds the NavLinks on its children. Switching the holder's object off closes them all.
class NavLinkGroup : public Behaviour<NavLinkGroup> {
  public:
    static constexpr const char* kClassName = "NavLinkGroup";
    static void Describe(ClassBuilder<NavLinkGroup>&) {}
};

}  // namespace platform
