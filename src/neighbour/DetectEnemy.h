#pragma once

#include <string>

#include "platform/Scene.h"

class NeighbourAi;

// On what the player throws or shoots at the neighbour (the thrown bottle and plates, the
// bubbles, the water stream). Its trigger volume tells a hit (the neighbour) from a miss
// (anything else) and runs the level's reaction: stun him, frighten him out of the house,
// carry him off in a bubble, give the player a second go, or end the game.
//
// The object is expected to carry a sphere collider as its trigger volume, a mesh renderer, a
// rigid body and a child "TransformEnemy" where a captured neighbour is held; the neighbour a
// NeighbourAi, a NavAgent, a rigid body, a capsule collider and an animator. A level reaction
// whose scenario (or the neighbour's parts) is missing from the scene is skipped with a line
// in the log that names what is missing.
class DetectEnemy : public platform::Behaviour<DetectEnemy> {
  public:
    static constexpr const char* kClassName = "DetectEnemy";
    static void Describe(platform::ClassBuilder<DetectEnemy>& c);

  private:
    bool MoveUpward = false;  // rising with a captured neighbour
    platform::ObjectRef Enemy;
    bool isTouchPlayer = false;  // hit once in a one-shot level: misses no longer count
    int num = 1;                 // 1 until the release of a captured neighbour showed prompt 2

  public:
    void OnTriggerEnter(platform::SceneObject& other) override;
    // The rise with a captured neighbour.
    void Update();

  private:
    // The level's reaction to a hit and to a miss, each one switch over the level number.
    void Hit(platform::SceneObject& enemy);
    void Miss();

    // The shared steps; false when a part they need is missing (already reported).
    bool Stun(platform::SceneObject& enemy);
    bool Scare(platform::SceneObject& enemy);
    bool Capture(platform::SceneObject& enemy);
    template <class Scenario>
    void FrightenOut(platform::SceneObject& enemy, const char* className);

    platform::TimedSequence AfterBottleHit();
    platform::TimedSequence AfterPanHit();
    platform::TimedSequence stopMoveUpward();
    platform::TimedSequence BackGiveComponentToEnemy();

    // The current level's scenario; null, with one line in the log, when it is missing.
    template <class Scenario>
    Scenario* Need(const char* className);
    NeighbourAi* Neighbour();  // NeighbourAi.instance, reported when missing
    void Report(const std::string& what);

    bool rising_ = false;  // this rise has started its stop sequence
    bool reported_ = false;
};

template <class Scenario>
Scenario* DetectEnemy::Need(const char* className) {
    if (!Scenario::instance) Report(className);
    return Scenario::instance;
}
