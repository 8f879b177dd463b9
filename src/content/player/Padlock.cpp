/*
 * Builds a padlock out of primitive shapes, and a held version of it with two hands. The held one
 * reuses the plain model at scale 1 under the camera, then adds a pose, the hands and two
 * animators. It is handed back switched off, so the caller must activate the lock to show it.
 */
#include "content/player/Padlock.h"

#include "content/house/HouseParts.h"

namespace content {

using namespace platform;

namespace {

constexpr Color kBrass{0.85f, 0.65f, 0.2f, 1};
constexpr Color kSkin{0.96f, 0.78f, 0.62f, 1};

}  // namespace

SceneObject& Padlock(World& world, SceneObject& parent, const std::string& name, float scale) {
    SceneObject& lock = world.CreateObject(name, &parent);
    // Offset and size both take `scale`, so the parts still meet: at 2 the legs stand 0.056 from
    // the middle, 0.024 thick.
    auto part = [&](const char* partName, Primitive shape, Vec3 at, Vec3 size, Color color,
                    Quat turn = Identity()) {
        house::ModelPart(world, lock, partName, shape, at * scale, size * scale, color, turn);
    };
    Color steel = house::palette::kMetal;
    part("MainMesh1", Primitive::Cube, Vec3(0, 0, 0), Vec3(0.08f, 0.07f, 0.03f), kBrass);
    part("MainMesh2", Primitive::Cube, Vec3(-0.028f, 0.06f, 0), Vec3(0.012f, 0.06f, 0.012f), steel);
    part("MainMesh3", Primitive::Cube, Vec3(0.028f, 0.06f, 0), Vec3(0.012f, 0.06f, 0.012f), steel);
    // Ends flush with the legs' outer faces: 2 * 0.028 + 0.012 = 0.068.
    part("MainMesh4", Primitive::Cube, Vec3(0, 0.087f, 0), Vec3(0.068f, 0.012f, 0.012f), steel);
    // Turned so its round end faces along Z, centred just beyond the body's face at -0.015.
    part("MainMesh5", Primitive::Cylinder, Vec3(0, -0.01f, -0.016f), Vec3(0.012f, 0.004f, 0.012f),
         house::palette::kBlack, Euler(90, 0, 0));
    return lock;
}

HeldLock BuildHeldLock(World& world, SceneObject& camera, const std::string& name) {
    SceneObject& lock = Padlock(world, camera, name, 1);
    lock.SetLocalPosition(Vec3(0.02f, -0.14f, 0.4f));
    lock.SetLocalRotation(Euler(-20, 0, 0));
    auto& lockAnimator = lock.AddComponent<Animator>();
    // As a child of the lock, this follows its pose and is hidden with it.
    SceneObject& hands = world.CreateObject("HandAtLock", &lock);
    house::ModelPart(world, hands, "MainMesh6", Primitive::Cube, Vec3(-0.065f, -0.02f, 0.01f),
                     Vec3(0.05f, 0.08f, 0.05f), kSkin, Euler(0, 0, -20));
    house::ModelPart(world, hands, "MainMesh7", Primitive::Cube, Vec3(0.065f, -0.02f, 0.01f),
                     Vec3(0.05f, 0.08f, 0.05f), kSkin, Euler(0, 0, 20));
    auto& twist = hands.AddComponent<Animator>();
    twist.clips.push_back({"UnlockLocker", 1.2f, "UnlockLocker", "", {}});
    lock.SetActive(false);
    return {&lock, &lockAnimator, &twist};
}

}  // namespace content
