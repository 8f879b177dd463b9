/*
 * Attaches the level 19 scenario; its cast comes from WireCast alone.
 */
#include "content/levels/LevelBuilders.h"
#include "levels/Level19_CutScene1.h"

namespace content {

void BuildLevel19(level::LevelSet& set) {
    set.Scenario<Level19_CutScene1>();
}

}  // namespace content
