/*
 * Drives a World frame by frame and checks when components are created, enabled, started, stepped
 * and destroyed, and how sequences, delayed calls, scene loads, copies, lookups and poses behave
 * around that. Probes write their callbacks to the fixture's journal, and the tests compare that
 * list with the expected order. Steps are a fixed 1/60 of a second, so waits given in seconds can
 * be checked to the exact frame. Runner and StepCounter, further down, cover sequences that change
 * the scheduler from inside a step and the frames on which physics steps fall.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Probe.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;

WorldConfig Quiet() {
    WorldConfig c;
    c.echoLog = false;
    return c;
}

struct Fixture : ::testing::Test {
    std::vector<std::string> journal;  // outlives the world, which writes to it as it goes
    // Members are destroyed in reverse order of declaration, so this must stay below the journal.
    World world{Quiet()};

    // The label and the journal are filled in after AddComponent returns. The tests expect
    // "a.Awake" in the journal, so Awake has to come later than this call.
    Probe& AddProbe(SceneObject& o, const std::string& label) {
        auto& p = o.AddComponent<Probe>();
        p.label = label;
        p.journal = &journal;
        return p;
    }
};

}  // namespace

TEST_F(Fixture, steps_run_in_order_creation_then_start_then_frames) {
    world.RegisterScene("S", [&](World& w) { AddProbe(w.CreateObject("A"), "a"); });
    world.LoadSceneNow("S");
    world.Step(kFrame);
    world.Step(kFrame);
    // Start runs once, ahead of the first Update, so the second step adds just Update and
    // LateUpdate.
    std::vector<std::string> expected = {"a.Awake",      "a.OnEnable", "a.Start",     "a.Update",
                                         "a.LateUpdate", "a.Update",   "a.LateUpdate"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Fixture, an_object_that_starts_inactive_is_created_when_first_switched_on) {
    world.RegisterScene("S", [&](World& w) {
        SceneObject& a = w.CreateObject("A");
        AddProbe(a, "a");
        // The object is switched off after its probe was added, yet no Awake may have run by then:
        // creation waits until the scene's builder is done.
        a.SetActive(false);
    });
    world.LoadSceneNow("S");
    world.Step(kFrame);
    EXPECT_TRUE(journal.empty());
    world.Find("A")->SetActive(true);
    // Switching on runs Awake and OnEnable at once, within the call. Start waits for the next
    // step.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.Step(kFrame);
    EXPECT_EQ(journal.back(), "a.LateUpdate");
    EXPECT_EQ(journal[2], "a.Start");
}

TEST_F(Fixture, a_disabled_component_is_created_but_neither_started_nor_stepped) {
    world.RegisterScene("S",
                        [&](World& w) { AddProbe(w.CreateObject("A"), "a").SetEnabled(false); });
    world.LoadSceneNow("S");
    world.Step(kFrame);
    // Unlike an inactive object, a disabled component does get its Awake. Enabling it later adds
    // OnEnable and Start without a second Awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake"}));
    world.Find("A")->GetComponent<Probe>()->SetEnabled(true);
    world.Step(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                 "a.LateUpdate"}));
}

TEST_F(Fixture, switching_a_parent_off_disables_the_children_and_back_on_enables_them) {
    world.RegisterScene("S", [&](World& w) {
        SceneObject& parent = w.CreateObject("Parent");
        AddProbe(w.CreateObject("Child", &parent), "c");
    });
    world.LoadSceneNow("S");
    // Drops what the load itself wrote, so that the journal holds just the effect of switching the
    // parent.
    journal.clear();
    world.Find("Parent")->SetActive(false);
    // The child's own flag was not touched; it is inactive through its parent.
    EXPECT_FALSE(world.Find("Parent/Child")->activeInHierarchy());
    world.Find("Parent")->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(Fixture, a_sequence_waits_scaled_seconds_and_stands_still_at_time_scale_zero) {
    world.RegisterScene("S", [&](World& w) { AddProbe(w.CreateObject("A"), "a"); });
    world.LoadSceneNow("S");
    Probe& p = *world.Find("A")->GetComponent<Probe>();
    p.StartSequence(p.WaitThenBump(2));
    EXPECT_EQ(journal.back(), "a.seq-begin");  // runs at once up to its first wait
    // These 60 steps use up one of the two seconds. The 600 at time scale zero add nothing, 59
    // more make 119, and the step after those is the 120th. The rounding of 120 float steps must
    // not push the end of the wait a frame later.
    for (int i = 0; i < 60; ++i) world.Step(kFrame);
    world.SetTimeScale(0);
    for (int i = 0; i < 600; ++i) world.Step(kFrame);
    EXPECT_EQ(p.count, 0);
    world.SetTimeScale(1);
    for (int i = 0; i < 59; ++i) world.Step(kFrame);
    EXPECT_EQ(p.count, 0);
    world.Step(kFrame);  // exactly 120 frames of running time
    EXPECT_EQ(p.count, 1);
}

TEST_F(Fixture, a_sequence_goes_on_when_its_component_is_switched_off_and_ends_with_its_object) {
    world.RegisterScene("S", [&](World& w) { AddProbe(w.CreateObject("A"), "a"); });
    world.LoadSceneNow("S");
    Probe& p = *world.Find("A")->GetComponent<Probe>();
    p.StartSequence(p.EveryFrame(1000));
    p.SetEnabled(false);
    for (int i = 0; i < 5; ++i) world.Step(kFrame);
    // One count comes from StartSequence, which runs up to the first wait, and five come from the
    // steps: 1 + 5 = 6, although the component is off.
    EXPECT_EQ(p.count, 6);
    // The probe goes with its object, so p must not be used after the next step.
    world.Destroy(*world.Find("A"));
    world.Step(kFrame);
    EXPECT_EQ(world.Find("A"), nullptr);
    world.Step(kFrame);  // nothing left to resume
}

TEST_F(Fixture, delayed_calls_run_once_or_repeatedly_by_operation_name) {
    world.RegisterScene("S", [&](World& w) { AddProbe(w.CreateObject("A"), "a"); });
    world.LoadSceneNow("S");
    Probe& p = *world.Find("A")->GetComponent<Probe>();
    p.Invoke("Bump", 1);
    // One second is 60 steps: after 59 the call is still to come, and the next step makes it.
    for (int i = 0; i < 59; ++i) world.Step(kFrame);
    EXPECT_EQ(p.count, 0);
    world.Step(kFrame);
    EXPECT_EQ(p.count, 1);
    p.InvokeRepeating("Bump", 0.5f, 0.5f);
    // In two seconds the calls fall at 0.5, 1, 1.5 and 2, so four join the one already counted and
    // make 5.
    for (int i = 0; i < 120; ++i) world.Step(kFrame);
    EXPECT_EQ(p.count, 5);
    EXPECT_TRUE(p.IsInvoking("Bump"));
    p.CancelInvoke("Bump");
    for (int i = 0; i < 120; ++i) world.Step(kFrame);
    EXPECT_EQ(p.count, 5);
}

TEST_F(Fixture, an_unknown_operation_is_reported_and_nothing_is_scheduled) {
    world.RegisterScene("S", [&](World& w) { AddProbe(w.CreateObject("A"), "a"); });
    world.LoadSceneNow("S");
    Probe& p = *world.Find("A")->GetComponent<Probe>();
    p.Invoke("NoSuchThing", 0.1f);
    // The name is looked up in the Invoke call itself, so the refusal and its log line are there
    // without a step.
    EXPECT_FALSE(p.IsInvoking("NoSuchThing"));
    EXPECT_EQ(world.log().Lines().back(), "no operation \"NoSuchThing\" on Probe of A to invoke");
}

TEST_F(Fixture, loading_a_scene_replaces_it_at_the_end_of_the_frame_and_survivors_stay) {
    world.RegisterScene("One", [&](World& w) { AddProbe(w.CreateObject("OneThing"), "one"); });
    world.RegisterScene("Two", [&](World& w) { AddProbe(w.CreateObject("TwoThing"), "two"); });
    SceneObject& keeper = world.CreateObject("Keeper");
    world.MarkSurvivor(keeper);
    AddProbe(keeper, "keep");
    world.LoadSceneNow("One");
    world.Step(kFrame);
    // An ObjectRef turns empty when its object is destroyed, so it can still be asked after the
    // change of scene, where a plain pointer would dangle.
    ObjectRef one = world.Find("OneThing");
    world.LoadScene("Two");
    EXPECT_TRUE(one);  // the step that asked goes on to its end
    journal.clear();
    world.Step(kFrame);
    EXPECT_FALSE(one);
    EXPECT_EQ(world.sceneName(), "Two");
    EXPECT_NE(world.Find("TwoThing"), nullptr);
    EXPECT_NE(world.Find("Keeper"), nullptr);
    // The old scene's probe still gets its whole frame before it is disabled and destroyed. The
    // new one is created in the same step but neither started nor updated yet. The survivor comes
    // first, having been created first, and sees no callback from the change.
    EXPECT_EQ(journal, (std::vector<std::string>{"keep.Update", "one.Update", "keep.LateUpdate",
                                                 "one.LateUpdate", "one.OnDisable", "one.OnDestroy",
                                                 "two.Awake", "two.OnEnable"}));
}

TEST_F(Fixture, a_copy_has_every_component_and_its_references_follow_into_the_copy) {
    SceneObject& outside = world.CreateObject("Outside");
    SceneObject& original = world.CreateObject("Template");
    SceneObject& part = world.CreateObject("Part", &original);
    part.SetLocalPosition(Vec3(0, 1, 0));
    Probe& a = AddProbe(original, "t");
    a.count = 7;
    // The part lies inside the copied tree, so the copy's buddy must be the copy's own part. The
    // object outside is not copied, and the reference to it stays as it is.
    a.buddy = part;
    Probe& b = AddProbe(part, "part");
    b.buddy = outside;
    original.SetActive(false);

    SceneObject& copy = world.Instantiate(original, Vec3(5, 0, 0), Identity());
    Probe* ca = copy.GetComponent<Probe>();
    ASSERT_NE(ca, nullptr);
    EXPECT_EQ(ca->count, 7);
    EXPECT_EQ(ca->buddy.get(), copy.FindChild("Part"));
    EXPECT_EQ(copy.FindChild("Part")->GetComponent<Probe>()->buddy.get(), &outside);
    // The part sits at x 0 under its parent, so a copy placed at x 5 has its part at 5 too.
    EXPECT_FLOAT_EQ(copy.FindChild("Part")->position().x, 5);
    // The active flag is copied as well: a copy of a template that is switched off starts switched
    // off.
    EXPECT_FALSE(copy.activeSelf());
}

TEST_F(Fixture, destroy_after_a_delay_counts_scaled_time_and_empties_references) {
    SceneObject& a = world.CreateObject("A");
    ObjectRef ref = a;
    world.Destroy(a, 0.5f);
    // Half a second is 30 steps, so the object is still there after 29.
    for (int i = 0; i < 29; ++i) world.Step(kFrame);
    EXPECT_TRUE(ref);
    world.Step(kFrame);
    EXPECT_FALSE(ref);
}

TEST_F(Fixture, find_takes_names_and_paths_and_prefers_the_active_object) {
    SceneObject& root = world.CreateObject("Level3");
    SceneObject& off = world.CreateObject("WaterBottle2", &root);
    off.SetActive(false);
    SceneObject& other = world.CreateObject("WaterBottle2");
    // The inactive bottle was created first, yet the bare name gives the active one. The full path
    // still reaches the inactive one.
    EXPECT_EQ(world.Find("WaterBottle2"), &other);
    EXPECT_EQ(world.Find("Level3/WaterBottle2"), &off);
    EXPECT_EQ(world.Find("Level3/Nothing"), nullptr);
    other.SetActive(false);
    // With both switched off, Find falls back to an inactive object, while FindActive gives null.
    EXPECT_NE(world.Find("WaterBottle2"), nullptr);
    EXPECT_EQ(world.FindActive("WaterBottle2"), nullptr);
}

TEST_F(Fixture, world_pose_follows_the_parent) {
    SceneObject& parent = world.CreateObject("P");
    parent.SetPosition(Vec3(1, 2, 3));
    parent.SetRotation(Euler(0, 90, 0));
    SceneObject& child = world.CreateObject("C", &parent);
    // A quarter turn about y carries local z onto world x, so the child stands at (1 + 1, 2, 3).
    child.SetLocalPosition(Vec3(0, 0, 1));
    Vec3 p = child.position();
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.z, 3, 1e-5);
    // Letting go of the parent keeps the world pose: the child stays where it was and still faces
    // along world x.
    child.SetParent(nullptr);
    EXPECT_NEAR(child.position().x, 2, 1e-5);
    EXPECT_NEAR(child.forward().x, 1, 1e-5);
}

TEST_F(Fixture, a_new_parent_keeps_the_world_size_of_what_it_takes_up) {
    SceneObject& bubble = world.CreateObject("Bubble");
    bubble.SetLocalScale(Vec3(0.1f, 0.1f, 0.2f));
    SceneObject& figure = world.CreateObject("Figure");
    figure.SetParent(&bubble);
    EXPECT_NEAR(figure.lossyScale().x, 1, 1e-5);
    EXPECT_NEAR(figure.lossyScale().z, 1, 1e-5);
    // To keep a world size of 1 under a parent scaled by 0.1, the local x scale becomes 1 / 0.1 =
    // 10.
    EXPECT_NEAR(figure.localScale().x, 10, 1e-4);
    figure.SetParent(nullptr);
    EXPECT_NEAR(figure.localScale().x, 1, 1e-5);
    EXPECT_NEAR(figure.localScale().z, 1, 1e-5);
    // Without the world pose the local scale is kept as it is.
    figure.SetParent(&bubble, false);
    EXPECT_NEAR(figure.lossyScale().x, 0.1f, 1e-5);
}

namespace {

// Sequences that act on the scheduler from inside a step: stop themselves, start others, end.
class Runner : public Behaviour<Runner> {
  public:
    static constexpr const char* kClassName = "Runner";
    static void Describe(ClassBuilder<Runner>&) {}
    std::vector<std::string>* journal = nullptr;

    void Note(const std::string& what) { journal->push_back(what); }
    // Notes label0, label1 and so on, one a frame, and the end a frame after the last. The label
    // is taken by value because the coroutine outlives the caller's temporary string; a reference
    // would dangle after the first wait.
    TimedSequence Frames(std::string label, int frames) {
        for (int i = 0; i < frames; ++i) {
            Note(label + std::to_string(i));
            co_await NextFrame{};
        }
        Note(label + ".end");
    }
    TimedSequence StopsItself() {
        Note("b0");
        co_await NextFrame{};
        Note("stop");
        // The sequence stops itself while it is running. It goes on to its next wait and is not
        // resumed from there, so "after stop" must not reach the journal.
        StopAllSequences();
        co_await NextFrame{};
        Note("after stop");
    }
    // Starts one sequence on an object it then destroys, and one that lives on.
    TimedSequence Starts(Runner& doomed) {
        // Waiting first puts all that follows inside a step, where the scheduler is in the middle
        // of resuming sequences.
        co_await NextFrame{};
        Note("start");
        doomed.StartSequence(doomed.Frames("doomed", 3));
        world().Destroy(doomed.object());
        StartSequence(Frames("late", 2));
        co_await NextFrame{};
        Note("starter again");
    }
};

}  // namespace

TEST_F(Fixture, sequences_run_in_start_order_and_keep_to_their_frames_when_they_stop_end_or_start) {
    auto& a = world.CreateObject("A").AddComponent<Runner>();
    auto& b = world.CreateObject("B").AddComponent<Runner>();
    auto& c = world.CreateObject("C").AddComponent<Runner>();
    // Note follows the journal pointer without a check, so it must be set before a sequence
    // starts.
    for (Runner* r : {&a, &b, &c}) r->journal = &journal;
    world.Step(kFrame);
    a.StartSequence(a.Frames("a", 1));
    b.StartSequence(b.StopsItself());
    a.StartSequence(a.Starts(c));
    // Before the first step the journal holds a0 and b0. Step one adds a.end, stop, start, doomed0
    // and late0; step two adds "starter again" and late1; step three adds late.end. The last two
    // steps must add nothing.
    for (int i = 0; i < 5; ++i) world.Step(kFrame);
    // A sequence runs up to its first wait in the step that starts it and resumes from the next
    // frame on, after the older ones; one whose object goes in that frame never resumes.
    const std::vector<std::string> expected = {"a0",    "b0",      "a.end", "stop",
                                               "start", "doomed0", "late0", "starter again",
                                               "late1", "late.end"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(world.Find("C"), nullptr);
}

namespace {

// Writes down the frames, counted from its scene's first, that a fixed step falls in.
class StepCounter : public Behaviour<StepCounter> {
  public:
    static constexpr const char* kClassName = "StepCounter";
    static void Describe(ClassBuilder<StepCounter>&) {}
    long first = -1;
    std::vector<long> frames;
    // Counting from Awake makes the lists of two loads comparable, whatever the frame count stands
    // at when each begins.
    void Awake() override { first = time().frameCount; }
    void FixedUpdate() { frames.push_back(time().frameCount - first); }
};

}  // namespace

// A scene a script loads begins as a run's first scene does: not at the stopped time the scene
// before it ended in, and with its physics steps falling on the same frames as in a fresh run.
TEST_F(Fixture, a_scene_loaded_now_starts_as_a_fresh_run_starts_whatever_came_before_it) {
    world.RegisterScene("S", [](World& w) { w.CreateObject("Steps").AddComponent<StepCounter>(); });
    auto stepFrames = [&] {
        world.LoadSceneNow("S");
        for (int i = 0; i < 12; ++i) world.Step(kFrame);
        // The list is returned by value, so it outlives the component, which goes with its scene
        // at the next load.
        return world.FindComponent<StepCounter>()->frames;
    };
    const std::vector<long> fresh = stepFrames();
    world.Step(kFrame);  // a frame more, so the next scene would begin between two steps
    // The load has to set the scale back to 1 itself, as nothing in the test does.
    world.SetTimeScale(0);
    EXPECT_EQ(stepFrames(), fresh);
    EXPECT_EQ(world.time().timeScale, 1);
}
