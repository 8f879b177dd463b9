/*
 * Level 22 is its scenario component, with no spawn chosen here.
 */
#include "levels/Level22.h"
#include "content/levels/LevelBuilders.h"

namespace content {

void BuildLevel22(level::LevelSet& set) {
    set.Scenario<Level22>();
}

}  // namespace content
