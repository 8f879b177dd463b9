#pragma once

#include "platform/Scene.h"

// Sits beside the hands' animator; the throw clip's release event calls Throw at the moment the
// item leaves the hand.
class ThrowMe : public platform::Behaviour<ThrowMe> {
  public:
    static constexpr const char* kClassName = "ThrowMe";
    static void Describe(platform::ClassBuilder<ThrowMe>& c) { c.Op("Throw", &ThrowMe::Throw); }

    void Throw();
};
