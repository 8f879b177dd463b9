/*
 * Assembles one level by looking up its builder in a table ordered by level number and running it
 * on a fresh set.
 */
#include "content/levels/LevelBuilders.h"
#include "content/levels/Placeholders.h"

namespace content {

void BuildLevel(platform::World& world, int level, platform::SceneObject& root,
                const GamePlayRefs& refs) {
    using Builder = void (*)(level::LevelSet&);
    static constexpr Builder kBuilders[] = {
        &BuildLevel01, &BuildLevel02, &BuildLevel03, &BuildLevel04, &BuildLevel05,
        &BuildLevel06, &BuildLevel07, &BuildLevel08, &BuildLevel09, &BuildLevel10,
        &BuildLevel11, &BuildLevel12, &BuildLevel13, &BuildLevel14, &BuildLevel15,
        &BuildLevel16, &BuildLevel17, &BuildLevel18, &BuildLevel19, &BuildLevel20,
        &BuildLevel21, &BuildLevel22, &BuildLevel23, &BuildLevel24, &BuildLevel25};
    level::LevelSet set(world, level, root, refs);
    kBuilders[level - 1](set);
    // Must follow the builder, so that fields it has assigned are no longer empty. The root needs
    // at least one component by then.
    FillEmptySceneFields(world, root, *root.components().front());
}

}  // namespace content
