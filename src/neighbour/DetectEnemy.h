#pragma once

#include <string>

#include "platform/Scene.h"

class LevelScenario;
class NeighbourAi;

// On what the player throws, sprays or blows at the neighbour (the thrown bottle and plates,
// the water stream, the bubbles). Its trigger volume tells a hit (the neighbour) from a miss
// (anything else); the level being played decides what follows: its scenario is told, and in
// the bubble levels the bubble takes him up, hangs and lets him drop. The steps the levels
// share (stun, scare, capture) are here for their scenarios to take.
//
// The object is expected to carry a sphere collider as its trigger volume, a mesh renderer, a
// rigid body and a child "TransformEnemy" where a captured neighbour is held; the neighbour a
// NeighbourAi, a NavAgent, a rigid body, a capsule collider and an animator. A reaction whose
// scenario (or a part of the neighbour) is missing from the scene is skipped with one line in
// the log that names what is missing.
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

    // The steps the levels' reactions are made of; false, with a line in the log, when a part
    // they need is missing, and then they change nothing.
    // A one-shot level's hit: from now on only the neighbour counts, a miss no longer does.
    void HitOnce() { isTouchPlayer = true; }
    // Dazed where he stands: his behaviour waits, his speeds are nought, he staggers.
    bool Stun(platform::SceneObject& neighbour);
    // Frightened: solid, faster, and watchful from further away.
    bool Scare(platform::SceneObject& neighbour);
    // Frightened out of the house: his fear sends him to his way out.
    bool FrightenOut(platform::SceneObject& neighbour);
    // Taken into this bubble, which starts to rise.
    bool Capture(platform::SceneObject& neighbour);

  private:
    void Hit(platform::SceneObject& neighbour);
    platform::TimedSequence stopMoveUpward();
    platform::TimedSequence BackGiveComponentToEnemy();

    // The level's scenario, or null with a line in the log when the scene has none.
    LevelScenario* Scenario();
    NeighbourAi* Neighbour();  // NeighbourAi.instance, reported when missing
    void Report(const std::string& what);

    bool rising_ = false;  // this rise has started its stop sequence
    bool reported_ = false;
};
