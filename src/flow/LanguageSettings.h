#pragma once

#include <vector>

#include "platform/Scene.h"

// The settings' choice of language: a list of the languages the game has, each by its own name,
// the one in use marked. A choice changes every word from the next frame on and is kept for
// later runs.
class LanguageSettings : public platform::Behaviour<LanguageSettings> {
  public:
    static constexpr const char* kClassName = "LanguageSettings";
    static void Describe(platform::ClassBuilder<LanguageSettings>& c);

    platform::ObjectRef languagePanel;
    // One per language, in the order of the game's list of languages.
    std::vector<platform::Ref<platform::RectLayout>> languageButtons;
    platform::Color chosenColor{0.2f, 0.62f, 0.3f, 1};
    platform::Color otherColor{0.3f, 0.36f, 0.5f, 1};

    void OpenLanguages();
    void CloseLanguages();
    // The language at `index` of the game's list.
    void ChooseLanguage(int index);

  private:
    void MarkChosen();
};
