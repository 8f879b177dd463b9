#include "content/levels/LevelBuilders.h"
#include "levels/Level8.h"

namespace content {

void BuildLevel08(level::LevelSet& set) {
    set.Scenario<Level8>();
}

}  // namespace content
