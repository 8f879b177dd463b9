#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/nav/NavigationSystem.h"

// A small house of box colliders. Ground floor x -10..10, z -5..5, top at y 0, split by a wall
// at x 0 with a doorway at z -0.8..0.8 into room A (west) and room B (east). A ramp climbs from
// the east edge (x 10) to an upper floor at y 3 (x 17..23). West of a 3 m gap lies an island
// (x -19..-13) that only the link under the holder "Links" reaches; the holder starts inactive.
namespace navtest {

using platform::Vec3;

inline platform::SceneObject& Box(platform::World& w, const char* name, Vec3 center, Vec3 size,
                                  platform::Quat rotation = platform::Identity()) {
    platform::SceneObject& o = w.CreateObject(name);
    o.SetPosition(center);
    o.SetRotation(rotation);
    auto& box = o.AddComponent<platform::BoxCollider>();
    box.size = size;
    box.navigationStatic = true;
    return o;
}

inline void BuildHouse(platform::World& w) {
    Box(w, "GroundFloor", {0, -0.1f, 0}, {20, 0.2f, 10});
    Box(w, "WallSouth", {0, 1.5f, -2.9f}, {0.2f, 3, 4.2f});
    Box(w, "WallNorth", {0, 1.5f, 2.9f}, {0.2f, 3, 4.2f});
    // Rises 3 m over 7 m towards +x; its top surface runs from (10, 0) to (17, 3).
    const float angle = std::atan2(3.0f, 7.0f);
    const Vec3 normal(-std::sin(angle), std::cos(angle), 0);
    Box(w, "Ramp", Vec3(13.5f, 1.5f, 0) - normal * 0.1f, {std::sqrt(58.0f), 0.2f, 2},
        glm::angleAxis(angle, Vec3(0, 0, 1)));
    Box(w, "UpperFloor", {20, 2.9f, 0}, {6, 0.2f, 10});
    Box(w, "Island", {-16, -0.1f, 0}, {6, 0.2f, 10});

    platform::SceneObject& holder = w.CreateObject("Links");
    holder.AddComponent<platform::NavLinkGroup>();
    platform::SceneObject& gap = w.CreateObject("GapLink", &holder);
    auto& link = gap.AddComponent<platform::NavLink>();
    link.start = {-9.8f, 0, 0};
    link.end = {-13.2f, 0, 0};
    holder.SetActive(false);
}

// The same house with a table in room A: different geometry, so a different mesh.
inline void BuildFurnishedHouse(platform::World& w) {
    BuildHouse(w);
    Box(w, "Table", {-5, 0.4f, 2}, {2, 0.8f, 1});
}

struct nav_house : ::testing::Test {
    platform::World world{Config()};

    static platform::WorldConfig Config() {
        platform::WorldConfig c;
        c.echoLog = false;
        return c;
    }
    void SetUp() override {
        world.RegisterScene("House", BuildHouse);
        world.RegisterScene("FurnishedHouse", BuildFurnishedHouse);
        world.RegisterScene("Empty", [](platform::World&) {});
        world.LoadSceneNow("House");
    }
    platform::NavigationSystem& Nav() { return world.System<platform::NavigationSystem>(); }
    platform::NavAgent& Walker(Vec3 at, const char* name = "Walker") {
        platform::SceneObject& o = world.CreateObject(name);
        o.SetPosition(at);
        return o.AddComponent<platform::NavAgent>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Steps until the agent is within `reach` of `target` or `limit` seconds have passed.
    bool WalkTo(platform::NavAgent& a, Vec3 target, float reach, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            world.Step(1.0f / 60);
            if (glm::distance(a.object().position(), target) <= reach) return true;
        }
        return false;
    }
    void LinksOpen(bool open) { world.Find("Links")->SetActive(open); }
};

inline std::string Show(const Vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
}

}  // namespace navtest
