#include "content/levels/LevelBuilders.h"
#include "levels/Level9.h"

namespace content {

void BuildLevel09(level::LevelSet& set) {
    set.Scenario<Level9>();
    // The items its paid hints point at come with the level.
    set.Hints({}, {"Hit him twice with the plates. If you miss, run!"});
}

}  // namespace content
