#pragma once

// The test room as the gun benchmarks use it: the player holding the water gun four metres
// from the neighbour, and ten released bubbles that can be set drifting across the open middle
// of the room.
#include <functional>
#include <vector>

#include "content/Scenes.h"
#include "neighbour/DetectEnemy.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "player/IncreaseBubbleSize.h"
#include "player/SC_FPSController.h"

namespace gunbench {

constexpr float kFrame = 1.0f / 60;
constexpr int kBubbles = 10;

struct GunRoom {
    platform::World world{Config()};
    std::vector<platform::SceneObject*> bubbles;

    static platform::WorldConfig Config() {
        platform::WorldConfig c;
        c.echoLog = false;
        return c;
    }
    GunRoom() {
        content::CreateRunServices(world);
        content::RegisterScenes(world);
    }
    // Loads the room and puts the water gun in the hand; `frame` advances one frame.
    void Load(const std::function<void()>& frame) {
        using namespace platform;
        world.LoadSceneNow("TestRoom");
        for (int i = 0; i < 10; ++i) frame();
        SceneObject& player = *world.Find("Player");
        SceneObject& gun = *world.Find("WaterGUn");
        player.SetPosition(Vec3(gun.position().x, 0, gun.position().z + 1.2f));
        player.SetRotation(Euler(0, 180, 0));
        Pitch(20);
        frame();
        world.input().TapKey(Key::F);
        for (int i = 0; i < 80; ++i) frame();
        player.SetPosition(Vec3(0, 0, -6));  // facing the neighbour, who stands at z = -10
        Pitch(0);
        for (int i = 0; i < 10; ++i) frame();
    }
    void Pitch(float degrees) {
        SC_FPSController::StaticInfo()
            .Field("rotationX")
            ->set(*SC_FPSController::instance, degrees);
        platform::Physics::SyncTransforms(world);
    }
    void Spray(bool held) { world.input().SetKey(platform::Key::Fire1, held); }

    // Full bubbles, released as the gun releases them.
    void ReleaseBubbles() {
        using namespace platform;
        const SceneObject& bubbleTemplate = *world.Find("HandBubbleGun/BulletPrefab");
        for (int i = 0; i < kBubbles; ++i) {
            SceneObject& b = world.Instantiate(bubbleTemplate);
            b.SetActive(true);
            auto& growth = *b.GetComponent<IncreaseBubbleSize>();
            growth.sizeX = growth.sizeY = growth.sizeZ = 0.12f;
            growth.Bubble();
            b.GetComponent<SphereCollider>()->isTrigger = true;
            b.GetComponent<SphereCollider>()->SetEnabled(true);
            b.GetComponent<DetectEnemy>()->SetEnabled(true);
            auto& body = *b.GetComponent<Rigidbody>();
            body.isKinematic = false;
            body.drag = 0;
            bubbles.push_back(&b);
        }
        PlaceBubbles();
    }
    // In a row across the room between the player and the neighbour, in full view, rising
    // slowly and meeting neither.
    void PlaceBubbles() {
        using namespace platform;
        for (int i = 0; i < kBubbles; ++i) {
            SceneObject& b = *bubbles[static_cast<size_t>(i)];
            // The shell swells forwards from its origin: the centre lies 1.1 m ahead of it.
            b.SetPosition(Vec3(-10.8f + 2.4f * static_cast<float>(i), 1.5f, -8 - 1.1f));
            b.SetActive(true);
            b.GetComponent<Rigidbody>()->SetVelocity(Vec3(0, 0.2f, 0));
        }
        Physics::SyncTransforms(world);
    }
    int BubblesInFlight() const {
        int n = 0;
        for (platform::SceneObject* b : bubbles) n += b->activeInHierarchy() ? 1 : 0;
        return n;
    }
};

}  // namespace gunbench
