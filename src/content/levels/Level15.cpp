/*
 * Level 15 consists here of its scenario, with only WireCast's wiring.
 */
#include "content/levels/LevelBuilders.h"
#include "levels/Level15_CutScene1.h"

namespace content {

void BuildLevel15(level::LevelSet& set) {
    set.Scenario<Level15_CutScene1>();
}

}  // namespace content
