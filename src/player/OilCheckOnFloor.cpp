#include "player/OilCheckOnFloor.h"

#include "events/RunningLevel.h"
#include "player/GameHooks.h"

using namespace platform;

namespace {
constexpr float kPuddleLift = 0.005f;  // metres above the floor, so the puddle is not lost in it
}  // namespace

void OilCheckOnFloor::Describe(ClassBuilder<OilCheckOnFloor>& c) {
    c.Field("OilMesh", &OilCheckOnFloor::OilMesh);
    c.Field("num", &OilCheckOnFloor::num);
}

void OilCheckOnFloor::OnParticleCollision(SceneObject& other) {
    if (!other.CompareTag("Floor")) return;
    levels::Tell(&LevelScenario::OilReachedFloor, *this);
    ShowPuddle();
}

void OilCheckOnFloor::ShowHidingPlace(SceneObject& pourHere, SceneObject& hideHere) {
    pourHere.SetActive(false);
    hideHere.SetActive(true);
    if (num == 1) {
        gamehooks::Prompt3();
        num = 0;
    }
}

// The puddle lies where the first drop landed; later drops add to it where it is.
void OilCheckOnFloor::ShowPuddle() {
    if (!OilMesh->activeSelf()) {
        if (auto* stream = GetComponent<ParticleSystem>()) {
            OilMesh->SetPosition(stream->lastHitPoint + Vec3(0, kPuddleLift, 0));
        }
    }
    OilMesh->SetActive(true);
}
