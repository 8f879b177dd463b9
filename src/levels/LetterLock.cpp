/*
 * Steps a lock through its code by handing a single 1 along the flags, then opens it and puts it
 * away. The caller owns the flags and dials, so progress lasts between calls.
 */
#include "levels/LetterLock.h"

#include "player/LockOpenningScript.h"

namespace letter_lock {

namespace {

void Take(int stage, int* const (&flags)[kLetters], const Dials& dials) {
    const std::string letter(1, kCode[stage - 1]);
    if (stage == 1) dials.hand.SetBool("UnlockLocker", false);
    dials.hand.SetBool(letter, true);
    dials.lock.SetBool(letter, true);
    *flags[stage - 1] = 0;
    // Stages count from 1, so index `stage` is already the next letter: taking stage 2 raises
    // flags[2] and lights lamps[2].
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
        // At stage 3 only "KAV" passes; either way the loop ends here, so a call takes at most one
        // letter.
        if (typed == std::string(kCode, static_cast<size_t>(stage))) Take(stage, flags, dials);
        return;
    }
}

void Open(const Opening& o) {
    o.hand.SetBool("OpenLock", true);
    o.lock.SetBool("OpenLock", true);
    LockOpenningScript::instance->SetEnabled(false);
    o.setUp.SetActive(false);
    o.hands.SetActive(true);
    o.neighbour.SetActive(true);
    o.confirm.SetActive(false);
}

void PutAway() {
    LockOpenningScript& lock = *LockOpenningScript::instance;
    lock.HandLock->SetActive(false);
    lock.DoorLock->SetActive(false);
    lock.SetEnabled(false);
}

}  // namespace letter_lock
