#include "levels/LetterLock.h"

namespace letter_lock {

namespace {

void Take(int stage, int* const (&flags)[kLetters], const Dials& dials) {
    const std::string letter(1, kCode[stage - 1]);
    if (stage == 1) dials.hand.SetBool("UnlockLocker", false);
    dials.hand.SetBool(letter, true);
    dials.lock.SetBool(letter, true);
    *flags[stage - 1] = 0;
    if (stage < kLetters) {
        *flags[stage] = 1;
        (*dials.lamps[stage])->SetActive(true);
    } else {
        dials.confirm.SetActive(true);
    }
}

}  // namespace

void Dial(const std::string& typed, int* const (&flags)[kLetters], const Dials& dials) {
    for (int stage = 1; stage <= kLetters; ++stage) {
        if (*flags[stage - 1] != 1) continue;
        if (typed == std::string(kCode, static_cast<size_t>(stage))) Take(stage, flags, dials);
        return;
    }
}

}  // namespace letter_lock
