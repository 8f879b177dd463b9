#pragma once

#include <utility>

#include "events/LevelScenario.h"

// The level being played, as the shared components see it.
namespace levels {

// 0 outside a level.
inline int CurrentLevel() {
    return LevelScenario::running ? LevelScenario::running->level() : 0;
}

// The facts of the level being played; none outside a level.
inline const LevelTraits& CurrentTraits() {
    return LevelScenario::running ? LevelScenario::running->traits() : kNoLevel;
}

inline LevelScenario* CurrentScenario() {
    return LevelScenario::running;
}

// Tells the level being played that something happened: `levels::Tell(&LevelScenario::MapTaken)`.
// Outside a level there is nobody to tell.
template <class... Params, class... Args>
void Tell(void (LevelScenario::*event)(Params...), Args&&... args) {
    if (LevelScenario* level = CurrentScenario()) (level->*event)(std::forward<Args>(args)...);
}

}  // namespace levels
