/*
 * On enabling, sets the label to the current level's text, counting levels from 1.
 */
#include "levels/DialogueText.h"

#include "flow/Preferences.h"

void DialogueText::OnEnable() {
    int level = Preferences::Instance ? Preferences::Instance->Level() : 1;
    if (!label || level < 1 || level > static_cast<int>(texts.size())) return;
    label->text = texts[level - 1];
}
