/*
 * Hangs the level 23 scenario on the root, without further content.
 */
#include "levels/Level23.h"
#include "content/levels/LevelBuilders.h"

namespace content {

void BuildLevel23(level::LevelSet& set) {
    set.Scenario<Level23>();
}

}  // namespace content
