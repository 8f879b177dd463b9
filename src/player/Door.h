#pragma once

#include <cstdint>
#include <string>

#include "platform/Physics.h"
#include "platform/Scene.h"
#include "player/EventList.h"

// Anything that swings or slides open and shut: a door that opens by itself for a character
// with a given tag, or a drawer the player toggles. The pose it has in the scene is its closed
// pose. A request made while a motion runs is dropped, not queued.
class Door : public platform::Behaviour<Door> {
  public:
    static constexpr const char* kClassName = "Door";
    static void Describe(platform::ClassBuilder<Door>& c);

    enum class DoorActionType : int32_t {
        Animation = 0,  // no motion: only the state, the events and the sound
        LerpPosition = 1,
        LerpRotation = 2,
        LerpPositionRotation = 3,
    };

    DoorActionType _DoorActionType = DoorActionType::Animation;
    float LerpDuration = 1;          // seconds of one opening or closing motion
    platform::Vec3 FromRotation{0};  // degrees, closed; taken from the scene at creation
    platform::Vec3 ToRotation{0};    // degrees, open
    platform::Vec3 FromPosition{0};  // parent space, closed; taken from the scene at creation
    platform::Vec3 ToPosition{0};    // parent space, open
    std::string OpenSound;
    std::string CloseSound;
    std::string LockedSound;

  private:
    bool inCorutine = false;
    platform::Ref<platform::AudioSource> _source;

  public:
    bool isOpen = false;
    bool needsKey = false;

  private:
    bool isDoor = false;

  public:
    EventList OnOpen;
    EventList OnClose;
    EventList OnLocked;
    EventList OnOpenComplete;  // after every rotation motion, opening and closing alike

    // Scene-set settings.
    std::string tagTarget;  // tag that opens the door by entering its trigger; empty: none does

  private:
    std::string door = "door";
    float timeDelayOpenDoor = 1;   // seconds
    float timeDelayCloseDoor = 3;  // seconds

  public:
    float volume = 1;  // 0..1, for an audio source the door adds to itself

  private:
    platform::Ref<platform::BoxCollider> boxCollider;

  public:
    std::string messageLock = "The door is locked";

    void Awake() override;
    void OnTriggerEnter(platform::SceneObject& other) override;

    void OpenDoor();
    void CloseDoor();

    bool motionRunning() const { return inCorutine; }

  private:
    void Initialize();
    void StartMotion(bool opening);
    platform::TimedSequence PositionMotion(platform::Vec3 start, platform::Vec3 end);
    platform::TimedSequence RotationMotion(platform::Vec3 start, platform::Vec3 end);
    platform::TimedSequence CloseAfterDelay();
};
