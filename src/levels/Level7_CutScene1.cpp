#include "levels/Level7_CutScene1.h"

void Level7_CutScene1::Describe(platform::ClassBuilder<Level7_CutScene1>& c) {
    c.Op("Dialog1Close", &Level7_CutScene1::Dialog1Close);
    c.Op("OpenDoorsMain", &Level7_CutScene1::OpenDoorsMain);
}

namespace {
constexpr float kQuakeDelay = 1;      // seconds from the hit to the shaking
constexpr float kQuakeLength = 10;    // seconds the house shakes
constexpr float kQuakeMagnitude = 4;  // degrees
constexpr float kQuakeRoughness = 4;  // shakes per second
constexpr float kQuakeFadeIn = 0.1f;  // seconds
}  // namespace

void Level7_CutScene1::OpenDoorsMain() {
    world().log().Write("OpenDoorsMain");
    Swap(*ClosedMainDoor, *OpenMainDoor);
    GotoFealFearPointEnemy->SetActive(true);
    StartSequence(EarthQuakeEffect());
}

platform::TimedSequence Level7_CutScene1::EarthQuakeEffect() {
    co_await platform::Wait{kQuakeDelay};
    if (auto* shake = MainCamera->GetComponent<platform::CameraShake>()) {
        shake->magnitude = kQuakeMagnitude;
        shake->roughness = kQuakeRoughness;
        shake->fadeInTime = kQuakeFadeIn;
        shake->SetEnabled(true);
    }
    if (auto* rumble = GetComponent<platform::AudioSource>()) rumble->Play();
    StartSequence(EarthQuakeEffectOff());
}

platform::TimedSequence Level7_CutScene1::EarthQuakeEffectOff() {
    co_await platform::Wait{kQuakeLength};
    if (auto* shake = MainCamera->GetComponent<platform::CameraShake>()) shake->SetEnabled(false);
}
