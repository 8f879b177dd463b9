/*
 * Walks the scenario's reflected fields once, puts a new inactive child of the root behind each
 * empty object reference, and writes a single log line if it made any.
 */
#include "content/levels/Placeholders.h"

#include "levels/StandIn.h"

namespace content {

using namespace platform;

void FillEmptySceneFields(World& world, SceneObject& root, Component& scenario) {
    std::string filled;
    for (const FieldInfo& field : scenario.Info().fields) {
        // References already set are skipped, so this has to run after the builder has filled its
        // own.
        if (field.kind != FieldKind::Object || field.target(scenario)) continue;
        SceneObject& stand = world.CreateObject(field.name, &root);
        stand.AddComponent<StandIn>().field = scenario.Info().name + "." + field.name;
        stand.AddComponent<OutlineHighlight>().SetEnabled(false);
        stand.SetActive(false);
        field.retarget(scenario, &stand);
        filled += (filled.empty() ? "" : ", ") + field.name;
    }
    if (filled.empty()) return;
    world.log().Write(root.name() + " leaves scene fields empty; stand-ins take the place of " +
                      scenario.Info().name + " " + filled);
}

}  // namespace content
