#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"

namespace content {

// One item the player can take: its interaction tag, the field of its hand model (empty for
// the battery, which never shows in the hand), and what holding it arms.
struct ItemKind {
    const char* tag;
    const char* handField;
    bool throwable;
    bool gun;
};

// The eighteen item tags, in the order of the interaction dispatch.
const std::vector<ItemKind>& ItemKinds();

// An item lying in the world: named and tagged after `tag`, with its look, a collider the
// interaction ray hits and the sound of being picked up.
platform::SceneObject& BuildWorldItem(platform::World& world, const std::string& tag,
                                      platform::SceneObject* parent);

// The item's look alone, named after `tag`: no tag, no collider, nothing to take.
platform::SceneObject& BuildItemLook(platform::World& world, const std::string& tag,
                                     platform::SceneObject* parent);

// The item as it shows in the hand (hidden): named after its hand field, under `hands`.
platform::SceneObject& BuildHandModel(platform::World& world, const ItemKind& kind,
                                      platform::SceneObject& hands);

}  // namespace content
