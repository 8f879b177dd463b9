/*
 * Builds level 11 from its scenario alone, placing no objects itself.
 */
#include "levels/Level11.h"
#include "content/levels/LevelBuilders.h"

namespace content {

void BuildLevel11(level::LevelSet& set) {
    set.Scenario<Level11>();
}

}  // namespace content
