#pragma once

#include <gtest/gtest.h>

#include "content/GamePlayParts.h"
#include "content/Scenes.h"
#include "flow/GameManager.h"
#include "flow/Preferences.h"
#include "levels/RoomLevel.h"
#include "neighbour/NeighbourAi.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

// A small house: room A on the ground (x -5..5, z -4..4), a stair of eight 0.25 m steps up to
// room B (x 9..17, floor at 2 m), and a ledge (x -11..-7) across a 2 m gap from room A that
// only the neighbour's link crosses. The real neighbour, a standing player and the game frame
// that ends the level, stepped at 60 frames a second.
struct House : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60;

    platform::World world{Config()};
    platform::SceneObject* player = nullptr;
    platform::SceneObject* enemy = nullptr;
    NeighbourAi* ai = nullptr;

    static platform::WorldConfig Config() {
        platform::WorldConfig c;
        c.echoLog = false;
        c.seed = 3;
        c.network = platform::NetworkMode::Off;
        return c;
    }

    // Builds the house with the neighbour and the player where they are asked to stand, and
    // runs the first frame.
    void Load(int level, platform::Vec3 neighbourAt, platform::Vec3 playerAt) {
        world.prefs().SetInt("level", level);
        content::CreateRunServices(world);
        world.RegisterScene("House",
                            [=](platform::World& w) { BuildScene(w, neighbourAt, playerAt); });
        world.LoadSceneNow("House");
        player = world.Find("Player");
        enemy = world.Find("Enemy");
        ai = enemy->GetComponent<NeighbourAi>();
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // Steps until `done` holds, at most `seconds` of frame time; true if it came to hold.
    template <class Pred>
    bool StepUntil(Pred done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            world.Step(kFrame);
        }
        return done();
    }

    platform::NavAgent& Agent() { return *enemy->GetComponent<platform::NavAgent>(); }
    platform::Animator& Anim() { return *enemy->GetComponent<platform::Animator>(); }
    platform::SceneObject& Links() { return *world.Find("OffmeshLinks"); }
    static float PublishedFloat(const platform::Component& c, const char* field) {
        return std::get<float>(c.Info().Field(field)->get(c));
    }
    bool Caught() { return world.Find("AttackCamera")->activeInHierarchy(); }

    // True when a walk from `from` to `to` over the mesh would end where it was meant to.
    bool Reachable(platform::Vec3 from, platform::Vec3 to, float tolerance = 0.3f) {
        std::vector<platform::Vec3> corners;
        if (!platform::Navigation::CalculatePath(world, from, to, corners)) return false;
        platform::Vec3 end = corners.back();
        return glm::distance(glm::vec2(end.x, end.z), glm::vec2(to.x, to.z)) <= tolerance;
    }

    static void Box(platform::World& w, const char* name, platform::Vec3 centre,
                    platform::Vec3 size) {
        platform::SceneObject& o = w.CreateObject(name);
        o.SetPosition(centre);
        auto& box = o.AddComponent<platform::BoxCollider>();
        box.size = size;
        box.navigationStatic = true;
    }

    static void BuildScene(platform::World& w, platform::Vec3 neighbourAt,
                           platform::Vec3 playerAt) {
        Box(w, "RoomA", {0, -0.1f, 0}, {10, 0.2f, 8});
        for (int i = 0; i < 8; ++i) {
            float top = 0.25f * (i + 1);
            Box(w, "Step", {5.25f + 0.5f * i, top / 2, 0}, {0.5f, top, 2});
        }
        Box(w, "RoomB", {13, 1.9f, 0}, {8, 0.2f, 8});
        Box(w, "Ledge", {-9, -0.1f, 0}, {4, 0.2f, 4});

        platform::SceneObject& p = w.CreateObject("Player");
        p.SetTag("Player");
        p.SetPosition(playerAt);
        auto& body = p.AddComponent<platform::CharacterController>();
        body.height = 1.8f;
        body.radius = 0.4f;
        body.center = {0, 0.9f, 0};

        platform::SceneObject& n = content::BuildNeighbour(w);
        n.SetPosition(neighbourAt);
        w.Find("EnemyNewDestination")->SetPosition({15, 2, 3});  // a corner of room B
        // The jump across the gap, usable only while the holder is on.
        platform::SceneObject& jump = w.CreateObject("GapJump", w.Find("OffmeshLinks"));
        auto& link = jump.AddComponent<platform::NavLink>();
        link.start = {-4.5f, 0, 0};
        link.end = {-7.5f, 0, 0};

        platform::SceneObject& gm = w.CreateObject("GameManager");
        auto& manager = gm.AddComponent<GameManager>();
        manager.pnGameOver = w.CreateObject("pnGameOver", &gm);
        manager.pnGamePlay = w.CreateObject("pnGamePlay", &gm);
        manager.pnGameOver->SetActive(false);

        // The house plays as the stored level, for the facts that set that level apart.
        int level = w.prefs().GetInt("level", 1);
        w.CreateObject("RoomLevel")
            .AddComponent<RoomLevel>()
            .Plays(level, content::LevelTraitsOf(level));
    }
};
