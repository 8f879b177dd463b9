#pragma once

// The catching animation differs by level: the animator trigger for a level number, or null
// for a number outside the game's levels (the catch still runs, without an animation).
const char* AttackTriggerForLevel(int level);
