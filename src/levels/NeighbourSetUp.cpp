/*
 * Applies one level's settings to the neighbour once, as the level root wakes. An absent neighbour
 * is hidden and the remaining settings are skipped; otherwise he is placed first and his behaviour
 * is tuned afterwards. Without an Enemy nothing happens.
 */
#include "levels/NeighbourSetUp.h"

#include "neighbour/NeighbourAi.h"
#include "platform/Navigation.h"

void NeighbourSetUp::Describe(platform::ClassBuilder<NeighbourSetUp>& c) {
    c.Field("Enemy", &NeighbourSetUp::Enemy);
    c.Field("startPoint", &NeighbourSetUp::startPoint);
    c.Field("chaseDistance", &NeighbourSetUp::chaseDistance);
    c.Field("patrolRadiusMin", &NeighbourSetUp::patrolRadiusMin);
    c.Field("patrolRadiusMax", &NeighbourSetUp::patrolRadiusMax);
    c.Field("walkSpeed", &NeighbourSetUp::walkSpeed);
    c.Field("absent", &NeighbourSetUp::absent);
    c.Field("fleeTo", &NeighbourSetUp::fleeTo);
}

void NeighbourSetUp::Awake() {
    if (!Enemy) return;
    if (absent) {
        Enemy->SetActive(false);
        return;
    }
    if (startPoint) {
        Enemy->SetPosition(startPoint->position());
        Enemy->SetRotation(startPoint->rotation());
        // The navigation agent is warped to the same point, so that it and the object agree on
        // where he stands.
        if (auto* agent = Enemy->GetComponent<platform::NavAgent>())
            agent->Warp(startPoint->position());
    }
    auto* ai = Enemy->GetComponent<NeighbourAi>();
    if (!ai) {
        world().log().Write("NeighbourSetUp on " + object().name() + ": \"" + Enemy->name() +
                            "\" has no NeighbourAi");
        return;
    }
    ai->chase_Distance = chaseDistance;
    // The distance in use starts equal to the level's base distance: with the default of 10, both
    // are 10 metres.
    ai->current_Chase_Distance = chaseDistance;
    ai->patrol_Radius_Minimum = patrolRadiusMin;
    ai->patrol_Radius_max = patrolRadiusMax;
    ai->walkSpeed = walkSpeed;
    // His flight destination stands in the house, shared by the levels: each level that sends
    // him somewhere of its own moves it there.
    if (fleeTo) ai->EnemyNewDestination->SetPosition(fleeTo->position());
}
