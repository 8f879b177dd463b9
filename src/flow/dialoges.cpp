/*
 * Switches a level's prompt panels and, for prompts 2 to 4, hides the player's controls until
 * Dialogesoff brings them back. The current level's traits decide when panel 4 is touched along
 * with the others. GameManager::instance must be set before the controls are switched.
 */
#include "flow/dialoges.h"

#include "events/RunningLevel.h"
#include "flow/GameManager.h"

void dialoges::Describe(platform::ClassBuilder<dialoges>& c) {
    c.Field("Dialouge1", &dialoges::Dialouge1);
    c.Field("Dialouge2", &dialoges::Dialouge2);
    c.Field("Dialouge3", &dialoges::Dialouge3);
    c.Field("Dialouge4", &dialoges::Dialouge4);
    c.Op("Dialoge1On", &dialoges::Dialoge1On);
    c.Op("Dialoge2On", &dialoges::Dialoge2On);
    c.Op("Dialoge3On", &dialoges::Dialoge3On);
    c.Op("Dialoge4On", &dialoges::Dialoge4On);
    c.Op("Dialogesoff", &dialoges::Dialogesoff);
}

void dialoges::ShowOnly(int slot, bool hidePlayerControls) {
    if (hidePlayerControls) GameManager::instance->playerControls->SetActive(false);
    // Comparing each panel with the slot also closes the prompt that was up before, so prompts can
    // follow one another without Dialogesoff in between.
    Dialouge1->SetActive(slot == 1);
    Dialouge2->SetActive(slot == 2);
    Dialouge3->SetActive(slot == 3);
    // Prompt 4 is level 6's fourth slot; elsewhere prompts 1 to 3 leave it as it is.
    if (slot == 4 || levels::CurrentTraits().promptFourWithOthers) Dialouge4->SetActive(slot == 4);
}

// Prompt 1 comes up over the play; the controls stay as they are.
void dialoges::Dialoge1On() {
    ShowOnly(1, false);
}
void dialoges::Dialoge2On() {
    ShowOnly(2, true);
}
void dialoges::Dialoge3On() {
    ShowOnly(3, true);
}
void dialoges::Dialoge4On() {
    ShowOnly(4, true);
}

void dialoges::Dialogesoff() {
    // Sets normal speed outright rather than restoring an earlier one, so a slowed or stopped game
    // runs at 1 after closing.
    world().SetTimeScale(1);
    Dialouge1->SetActive(false);
    Dialouge2->SetActive(false);
    Dialouge3->SetActive(false);
    if (levels::CurrentTraits().closeHidesPromptFour) Dialouge4->SetActive(false);
    // Runs whichever prompt was up, so the controls come on even after prompt 1, which had left
    // them alone.
    GameManager::instance->playerControls->SetActive(true);
}
