#include "player/OilCheckOnFloor.h"

#include "levels/Level18_CutScene1.h"
#include "levels/Level6_CutScene1.h"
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
    if (!LevelOilOnFloor() && !reported_) {
        world().log().Write("OilCheckOnFloor on " + object().name() + ": level " +
                            std::to_string(gamehooks::CurrentLevel()) +
                            " has no scenario in the scene; only the puddle is shown");
        reported_ = true;
    }
    ShowPuddle();
}

bool OilCheckOnFloor::LevelOilOnFloor() {
    switch (gamehooks::CurrentLevel()) {
        case 6: {
            Level6_CutScene1* l6 = Level6_CutScene1::instance;
            if (!l6) return false;
            OilReachesHidingPlace(*l6->MagicEuraForOil, *l6->PlayerHideMagicEura);
            return true;
        }
        case 18: {
            Level18_CutScene1* l18 = Level18_CutScene1::instance;
            if (!l18) return false;
            OilReachesHidingPlace(*l18->MagicEuraForOil, *l18->PlayerHideMagicEura);
            return true;
        }
        default:
            return true;
    }
}

void OilCheckOnFloor::OilReachesHidingPlace(SceneObject& pourHere, SceneObject& hideHere) {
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
