#pragma once

#include "platform/Physics.h"
#include "platform/Scene.h"

// On each throwable hand model: spawns a copy of the item at the release point, either pushed
// towards what the camera looks at (a throw) or simply falling (a drop when another item is
// picked up).
class ThrowEventCall : public platform::Behaviour<ThrowEventCall> {
  public:
    static constexpr const char* kClassName = "ThrowEventCall";
    static void Describe(platform::ClassBuilder<ThrowEventCall>& c);

    float ThrowForce = 30;                      // newtons, applied for one physics step
    platform::ObjectRef MainPrefabObject;       // the world item copied; carries a rigid body
    platform::ObjectRef PrefabPositionToThrow;  // the release point at the hand
    platform::ObjectRef ObjectsToThrow;
    bool isSimpleThrow = false;
    bool isAutoThrow = false;

  private:
    platform::RaycastHit hit;

  public:
    void Update();

  private:
    // False while the camera looks at nothing: the throw stays pending.
    bool SimpleThrow();
    void AutoThrow();
};
