#pragma once

#include <string>

#include "platform/Scene.h"

// The letter lock of the code-lock levels, dialled one letter at a time.
namespace letter_lock {

inline constexpr const char* kCode = "KAVEP";
inline constexpr int kLetters = 5;

// What shows a letter taken: the hand at the lock and the lock itself turn to it, the next dial's
// lamp lights, and once the last is in, the confirm button comes.
struct Dials {
    platform::Animator& hand;
    platform::Animator& lock;
    platform::ObjectRef* lamps[kLetters];  // the lamp of letter k + 1 lights as letter k is taken
    platform::SceneObject& confirm;
};

// One frame of code entry: `flags` holds one flag a letter, the one at 1 the letter the lock waits
// for. That letter is taken only when `typed` is exactly the code so far, so the whole code pasted
// at once matches nothing, and no letter is ever taken back.
void Dial(const std::string& typed, int* const (&flags)[kLetters], const Dials& dials);

// What the confirm button moves: the hand and the lock play their opening, the lock's set-up
// goes and gives the player his hands back, the neighbour comes, and the button goes, since a
// second press would open the lock again and tell the story twice.
struct Opening {
    platform::Animator& hand;
    platform::Animator& lock;
    platform::SceneObject& setUp;  // the lock trigger's set-up
    platform::SceneObject& hands;  // the player's hands, as the lock trigger hid them
    platform::SceneObject& neighbour;
    platform::SceneObject& confirm;
};
void Open(const Opening& opening);

// Once the door is open the lock is put away: the lock in the hands and on the door go, and the
// lock trigger does nothing more.
void PutAway();

}  // namespace letter_lock
