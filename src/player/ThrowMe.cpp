#include "player/ThrowMe.h"

#include "player/PlayerInteractions.h"
#include "player/ThrowEventCall.h"

void ThrowMe::Throw() {
    PlayerInteractions* hands = PlayerInteractions::instance;
    // The throw clip repeats while its bool stays set (moving diagonally keeps it set); only a
    // model that is still in the hand is marked, so a later pick-up is not thrown at once.
    if (!hands || !hands->HandObject || !hands->HandObject->activeInHierarchy()) return;
    // Only throwable models carry the throw component; a napkin in the hand has none.
    if (auto* thrower = hands->HandObject->GetComponent<ThrowEventCall>()) {
        thrower->isSimpleThrow = true;
    }
}
