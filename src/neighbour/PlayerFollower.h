#pragma once

#include "platform/Physics.h"
#include "platform/Scene.h"

// Makes a character walk after the player and stand still near them; on cue (`CheckKid`, bound
// in the scene) it lets the player go and waves goodbye once they walk off.
class PlayerFollower : public platform::Behaviour<PlayerFollower> {
  public:
    static constexpr const char* kClassName = "PlayerFollower";
    // The follower created last.
    static inline platform::Published<PlayerFollower> instance;
    static void Describe(platform::ClassBuilder<PlayerFollower>& c);

    platform::ObjectRef ThePlayer;
    float AllowDistance = 2;     // metres: within this the follower stands still
    platform::ObjectRef TheNpc;  // the character whose animator shows "run", "idle", "bye"
    // Metres per frame at 60 frames a second; other rates move the same distance per second.
    float FollowSpeed = 0.05f;
    platform::RaycastHit shot;         // not used
    platform::Vec3 PlayerDistance{0};  // the player's position this frame (not read)
    platform::Vec3 NpcDistance{0};     // TheNpc's position this frame (not read)
    float currentfollow_Speed = 0;     // this frame's step: FollowSpeed or 0

  private:
    platform::Ref<platform::CharacterController> CC;  // not used for movement
    platform::Ref<platform::Animator> npcAnimator;
    int num = 0;   // CheckKid calls so far
    int numm = 0;  // goodbye waits completed: 0, 1 or 2

  public:
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void Update();

    void CheckKid();

  private:
    void Show(bool run, bool idle, bool bye);
    platform::TimedSequence AllowThisObject();
};
