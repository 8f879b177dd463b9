#pragma once

#include "platform/Scene.h"

// The words of one prompt slot: the panel shows the current level's words for its slot, from
// the text tables (LevelTextKey: "level.07.prompt.2").
class DialogueText : public platform::Behaviour<DialogueText> {
  public:
    static constexpr const char* kClassName = "DialogueText";
    static void Describe(platform::ClassBuilder<DialogueText>& c) {
        c.Field("slot", &DialogueText::slot);
    }

    int slot = 1;  // 1 to 4
    platform::Ref<platform::TextLabel> label;

    void OnEnable() override;
};
