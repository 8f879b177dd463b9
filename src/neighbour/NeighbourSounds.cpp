#include "neighbour/NeighbourSounds.h"

#include "platform/nav/NavAgent.h"

using namespace platform;

void NeighbourSounds::Describe(ClassBuilder<NeighbourSounds>& c) {
    c.Field("steps", &NeighbourSounds::steps);
    c.Field("voice", &NeighbourSounds::voice);
    c.Field("chase", &NeighbourSounds::chase);
    c.Field("movingSpeed", &NeighbourSounds::movingSpeed);
}

void NeighbourSounds::Keep(AudioSource* source, bool on) {
    if (!source || source->isPlaying == on) return;
    if (on)
        source->Play();
    else
        source->Stop();
}

void NeighbourSounds::Start() {
    ai_ = GetComponent<NeighbourAi>();
    agent_ = GetComponent<NavAgent>();
}

void NeighbourSounds::Update() {
    NeighbourAi* ai = ai_.get();
    NavAgent* agent = agent_.get();
    if (!ai || !agent) return;
    // The catch switches his behaviour off and shows the camera that films it.
    bool catching = ai->AttackCamera && ai->AttackCamera->activeInHierarchy();
    if (catching && !catching_ && voice) voice->PlayOneShot("caught");
    catching_ = catching;
    bool hunting = ai->enabled() && ai->IsEnemy && !ai->isEnemyFeelFear && !catching &&
                   ai->enemyState != NeighbourAii::PATROL;
    // He shouts when he first sees the player, not each time a chase turns into an attack.
    if (hunting && was_ == NeighbourAii::PATROL && voice) voice->PlayOneShot("shout");
    was_ = ai->enabled() ? ai->enemyState : NeighbourAii::PATROL;
    Keep(chase.get(), hunting);
    Keep(steps.get(), !catching && glm::length(agent->velocity()) > movingSpeed);
}
