#include "platform/nav/NavSceneInput.h"

#include <algorithm>

#include "platform/nav/NavLink.h"
#include "platform/nav/NavLinkGroup.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"

namespace platform::nav {

namespace {

// Round shapes go in as their bounding boxes: furniture that size is walked around, not on.
void AddCollider(const Collider& c, const Mat4& toWorld, NavGeometry& g) {
    if (auto box = dynamic_cast<const BoxCollider*>(&c)) {
        g.AddBox(toWorld, c.center, box->size);
    } else if (auto sphere = dynamic_cast<const SphereCollider*>(&c)) {
        g.AddBox(toWorld, c.center, Vec3(sphere->radius * 2));
    } else if (auto capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        const float d = capsule->radius * 2;
        g.AddBox(toWorld, c.center, Vec3(d, std::max(capsule->height, d), d));
    } else if (auto mesh = dynamic_cast<const MeshCollider*>(&c)) {
        if (mesh->mesh) g.AddTriangles(toWorld, mesh->mesh->positions, mesh->mesh->indices);
    }
}

void GatherColliders(World& world, NavGeometry& g) {
    for (const auto& o : world.objects()) {
        if (!o->activeInHierarchy() || o->destroyPending()) continue;
        bool any = false;
        Mat4 toWorld;
        for (const auto& comp : o->components()) {
            auto c = dynamic_cast<const Collider*>(comp.get());
            if (!c || !c->enabled() || !c->navigationStatic || c->isTrigger) continue;
            if (!any) toWorld = o->localToWorld();
            any = true;
            AddCollider(*c, toWorld, g);
        }
    }
}

// The nearest link group at or above the link, so a group nested in another keeps its own links.
const SceneObject* HolderOf(const NavLink& link) {
    for (const SceneObject* o = &link.object(); o; o = o->parent()) {
        if (o->GetComponent<NavLinkGroup>()) return o;
    }
    return nullptr;
}

void GatherLinks(World& world, const NavBuildSettings& settings, NavSceneInput& input) {
    // Link ends snap to the mesh within this reach; the mesh stops an agent radius short of a
    // ledge, so a link drawn from the physical edge still connects.
    const float minReach = settings.agentRadius + settings.cellSize * 2;
    for (NavLinkGroup* group : world.FindComponents<NavLinkGroup>(true)) {
        const int index = static_cast<int>(input.holders.size());
        input.holders.push_back(&group->object());
        for (NavLink* link : group->object().GetComponentsInChildren<NavLink>(true)) {
            if (!link->enabled() || HolderOf(*link) != &group->object()) continue;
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
