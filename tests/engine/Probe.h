/*
 * Test component that records its lifecycle calls as text in a journal owned by the test, and
 * offers a counter, an object reference and two timed sequences to drive. The hooks all go through
 * Note, which writes the label, a dot and the name of the step, such as "p.Awake".
 */
#pragma once

#include <string>
#include <vector>

#include "platform/World.h"

// A component that writes down every lifecycle step it receives, in order.
class Probe : public platform::Behaviour<Probe> {
  public:
    static constexpr const char* kClassName = "Probe";
    static void Describe(platform::ClassBuilder<Probe>& c) {
        c.Field("count", &Probe::count);
        c.Field("label", &Probe::label);
        c.Field("buddy", &Probe::buddy);
        c.Op("Bump", &Probe::Bump);
        c.Op("Add", &Probe::Add);
    }

    std::string label = "p";
    // Not owned. While it is null, Note drops the entry, so a probe also works without a journal.
    std::vector<std::string>* journal = nullptr;
    int count = 0;
    platform::ObjectRef buddy;

    void Note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() { Note("Update"); }
    void LateUpdate() { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Bump() { ++count; }
    void Add(int n) { count += n; }

    platform::TimedSequence WaitThenBump(float seconds) {
        Note("seq-begin");
        co_await platform::Wait{seconds};
        Note("seq-end");
        Bump();
    }
    // Bumps before it waits, so with 3 frames the count has risen by 3 before the third wait; zero
    // or less bumps nothing.
    platform::TimedSequence EveryFrame(int frames) {
        for (int i = 0; i < frames; ++i) {
            Bump();
            co_await platform::NextFrame{};
        }
    }
};
