/*
 * Each frame Update turns its own object towards the player and then stands, waves or takes a
 * step, depending on the distance and on numm. CheckKid shortens the allowed distance and starts a
 * wait that raises numm, which changes following into waving. TheNpc only lends its position and
 * animator; the object that moves is this one.
 */
#include "neighbour/PlayerFollower.h"

#include "neighbour/ReferenceFrames.h"

using namespace platform;

namespace {
constexpr float kGoodbyeDistance = 0.7f;  // metres: after CheckKid, farther than this waves
constexpr float kGoodbyeWait = 2;         // seconds from CheckKid to the wave
constexpr int kCheckKidCalls = 2;         // later calls change nothing
}  // namespace

void PlayerFollower::Describe(ClassBuilder<PlayerFollower>& c) {
    c.Field("ThePlayer", &PlayerFollower::ThePlayer);
    c.Field("AllowDistance", &PlayerFollower::AllowDistance);
    c.Field("TheNpc", &PlayerFollower::TheNpc);
    c.Field("FollowSpeed", &PlayerFollower::FollowSpeed);
    c.Field("currentfollow_Speed", &PlayerFollower::currentfollow_Speed);
    c.Field("CC", &PlayerFollower::CC);
    c.Field("num", &PlayerFollower::num);
    c.Field("numm", &PlayerFollower::numm);
    c.Op("CheckKid", &PlayerFollower::CheckKid);
}

void PlayerFollower::Start() {
    instance = this;
    CC = GetComponent<CharacterController>();
    npcAnimator = TheNpc->GetComponent<Animator>();
    if (!npcAnimator) {
        world().log().Write("PlayerFollower on " + object().name() + ": \"" + TheNpc->name() +
                            "\" has no animator to show it walking");
    }
}

void PlayerFollower::Update() {
    SceneObject& self = object();
    Vec3 target = ThePlayer->position();
    PlayerDistance = target;
    NpcDistance = TheNpc->position();
    self.LookAt(target);

    float d = glm::distance(self.position(), target);
    if (d <= AllowDistance) {
        currentfollow_Speed = 0;
        Show(false, true, false);
        return;
    }
    currentfollow_Speed = FollowSpeed;
    // Two accepted CheckKid calls can complete two waits, so both counts mean goodbye. From then
    // on the follower no longer steps after the player.
    if (numm == 1 || numm == 2) {
        Show(false, false, true);
        return;
    }
    Show(true, false, false);
    // Never past the player: a step at least as long as what is left lands on them.
    float step = currentfollow_Speed * ReferenceFrames(time().deltaTime);
    // At 30 frames a second a frame counts as 2 reference frames, so a speed of 0.05 gives a step
    // of 0.1 metres.
    if (step >= d) {
        self.SetPosition(target);
    } else {
        self.SetPosition(self.position() + (target - self.position()) * (step / d));
    }
}

void PlayerFollower::Show(bool run, bool idle, bool bye) {
    // A missing animator was logged in Start; the follower still moves without it.
    if (!npcAnimator) return;
    npcAnimator->SetBool("run", run);
    npcAnimator->SetBool("idle", idle);
    npcAnimator->SetBool("bye", bye);
}

void PlayerFollower::CheckKid() {
    // The count is compared before it is raised: calls one and two see 0 and 1 and pass, the third
    // sees 2 and returns.
    if (num++ >= kCheckKidCalls) return;
    AllowDistance = kGoodbyeDistance;
    StartSequence(AllowThisObject());
}

TimedSequence PlayerFollower::AllowThisObject() {
    co_await Wait{kGoodbyeWait};
    ++numm;
}
