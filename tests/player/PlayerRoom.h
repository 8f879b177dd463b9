#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/Scenes.h"
#include "flow/Preferences.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "player/PlayerInteractions.h"
#include "player/SC_FPSController.h"

// The test room, with preferences in memory, stepped at 60 frames a second.
struct PlayerRoom : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60;

    platform::World world{Config()};

    static platform::WorldConfig Config() {
        platform::WorldConfig c;
        c.echoLog = false;
        return c;
    }

    // `level` is the level the preferences name; the room itself has no level scenario.
    void Open(int level = 1) {
        content::CreateRunServices(world);
        content::RegisterScenes(world);
        Preferences::Instance->SetLevel(level);
        world.LoadSceneNow("TestRoom");
        Frames(2);
    }
    void SetUp() override { Open(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }

    platform::SceneObject& Obj(const std::string& name) {
        platform::SceneObject* o = world.Find(name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return *o;
    }
    bool Exists(const std::string& name) { return world.Find(name) != nullptr; }
    bool Active(const std::string& name) {
        platform::SceneObject* o = world.Find(name);
        return o && o->activeInHierarchy();
    }
    platform::SceneObject& Player() { return Obj("Player"); }
    PlayerInteractions& Hands() { return *PlayerInteractions::instance; }
    SC_FPSController& Controller() { return *SC_FPSController::instance; }
    platform::Animator& HandsAnimator() { return *Hands().PlayerHandsAnimator; }
    bool Param(const char* name) { return HandsAnimator().GetBool(name); }

    template <class C>
    platform::FieldValue Field(C& component, const char* field) {
        return C::StaticInfo().Field(field)->get(component);
    }
    template <class C, class V>
    void SetField(C& component, const char* field, V value) {
        ASSERT_TRUE(C::StaticInfo().Field(field)->set(component, value)) << field;
    }
    int HandsInt(const char* field) { return std::get<int>(Field(Hands(), field)); }
    bool HandsBool(const char* field) { return std::get<bool>(Field(Hands(), field)); }

    // Stands `distance` metres from `target` on the side given by `from` and looks at `aim`
    // metres above its origin, through the controller's own pitch.
    void StandBefore(platform::SceneObject& target, platform::Vec3 from, float distance = 1.2f,
                     float aim = 0.15f) {
        using namespace platform;
        Vec3 at = target.position();
        Vec3 dir = glm::normalize(Vec3(from.x, 0, from.z));
        Vec3 feet(at.x + dir.x * distance, 0, at.z + dir.z * distance);
        Player().SetPosition(feet);
        Vec3 look = at + Vec3(0, aim, 0) - (feet + Vec3(0, 1.6f, 0));
        float yaw = glm::degrees(std::atan2(look.x, look.z));
        float pitch = glm::degrees(std::atan2(-look.y, glm::length(Vec2(look.x, look.z))));
        Player().SetRotation(Euler(0, yaw, 0));
        SetField(Controller(), "rotationX", pitch);
        Physics::SyncTransforms(world);
        Frames(1);
    }
    // Items stand in two rows either side of the centre line, fixtures in a row to the north;
    // each is approached from the centre's side.
    void StandBefore(const std::string& name, float distance = 1.2f) {
        platform::SceneObject& target = Obj(name);
        float side = target.position().z > 0 ? -1.0f : 1.0f;
        StandBefore(target, platform::Vec3(0, 0, side), distance, AimHeight(target));
    }
    // The middle of the target's collider: items rest on their origin, fixtures are centred.
    static float AimHeight(platform::SceneObject& target) {
        auto* box = target.GetComponent<platform::BoxCollider>();
        return box ? box->center.y * target.lossyScale().y : 0.0f;
    }

    void Tap(platform::Key key) {
        world.input().TapKey(key);
        Frames(1);
    }
    // Presses F at `name` and lets the pick-up frame run.
    void Take(const std::string& name) {
        StandBefore(name);
        Tap(platform::Key::F);
    }
};
