/*
 * Checks that following an empty object reference ends the process with a message telling which
 * reference was empty and why: never set, its target destroyed, or a published instance already
 * gone. Each test builds a quiet world, steps it after creating or destroying objects, confirms
 * that the reference tests false, and then dereferences it inside EXPECT_DEATH, so that the crash
 * happens in a child process.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/World.h"

using namespace platform;

namespace {

// A manager that exists once and publishes itself, as the game's managers do.
class Manager : public Behaviour<Manager> {
  public:
    static constexpr const char* kClassName = "Manager";
    static inline Published<Manager> instance;
    static void Describe(ClassBuilder<Manager>&) {}
    void Awake() override { instance = this; }
    void OnDestroy() override {
        // Only the object now published clears the slot, so the late destruction of an older one
        // cannot wipe out its successor.
        if (instance == this) instance = nullptr;
    }
    int calls = 0;
    void Call() { ++calls; }
};

World QuietWorld() {
    WorldConfig c;
    c.echoLog = false;
    return World(std::move(c));
}

}  // namespace

TEST(MissingReference, an_unset_scene_field_names_its_class_field_and_object) {
    World world = QuietWorld();
    world.CreateObject("Holder").AddComponent<Probe>();
    world.Step(1.0f / 60);
    Probe& probe = *world.FindComponent<Probe>();
    EXPECT_FALSE(probe.buddy);
    // The expected text joins the class name, the name given to the field in Describe and the name
    // of the owning object.
    EXPECT_DEATH(probe.buddy->SetActive(false), "Probe.buddy on \"Holder\" was never set");
}

TEST(MissingReference, a_destroyed_object_is_named_by_what_still_refers_to_it) {
    World world = QuietWorld();
    SceneObject& friendObject = world.CreateObject("Friend");
    world.CreateObject("Holder").AddComponent<Probe>().buddy = friendObject;
    world.Step(1.0f / 60);
    world.Destroy(friendObject);
    world.Step(1.0f / 60);
    Probe& probe = *world.FindComponent<Probe>();
    EXPECT_FALSE(probe.buddy);
    EXPECT_DEATH(probe.buddy->SetActive(false), "the scene object \"Friend\" was destroyed");
}

TEST(MissingReference, a_published_instance_that_is_gone_names_its_class) {
    World world = QuietWorld();
    SceneObject& holder = world.CreateObject("Manager");
    holder.AddComponent<Manager>();
    world.Step(1.0f / 60);
    Manager::instance->Call();
    EXPECT_EQ(Manager::instance->calls, 1);
    world.Destroy(holder);
    world.Step(1.0f / 60);
    EXPECT_FALSE(Manager::instance);
    EXPECT_DEATH(Manager::instance->Call(), "Manager was reached through its published instance");
}
