#include "player/CheckPoint.h"

#include "events/RunningLevel.h"

using namespace platform;

namespace {
// Long enough to hear the marker and see it go; a player who steps out and back in before
// then counts again.
constexpr float kOffDelay = 0.8f;  // seconds
}  // namespace

void CheckPoint::Describe(ClassBuilder<CheckPoint>& c) {
    c.Field("NextCheckPoint", &CheckPoint::NextCheckPoint);
}

// Entering again while the marker is still on (it goes out 0.8 s after the first entry)
// counts again: each entry is its own save-point step.
void CheckPoint::OnTriggerEnter(SceneObject& other) {
    if (!other.CompareTag("Player")) return;
    if (!levels::CurrentTraits().silentCheckPoints) PlaySound();
    if (NextCheckPoint) NextCheckPoint->SetActive(true);
    // The levels that count their save points keep the count in their scenario.
    levels::Tell(&LevelScenario::CheckPointReached);
    StartSequence(OffObject());
}

void CheckPoint::PlaySound() {
    if (auto* sound = GetComponent<AudioSource>()) {
        sound->Play();
        return;
    }
    world().log().Write("CheckPoint " + object().name() + ": no sound to play");
}

TimedSequence CheckPoint::OffObject() {
    co_await Wait{kOffDelay};
    object().SetActive(false);
}
