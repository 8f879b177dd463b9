#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"

// The words of one prompt slot for every level; the panel shows the current level's.
class DialogueText : public platform::Behaviour<DialogueText> {
  public:
    static constexpr const char* kClassName = "DialogueText";
    static void Describe(platform::ClassBuilder<DialogueText>&) {}

    std::vector<std::string> texts;  // element n - 1 is level n's text
    platform::Ref<platform::TextLabel> label;

    void OnEnable() override;
};
