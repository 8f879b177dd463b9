/*
 * Opens the main door, marks the neighbour's way out and then shakes the house. OpenDoorsMain does
 * the first two at once and starts EarthQuakeEffect, which sets up the camera shake and starts
 * EarthQuakeEffectOff to end it. The sequences share no field of their own; they meet in the
 * camera's shake component.
 */
#include "levels/Level7_CutScene1.h"

void Level7_CutScene1::Describe(platform::ClassBuilder<Level7_CutScene1>& c) {
    c.Field("Player", &Level7_CutScene1::Player);
    c.Field("Playerthings", &Level7_CutScene1::Playerthings);
    c.Field("Enemy", &Level7_CutScene1::Enemy);
    c.Field("Cutscene1", &Level7_CutScene1::Cutscene1);
    c.Field("GotoFealFearPointEnemy", &Level7_CutScene1::GotoFealFearPointEnemy);
    c.Field("ClosedMainDoor", &Level7_CutScene1::ClosedMainDoor);
    c.Field("OpenMainDoor", &Level7_CutScene1::OpenMainDoor);
    c.Field("MainCamera", &Level7_CutScene1::MainCamera);
    c.Field("Cutscene1Offtime", &Level7_CutScene1::Cutscene1Offtime);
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
    // A camera without a shake component just skips this block. The values are set before the
    // component is enabled, so the shaking begins with them.
    if (auto* shake = MainCamera->GetComponent<platform::CameraShake>()) {
        shake->magnitude = kQuakeMagnitude;
        shake->roughness = kQuakeRoughness;
        shake->fadeInTime = kQuakeFadeIn;
        shake->SetEnabled(true);
    }
    // The sound source is looked up on the scenario's own object, not on the camera, and may also
    // be absent.
    if (auto* rumble = GetComponent<platform::AudioSource>()) rumble->Play();
    // Started whether or not a shake was found. Counted from OpenDoorsMain, the shake goes on at 1
    // s and off at 1 + 10 = 11 s.
    StartSequence(EarthQuakeEffectOff());
}

platform::TimedSequence Level7_CutScene1::EarthQuakeEffectOff() {
    co_await platform::Wait{kQuakeLength};
    if (auto* shake = MainCamera->GetComponent<platform::CameraShake>()) shake->SetEnabled(false);
}
