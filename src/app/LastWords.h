#pragma once

namespace app {

// Makes an error that nothing catches (a required reference that found nothing, above all) end
// the process with one line that says what it was, then abort as any fatal error does. Play
// catches no such error: this is how a broken scene stops the game.
void SayLastWordsOnUncaughtErrors();

}  // namespace app
