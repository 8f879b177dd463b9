#include "content/levels/LevelBuilders.h"
#include "levels/Level9.h"

namespace content {

void BuildLevel09(level::LevelSet& set) {
    set.Scenario<Level9>();
}

}  // namespace content
