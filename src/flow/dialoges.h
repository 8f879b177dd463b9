#pragma once

#include "platform/Scene.h"

// The four on-screen prompts of a level. Each panel shows the current level's text for its slot.
class dialoges : public platform::Behaviour<dialoges> {
  public:
    static constexpr const char* kClassName = "dialoges";
    static inline platform::Published<dialoges> instance;
    static void Describe(platform::ClassBuilder<dialoges>& c);

    platform::ObjectRef Dialouge1;
    platform::ObjectRef Dialouge2;
    platform::ObjectRef Dialouge3;
    platform::ObjectRef Dialouge4;

    void Start() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void Dialoge1On();
    void Dialoge2On();
    void Dialoge3On();
    void Dialoge4On();
    void Dialogesoff();

  private:
    void ShowOnly(int slot, bool hidePlayerControls);
};
