/*
 * Shows the language panel and applies the language picked from it. The buttons are coloured by
 * MarkChosen when the panel opens and after a choice, so the mark follows the language in use.
 */
#include "flow/LanguageSettings.h"

#include "platform/text/LanguageChoice.h"

void LanguageSettings::Describe(platform::ClassBuilder<LanguageSettings>& c) {
    c.Field("languagePanel", &LanguageSettings::languagePanel);
    c.Op("OpenLanguages", &LanguageSettings::OpenLanguages);
    c.Op("CloseLanguages", &LanguageSettings::CloseLanguages);
    c.Op("ChooseLanguage", &LanguageSettings::ChooseLanguage);
}

void LanguageSettings::OpenLanguages() {
    MarkChosen();
    languagePanel->SetActive(true);
}

void LanguageSettings::CloseLanguages() {
    languagePanel->SetActive(false);
}

void LanguageSettings::ChooseLanguage(int index) {
    platform::Texts& texts = world().texts();
    const auto& languages = texts.languages();
    // An index outside the list is logged and changes nothing; the panel stays open.
    if (index < 0 || index >= static_cast<int>(languages.size())) {
        world().log().Write("settings: there is no language " + std::to_string(index) +
                            " to choose (the game has " + std::to_string(languages.size()) + ")");
        return;
    }
    // The qualifier is needed: inside this class the plain name finds the member.
    platform::ChooseLanguage(texts, world().prefs(), languages[index].code);
    MarkChosen();
    CloseLanguages();
}

void LanguageSettings::MarkChosen() {
    const auto& languages = world().texts().languages();
    // Stops at the shorter list, so surplus buttons keep their colour.
    for (size_t i = 0; i < languageButtons.size() && i < languages.size(); ++i) {
        if (!languageButtons[i]) continue;
        bool chosen = languages[i].code == world().texts().language();
        languageButtons[i]->background = chosen ? chosenColor : otherColor;
    }
}
