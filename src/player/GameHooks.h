#pragma once

// The prompts and the level's end, as the player's components reach them. A room without the
// gameplay scene's managers (the test room) has no prompts or game manager, and these calls
// then do nothing.
namespace gamehooks {

void Prompt2();
void Prompt3();
void CompleteLevel();

}  // namespace gamehooks
