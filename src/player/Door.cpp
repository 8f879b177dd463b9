/*
 * Moves an object between a closed and an open pose, keeping state, events and sounds in step.
 * Awake has to run first: it stores the scene pose as the closed end and makes sure there is an
 * audio source. OpenDoor and CloseDoor then change isOpen, call the handlers, play the sound and
 * let StartMotion start the sequences for the chosen action. Those sequences hold inCorutine while
 * they run, and both requests are refused as long as it is set. Entering the trigger opens the
 * door and starts a timer that closes it.
 */
#include "player/Door.h"

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {
constexpr float kTriggerCloseDelay = 3;  // seconds

float Degrees0To360(float radians) {
    // fmod keeps the sign of its input, so a negative angle needs one more full turn: -90 degrees
    // stays -90 here and is returned as 270.
    float d = std::fmod(glm::degrees(radians), 360.0f);
    return d < 0 ? d + 360.0f : d;
}

Quat FromEuler(const Vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

// The normalised linear blend along the shorter arc.
Quat Nlerp(Quat a, Quat b, float f) {
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would take the long way round, so one end is flipped.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a * (1 - f) + b * f);
}
}  // namespace

void Door::Describe(ClassBuilder<Door>& c) {
    c.Enum("_DoorActionType", &Door::_DoorActionType,
           {"Animation", "LerpPosition", "LerpRotation", "LerpPositionRotation"});
    c.Field("LerpDuration", &Door::LerpDuration);
    c.Field("OpenSound", &Door::OpenSound);
    c.Field("CloseSound", &Door::CloseSound);
    c.Field("LockedSound", &Door::LockedSound);
    c.Field("inCorutine", &Door::inCorutine);
    c.Field("_source", &Door::_source);
    c.Field("isOpen", &Door::isOpen);
    c.Field("needsKey", &Door::needsKey);
    c.Field("isDoor", &Door::isDoor);
    c.Field("tagTarget", &Door::tagTarget);
    c.Field("door", &Door::door);
    c.Field("timeDelayOpenDoor", &Door::timeDelayOpenDoor);
    c.Field("timeDelayCloseDoor", &Door::timeDelayCloseDoor);
    c.Field("volume", &Door::volume);
    c.Field("boxCollider", &Door::boxCollider);
    c.Field("messageLock", &Door::messageLock);
    c.Op("OpenDoor", &Door::OpenDoor);
    c.Op("CloseDoor", &Door::CloseDoor);
}

void Door::Awake() {
    Initialize();
    // It moves, so it is no part of the baked walkable geometry.
    for (auto& c : object().components()) {
        if (auto* collider = dynamic_cast<Collider*>(c.get())) collider->navigationStatic = false;
    }
}

void Door::Initialize() {
    _source = GetComponent<AudioSource>();
    boxCollider = GetComponent<BoxCollider>();
    if (!_source) {
        auto& added = object().AddComponent<AudioSource>();
        added.volume = volume;
        _source = added;
    }
    FromPosition = object().localPosition();
    // glm gives these angles in radians, while the rotation fields and FromEuler work in degrees.
    Vec3 angles = glm::eulerAngles(object().localRotation());
    FromRotation = Vec3(Degrees0To360(angles.x), Degrees0To360(angles.y), Degrees0To360(angles.z));
}

void Door::OpenDoor() {
    if (isOpen || inCorutine) return;
    // Set before the handlers run, so a handler that calls OpenDoor again returns at once instead
    // of looping.
    isOpen = true;
    OnOpen.Invoke(object());
    if (!OpenSound.empty()) _source->PlayOneShot(OpenSound);
    StartMotion(true);
}

void Door::CloseDoor() {
    if (!isOpen || inCorutine) return;
    isOpen = false;
    OnClose.Invoke(object());
    if (!CloseSound.empty()) _source->PlayOneShot(CloseSound);
    StartMotion(false);
}

void Door::StartMotion(bool opening) {
    Vec3 posStart = opening ? FromPosition : ToPosition;
    Vec3 posEnd = opening ? ToPosition : FromPosition;
    Vec3 rotStart = opening ? FromRotation : ToRotation;
    Vec3 rotEnd = opening ? ToRotation : FromRotation;
    switch (_DoorActionType) {
        case DoorActionType::Animation:
            break;
        case DoorActionType::LerpPosition:
            StartSequence(PositionMotion(posStart, posEnd));
            break;
        case DoorActionType::LerpRotation:
            StartSequence(RotationMotion(rotStart, rotEnd));
            break;
        case DoorActionType::LerpPositionRotation:
            StartSequence(PositionMotion(posStart, posEnd));
            StartSequence(RotationMotion(rotStart, rotEnd));
            break;
    }
}

// The pose is set before the time step is added, so the motion ends on the pose of its last
// frame below the duration; it does not snap to the end pose.
TimedSequence Door::PositionMotion(Vec3 start, Vec3 end) {
    float et = 0;
    // With a duration of 1 s and frames of 0.25 s, the fractions shown are 0, 0.25, 0.5 and 0.75.
    // A duration of 0 skips the loop, which leaves the pose alone and also avoids dividing by
    // zero.
    while (et < LerpDuration) {
        inCorutine = true;
        float f = std::clamp(et / LerpDuration, 0.0f, 1.0f);
        object().SetLocalPosition(start + (end - start) * f);
        et += time().deltaTime;
        co_await NextFrame{};
    }
    if (boxCollider) boxCollider->SetEnabled(true);
    inCorutine = false;
}

TimedSequence Door::RotationMotion(Vec3 start, Vec3 end) {
    Quat from = FromEuler(start);
    Quat to = FromEuler(end);
    float et = 0;
    while (et < LerpDuration) {
        inCorutine = true;
        float f = std::clamp(et / LerpDuration, 0.0f, 1.0f);
        object().SetLocalRotation(Nlerp(from, to, f));
        et += time().deltaTime;
        co_await NextFrame{};
    }
    // Cleared before the event goes out, so that a handler on a door that only rotates can ask for
    // the next motion straight away.
    inCorutine = false;
    if (boxCollider) boxCollider->SetEnabled(true);
    OnOpenComplete.Invoke(object());
}

void Door::OnTriggerEnter(SceneObject& other) {
    // An entry while the door is open stops here, so it neither starts a second timer nor extends
    // the first.
    if (tagTarget.empty() || !other.CompareTag(tagTarget) || isOpen) return;
    OpenDoor();
    StartSequence(CloseAfterDelay());
}

TimedSequence Door::CloseAfterDelay() {
    co_await Wait{kTriggerCloseDelay};
    CloseDoor();
}
