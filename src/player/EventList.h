#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"

// A list of handlers bound in the scene: published operations on scene objects, called in order.
struct EventList {
    std::vector<platform::ButtonBinding> handlers;

    EventList& Bind(platform::SceneObject& target, std::string className, std::string operation,
                    int argument = 0);
    // A handler whose object or operation is gone is reported in the log under `owner`'s name
    // and skipped, so one stale binding does not silence the rest.
    void Invoke(platform::SceneObject& owner) const;
};
