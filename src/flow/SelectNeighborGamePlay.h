#pragma once

#include <cstdint>

#include "platform/Scene.h"

// Shows the neighbour the player chose in the main menu: the first of "Character1" ..
// "Character5" that reads 1 is switched on and the other four off. No choice leaves the
// models as the scene has them.
class SelectNeighborGamePlay : public platform::Behaviour<SelectNeighborGamePlay> {
  public:
    static constexpr const char* kClassName = "SelectNeighborGamePlay";
    static void Describe(platform::ClassBuilder<SelectNeighborGamePlay>& c);

    platform::ObjectRef Character1, Character2, Character3, Character4, Character5;

    void Awake() override { Apply(); }
    void Update() { Apply(); }

    void Charact_1() { Show(1); }
    void Charact_2() { Show(2); }
    void Charact_3() { Show(3); }
    void Charact_4() { Show(4); }
    void Charact_5() { Show(5); }

  private:
    void Apply();
    void Show(int character);

    // The choice is read again only when the store has changed since it was last read: the
    // five keys stay as they are through a level.
    uint64_t seenVersion_ = 0;
    bool applied_ = false;
};
