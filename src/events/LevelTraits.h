#pragma once

// The few plain facts that set one level apart for the shared components, written in that
// level's row beside its content. A level says only what differs from these.
namespace levels {

inline constexpr int kLevelCount = 25;

struct LevelTraits {
    const char* attackTrigger = "Attack";    // the neighbour's animator trigger as he catches
    bool keepsPoseAtSimpleDoor = false;      // an ordinary door leaves the held item's pose on
    bool keepsItemAtSimpleDoor = false;      // ... and the item itself in the hand
    bool endsWithAppleOrCola = false;        // taking an apple or a cola completes the level
    bool catchesOnFirstContactOnly = false;  // a touch that lingers does not catch
    bool promptFourWithOthers = false;       // showing any prompt hides prompt 4 too
    bool closeHidesPromptFour = false;       // closing the prompts hides prompt 4 too
    bool silentCheckPoints = false;          // the save points make no sound
    bool waterStreamWets = false;            // the water gun's stream meets what it sprays
    bool bubbleCarriesOff = false;           // a bubble that meets the neighbour takes him up
    bool fallsInBubble = false;              // ... and he falls over in it
};

// What the shared components see where no level is being played (the test room, the menus).
inline constexpr LevelTraits kNoLevel{.attackTrigger = nullptr};

}  // namespace levels
