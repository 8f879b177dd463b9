/*
 * Adds the level 16 scenario, leaving prompts and hints unset here.
 */
#include "levels/Level16.h"
#include "content/levels/LevelBuilders.h"

namespace content {

void BuildLevel16(level::LevelSet& set) {
    set.Scenario<Level16>();
}

}  // namespace content
