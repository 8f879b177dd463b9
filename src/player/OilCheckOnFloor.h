#pragma once

#include "platform/Scene.h"

// On the oil stream: a drop that lands on the floor leaves the puddle there, and in the levels
// that ask for oil on the floor it moves the player on to hiding.
class OilCheckOnFloor : public platform::Behaviour<OilCheckOnFloor> {
  public:
    static constexpr const char* kClassName = "OilCheckOnFloor";
    static void Describe(platform::ClassBuilder<OilCheckOnFloor>& c);

    platform::ObjectRef OilMesh;  // the puddle, shown where the oil first lands
    int num = 1;                  // 1 until the level's prompt has been shown

    void OnParticleCollision(platform::SceneObject& other) override;

    // What a level that asks for oil on the floor does then: the spot marked for pouring goes,
    // the place to hide comes, and the first time prompt 3 says so.
    void ShowHidingPlace(platform::SceneObject& pourHere, platform::SceneObject& hideHere);

  private:
    void ShowPuddle();
};
