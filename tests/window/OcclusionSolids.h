#pragma once

#include "platform/Physics.h"
#include "platform/World.h"
#include "platform/look/MeshRenderer.h"

namespace occlusiontest {

// A drawn solid of the static house, as the bake finds them: a unit cube scaled to `size`.
inline platform::SceneObject& Solid(platform::World& world, const char* name, platform::Vec3 centre,
                                    platform::Vec3 size) {
    platform::SceneObject& o = world.CreateObject(name);
    o.SetPosition(centre);
    o.SetLocalScale(size);
    o.AddComponent<platform::MeshRenderer>();
    o.AddComponent<platform::BoxCollider>().navigationStatic = true;
    return o;
}

}  // namespace occlusiontest
