#pragma once

#include "platform/World.h"

namespace platform {

// The scene's ambient colour lives on the world (World::ambientColor), so a scenario can darken
// a level by writing it; this component only sets it when its scene starts.
class SceneLook : public Behaviour<SceneLook> {
  public:
    static constexpr const char* kClassName = "SceneLook";
    static void Describe(ClassBuilder<SceneLook>&) {}
    Color ambient{0.35f, 0.35f, 0.4f, 1};
    Color sky{0.55f, 0.7f, 0.9f, 1};
    void Awake() override { world().ambientColor = ambient; }
};

}  // namespace platform
