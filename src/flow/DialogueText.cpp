#include "flow/DialogueText.h"

#include "events/RunningLevel.h"

void DialogueText::OnEnable() {
    int level = levels::CurrentLevel();
    if (!label || level < 1 || level > static_cast<int>(texts.size())) return;
    label->text = texts[level - 1];
}
