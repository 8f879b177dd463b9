#include "content/levels/LevelBuilders.h"
#include "levels/Level7_CutScene1.h"

namespace content {

void BuildLevel14(level::LevelSet& set) {
    auto& s = set.Scenario<Level7_CutScene1>();
    s.MainCamera = set.refs.player->FindDescendant("PlayerCamera");
    // The rumble the earthquake plays with the shaking camera.
    set.root.AddComponent<platform::AudioSource>().clip = "earthquake";
}

}  // namespace content
