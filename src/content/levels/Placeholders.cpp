#include "content/levels/Placeholders.h"

namespace content {

using namespace platform;

void FillEmptySceneFields(World& world, SceneObject& root, Component& scenario) {
    for (const FieldInfo& field : scenario.Info().fields) {
        if (field.kind != FieldKind::Object || field.target(scenario)) continue;
        SceneObject& stand = world.CreateObject(field.name, &root);
        stand.AddComponent<OutlineHighlight>().SetEnabled(false);
        stand.SetActive(false);
        field.retarget(scenario, &stand);
    }
}

}  // namespace content
