#pragma once

#include "platform/Scene.h"

// A marked point that something may take for itself; free again whenever its scene starts.
class Ponit : public platform::Behaviour<Ponit> {
  public:
    static constexpr const char* kClassName = "Ponit";
    static void Describe(platform::ClassBuilder<Ponit>& c) {
        c.Field("Assigned", &Ponit::Assigned);
    }

    bool Assigned = false;

    void Start() override { Assigned = false; }
};
