#include "player/ThrowMe.h"

#include "player/PlayerInteractions.h"
#include "player/ThrowEventCall.h"

void ThrowMe::Throw() {
    PlayerInteractions* hands = PlayerInteractions::instance;
    if (!hands || !hands->HandObject) return;
    // Only throwable models carry the throw component; a napkin in the hand has none.
    if (auto* thrower = hands->HandObject->GetComponent<ThrowEventCall>()) {
        thrower->isSimpleThrow = true;
    }
}
