#pragma once

#include "platform/World.h"
#include "platform/ui/TextInput.h"

namespace platform {

// An on-screen pad of keys for a text field: how a controller (through the menu focus) and a
// finger type where there is no keyboard. Its key buttons call `Key` with their character;
// letters come in the pad's case, which `Shift` turns over (the keys' labels follow).
class LetterPad : public Behaviour<LetterPad> {
  public:
    static constexpr const char* kClassName = "LetterPad";
    static void Describe(ClassBuilder<LetterPad>& c);

    Ref<TextInput> field;
    bool upper = true;  // letters come as capitals

    void Key(int character);
    void Backspace();
    void Shift();

  private:
    void Relabel();
};

}  // namespace platform
