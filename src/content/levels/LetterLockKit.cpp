#include <string>

#include "content/house/HouseParts.h"
#include "content/levels/LevelKit.h"
#include "player/LockOpenningScript.h"

// The letter lock of the code-lock levels, as the level kit builds it.
namespace content::level {

using namespace platform;

namespace {

constexpr Color kSteel{0.55f, 0.57f, 0.6f, 1};
constexpr Color kLampOff{0.2f, 0.22f, 0.3f, 1};
constexpr Color kLampOn{1.0f, 0.85f, 0.3f, 1};
constexpr int kDials = 5;
const Vec3 kTriggerSize{1.6f, 2, 1.6f};

// The lock's box on the door, its dials along it, and the padlock through it.
SceneObject& Locker(LevelSet& set, const LetterLockPlan& plan, SceneObject*& doorLock) {
    const Quat facing = Euler(0, plan.facing, 0);
    const Vec3 along = facing * Vec3(1, 0, 0);
    const Vec3 out = facing * Vec3(0, 0, 1);
    SceneObject& locker = set.Marker("Locker", plan.onTheDoor);
    house::Block(set.world, locker, "Plate", plan.onTheDoor, Vec3(0.32f, 0.2f, 0.03f), kSteel,
                 house::Solid::None, facing);
    for (int i = 0; i < kDials; ++i) {
        house::Block(
            set.world, locker, "Dial", plan.onTheDoor + along * (-0.12f + 0.06f * i) + out * 0.03f,
            Vec3(0.045f, 0.07f, 0.03f), house::palette::kBlack, house::Solid::None, facing);
    }
    SceneObject& lock = Padlock(set.world, locker, "DoorLock", 1.6f);
    lock.SetPosition(plan.onTheDoor + along * 0.2f + Vec3(0, -0.1f, 0) + out * 0.04f);
    lock.SetRotation(facing);
    doorLock = &lock;
    return locker;
}

// A lamp a dial over the field, lit as far as the code has come; the first is the dial being
// turned from the start.
void Lamps(LevelSet& set, SceneObject& panel, SceneObject* (&lamps)[kDials]) {
    for (int i = 0; i < kDials; ++i) {
        float x = -100 + 50.0f * i;
        UiObject(set.world, "Dial" + std::to_string(i + 1), panel, Vec2(0.5f, 0.5f), x, -104, 34,
                 16, kLampOff);
        lamps[i] = &UiObject(set.world, "Password_" + std::to_string(i + 1), panel,
                             Vec2(0.5f, 0.5f), x, -104, 34, 16, kLampOn);
        lamps[i]->SetActive(i == 0);
    }
}

}  // namespace

LetterLockParts LevelSet::LetterLock(const LetterLockPlan& plan) {
    LetterLockParts parts{};
    parts.locker = &Locker(*this, plan, parts.doorLock);
    parts.held = BuildHeldLock(world, *refs.player->FindDescendant("PlayerCamera"));
    parts.hands = refs.player->FindDescendant("Hands");

    parts.trigger = &TriggerVolume("LockOpenningObject", plan.before, kTriggerSize);
    auto& lock = parts.trigger->AddComponent<LockOpenningScript>();
    lock.PlayerThinhgs = parts.hands;
    lock.HandLock = parts.held.lock;
    lock.DoorLock = parts.doorLock;
    lock.HandAnimator = *parts.held.handAnimator;

    parts.panel = CodeEntry("LevelUnlockInputField", plan.panel);
    parts.panel.confirm->SetActive(false);
    parts.panel.note->SetActive(false);
    Lamps(*this, *parts.panel.panel, parts.lamps);
    return parts;
}

}  // namespace content::level
