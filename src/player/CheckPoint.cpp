#include "player/CheckPoint.h"

#include "levels/Level16.h"
#include "levels/Level17.h"
#include "levels/Level18_CutScene1.h"
#include "levels/Level21.h"
#include "levels/Level22.h"
#include "levels/Level8.h"
#include "player/GameHooks.h"

using namespace platform;

namespace {
// Long enough to hear the marker and see it go; a player who steps out and back in before
// then counts again.
constexpr float kOffDelay = 0.8f;  // seconds
constexpr int kSilentLevel = 25;   // the last level's markers make no sound

// The counter of `Scenario`, or null when the level's scenario is not in the scene.
template <class Scenario>
int* CounterOf() {
    return Scenario::instance ? &Scenario::instance->num : nullptr;
}
}  // namespace

void CheckPoint::Describe(ClassBuilder<CheckPoint>& c) {
    c.Field("NextCheckPoint", &CheckPoint::NextCheckPoint);
}

// Entering again while the marker is still on (it goes out 0.8 s after the first entry)
// counts again: each entry is its own save-point step.
void CheckPoint::OnTriggerEnter(SceneObject& other) {
    if (!other.CompareTag("Player")) return;
    Reach(gamehooks::CurrentLevel());
    StartSequence(OffObject());
}

void CheckPoint::PlaySound() {
    if (auto* sound = GetComponent<AudioSource>()) {
        sound->Play();
        return;
    }
    world().log().Write("CheckPoint " + object().name() + ": no sound to play");
}

// The sound, the next marker and the count; every test of the level being played is here. The
// levels that count their save points each keep the count in their own scenario's `num`.
void CheckPoint::Reach(int level) {
    if (level != kSilentLevel) PlaySound();
    if (NextCheckPoint) NextCheckPoint->SetActive(true);
    int* counter = nullptr;
    const char* scenario = nullptr;
    switch (level) {
        case 8:
            counter = CounterOf<Level8>();
            scenario = "Level8";
            break;
        case 16:
            counter = CounterOf<Level16>();
            scenario = "Level16";
            break;
        case 17:
            counter = CounterOf<Level17>();
            scenario = "Level17";
            break;
        case 18:
            counter = CounterOf<Level18_CutScene1>();
            scenario = "Level18_CutScene1";
            break;
        case 21:
            counter = CounterOf<Level21>();
            scenario = "Level21";
            break;
        case 22:
            counter = CounterOf<Level22>();
            scenario = "Level22";
            break;
        default:
            return;
    }
    if (!counter) {
        world().log().Write("CheckPoint " + object().name() + ": no " + scenario +
                            " in the scene to count level " + std::to_string(level));
        return;
    }
    ++*counter;
}

TimedSequence CheckPoint::OffObject() {
    co_await Wait{kOffDelay};
    object().SetActive(false);
}
