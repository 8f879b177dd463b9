#include "levels/Level10.h"
#include "content/levels/LevelBuilders.h"

namespace content {

void BuildLevel10(level::LevelSet& set) {
    set.Scenario<Level10>();
}

}  // namespace content
