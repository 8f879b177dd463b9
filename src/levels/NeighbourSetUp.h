#pragma once

#include "platform/Scene.h"

// A level's own start for the neighbour: where it stands when the level begins, how near it
// notices the player, how far its patrol wanders, and where it flees to. Sits on the level root, so
// it acts only for the level being played, when that root is switched on.
class NeighbourSetUp : public platform::Behaviour<NeighbourSetUp> {
  public:
    static constexpr const char* kClassName = "NeighbourSetUp";
    static void Describe(platform::ClassBuilder<NeighbourSetUp>& c);

    platform::ObjectRef Enemy;
    platform::ObjectRef startPoint;  // empty: the neighbour starts where the scene put it
    float chaseDistance = 10;        // metres
    float patrolRadiusMin = 20;      // metres
    float patrolRadiusMax = 60;      // metres
    float walkSpeed = 0.5f;          // metres per second
    bool absent = false;             // a level he stays out of: he is hidden all through it
    platform::ObjectRef fleeTo;      // where he runs when frightened; empty: the house's own

    void Awake() override;
};
