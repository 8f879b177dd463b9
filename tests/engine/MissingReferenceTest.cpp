/*
 * Checks that following a missing reference throws MissingReferenceError with a message naming
 * what was missing, and what becomes of that error on its way out. Caught directly, it is compared
 * for an unset field, a destroyed object and a published instance that is gone. Out of the frame
 * loop it ends the process with a "fatal:" line. Out of a console call it fails that one command
 * and leaves the world able to go on. Manager and Needy supply the references that go missing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "Probe.h"
#include "app/Console.h"
#include "app/LastWords.h"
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
        // A newer manager may have published itself before this one is destroyed, and clearing
        // without this check would take that one away.
        if (instance == this) instance = nullptr;
    }
    int calls = 0;
    void Call() { ++calls; }
};

// A component whose operations need what its scene never gave it: a field left empty and a
// manager that is not there. One follows the field in a sequence's first step, one every frame.
class Needy : public Behaviour<Needy> {
  public:
    static constexpr const char* kClassName = "Needy";
    static void Describe(ClassBuilder<Needy>& c) {
        c.Field("target", &Needy::target);
        c.Field("armed", &Needy::armed);
        c.Op("HideTarget", &Needy::HideTarget);
        c.Op("HideTargetInASequence", &Needy::HideTargetInASequence);
        c.Op("CallTheManager", &Needy::CallTheManager);
        c.Op("CountOnAProbe", &Needy::CountOnAProbe);
        c.Op("Arm", &Needy::Arm);
    }
    ObjectRef target;
    bool armed = false;
    void HideTarget() { target->SetActive(false); }
    // The sequence's first step runs inside StartSequence, so its error comes out of this call and
    // reaches the console, not a later frame.
    void HideTargetInASequence() { StartSequence(HideThenWait()); }
    void CallTheManager() { Manager::instance->Call(); }
    void CountOnAProbe() { object().Require<Probe>().Bump(); }
    void Arm() { armed = true; }
    void Update() {
        if (armed) target->SetActive(false);
    }

  private:
    TimedSequence HideThenWait() {
        std::string kept = "a local the sequence must let go of";
        // With target empty this throws before the first wait, while kept is alive in the
        // coroutine's frame, so ending the sequence has to destroy it.
        target->SetActive(false);
        co_await Wait{1};
    }
};

// The world is returned as a temporary and so is built straight in the caller's variable, neither
// copied nor moved.
World QuietWorld() {
    WorldConfig c;
    c.echoLog = false;
    return World(std::move(c));
}

constexpr float kFrame = 1.0f / 60;

}  // namespace

TEST(MissingReference, each_kind_of_missing_reference_names_what_was_missing) {
    struct Case {
        const char* what;
        std::function<void(World&)> follow;
        const char* message;
    } cases[] = {
        {"an unset scene field",
         [](World& w) { w.FindComponent<Probe>()->buddy->SetActive(false); },
         "a required scene object reference is missing: Probe.buddy on \"Holder\" was never set"},
        {"a destroyed object",
         [](World& w) {
             SceneObject& gone = w.CreateObject("Friend");
             w.FindComponent<Probe>()->buddy = gone;
             w.Destroy(gone);
             // Destruction takes effect in the step. The field was set once, so the message names
             // the lost object and not the field.
             w.Step(kFrame);
             w.FindComponent<Probe>()->buddy->SetActive(false);
         },
         "the scene object \"Friend\" was destroyed"},
        {"a published instance that is gone",
         [](World& w) {
             SceneObject& holder = w.CreateObject("Manager");
             holder.AddComponent<Manager>();
             // By the end of this step Awake has published the manager, so the first call goes
             // through. The second comes after OnDestroy has cleared the instance.
             w.Step(kFrame);
             Manager::instance->Call();
             w.Destroy(holder);
             w.Step(kFrame);
             Manager::instance->Call();
         },
         "Manager was reached through its published instance while none is live in the scene"},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps one case's objects from being found by the next.
        World world = QuietWorld();
        world.CreateObject("Holder").AddComponent<Probe>();
        world.Step(kFrame);
        try {
            c.follow(world);
            ADD_FAILURE() << c.what << ": nothing was missing";
        } catch (const MissingReferenceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

TEST(MissingReference, play_that_follows_a_missing_reference_stops_the_game_saying_what_it_was) {
    World world = QuietWorld();
    // Armed, the component follows its empty target in the first Update. EXPECT_DEATH runs that
    // step in a child process, where an error leaving a noexcept lambda calls std::terminate, so
    // the process that ends is not the one running the tests.
    world.CreateObject("Holder").AddComponent<Needy>().armed = true;
    // Nothing above the frame loop catches it in play, as nothing outside this lambda does.
    EXPECT_DEATH(
        {
            app::SayLastWordsOnUncaughtErrors();
            [&]() noexcept { world.Step(kFrame); }();
        },
        "fatal: a required scene object reference is missing: Needy.target on \"Holder\" was "
        "never set");
}

TEST(MissingReference, a_console_call_that_lacks_what_it_needs_fails_as_a_command) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"call Needy.HideTarget",
         "failed: Needy.HideTarget: a required scene object reference is missing: Needy.target on "
         "\"Holder\" was never set"},
        {"call Needy.HideTargetInASequence", "Needy.target on \"Holder\" was never set"},
        {"call Needy.CallTheManager", "Manager was reached through its published instance"},
        {"call Needy.CountOnAProbe", "the scene object \"Holder\" has no Probe"},
    };
    for (const Case& c : cases) {
        World world = QuietWorld();
        // Not armed, so the script's first frame passes and the error comes from the call.
        world.CreateObject("Holder").AddComponent<Needy>();
        std::ostringstream out, err;
        app::Console console(world, kFrame, out, err);
        // The call is the script's second line, after "frames 1", which is why the error must
        // carry "test:2: ".
        std::istringstream script(std::string("frames 1\n") + c.line +
                                  "\nexpect exists.Holder == 1\n");
        EXPECT_EQ(console.Run(script, "test"), 1) << c.line;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.line << ": " << err.str();
        EXPECT_NE(err.str().find("test:2: "), std::string::npos) << err.str();
        // The world is still whole: its frames go on, and it goes away cleanly.
        EXPECT_FALSE(console.Execute("frames 2")) << err.str();
    }
}
