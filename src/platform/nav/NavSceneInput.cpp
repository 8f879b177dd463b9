#include "platform/nav/NavSceneInput.h"

#include <algorithm>

#include "platform/nav/NavLink.h"
#include "platform/nav/NavLinkGroup.h"

namespace platform::nav {

namespace {

void GatherColliders(World&, NavGeometry&) {}

void GatherLinks(World& world, const NavBuildSettings& settings, NavSceneInput& input) {
    // Link ends snap to the mesh within this reach; the mesh stops an agent radius short of a
    // ledge, so a link drawn from the physical edge still connects.
    const float minReach = settings.agentRadius + settings.cellSize * 2;
    for (NavLinkGroup* group : world.FindComponents<NavLinkGroup>(true)) {
        const int index = static_cast<int>(input.holders.size());
        input.holders.push_back(&group->object());
        for (NavLink* link : group->object().GetComponentsInChildren<NavLink>(true)) {
            if (!link->enabled()) continue;
            NavLinkInput l;
            l.start = link->object().TransformPoint(link->start);
            l.end = link->object().TransformPoint(link->end);
            l.radius = std::max(link->width * 0.5f, minReach);
            l.bidirectional = link->bidirectional;
            l.group = index;
            input.links.push_back(l);
        }
    }
}

}  // namespace

NavSceneInput GatherSceneInput(World& world, const NavBuildSettings& settings) {
    NavSceneInput input;
    GatherColliders(world, input.geometry);
    GatherLinks(world, settings, input);
    return input;
}

}  // namespace platform::nav
