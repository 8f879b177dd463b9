/*
 * Looks up its words at each enable; without a level the label stays unchanged.
 */
#include "flow/DialogueText.h"

#include "events/RunningLevel.h"
#include "flow/LevelTexts.h"

void DialogueText::OnEnable() {
    int level = levels::CurrentLevel();
    if (!label || level < 1) return;
    label->Say(LevelTextKey(level, "prompt." + std::to_string(slot)));
}
