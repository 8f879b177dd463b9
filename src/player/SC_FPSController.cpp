/*
 * Turns each frame's input into body movement, view rotation and the animator flags of the hands.
 * Update keeps the vertical speed from the frame before, rebuilds the horizontal velocity, lets
 * IdleHands and MovingHands set the pose, applies the throw, hit and gesture keys on top, moves
 * the character controller and finally calls Look. Both hand methods test the pose flags in the
 * same order, so the first flag set wins, and with none set they change nothing. Update needs
 * anim, playerCamera and a CharacterController on the same object.
 */
#include "player/SC_FPSController.h"

#include <algorithm>

using namespace platform;

namespace {
// The idle, walk and run parameters of the four item poses and the oil can's four.
constexpr NameId kPoseParameters[] = {
    "ApplePoseIdle",     "ApplePoseWalk",     "ApplePoseRunning",
    "BubbleGunPoseIdle", "BubbleGunPoseWalk", "BubbleGunPoseRunning",
    "FryPanPoseIdle",    "FryPanPoseWalk",    "FryPanPoseRunning",
    "TorchIdle",         "TorchWalk",         "TorchRunning",
    "OilCanPoseIdle",    "OilCanPoseWalking", "OilCanPoseRunning",
    "OilCanPosePour",
};
// What the empty hands at rest switch off.
constexpr NameId kEmptyHandsOff[] = {
    "Run",
    "Walk",
    "ThrowObjects",
    "ThumbDown",
    "ComeCallOneHand",
    "ApplePoseIdle",
    "BubbleGunPoseIdle",
    "FryPanPoseIdle",
    "OilCanPoseWalking",
    "OilCanPoseIdle",
    "OilCanPoseRunning",
    "OilCanPosePour",
    "TorchRunning",
    "TorchWalk",
};
}  // namespace

void SC_FPSController::Describe(ClassBuilder<SC_FPSController>& c) {
    c.Field("walkingSpeed", &SC_FPSController::walkingSpeed);
    c.Field("runningSpeed", &SC_FPSController::runningSpeed);
    c.Field("jumpSpeed", &SC_FPSController::jumpSpeed);
    c.Field("gravity", &SC_FPSController::gravity);
    c.Field("playerCamera", &SC_FPSController::playerCamera);
    c.Field("lookSpeed", &SC_FPSController::lookSpeed);
    c.Field("lookXLimit", &SC_FPSController::lookXLimit);
    c.Field("characterController", &SC_FPSController::characterController);
    c.Field("rotationX", &SC_FPSController::rotationX);
    c.Field("canMove", &SC_FPSController::canMove);
    c.Field("anim", &SC_FPSController::anim);
    c.Field("NoItemPose", &SC_FPSController::NoItemPose);
    c.Field("ApplePose", &SC_FPSController::ApplePose);
    c.Field("FryPanPose", &SC_FPSController::FryPanPose);
    c.Field("GunPose", &SC_FPSController::GunPose);
    c.Field("TorchPose", &SC_FPSController::TorchPose);
    c.Field("OilSprayPose", &SC_FPSController::OilSprayPose);
    c.Field("HandObjectThrow", &SC_FPSController::HandObjectThrow);
    c.Field("isFryPanInHand", &SC_FPSController::isFryPanInHand);
    c.Field("isRunning", &SC_FPSController::isRunning);
}

// Published already at creation as well: a level that hides the player during its opening cut
// scene still reaches the controller.
void SC_FPSController::Awake() {
    instance = this;
    characterController = GetComponent<CharacterController>();
}

void SC_FPSController::Start() {
    instance = this;
    characterController = GetComponent<CharacterController>();
}

void SC_FPSController::Update() {
    TouchInput& input = world().input();
    Vec3 forward = object().forward();
    Vec3 right = object().right();

    // Follows the key alone, so it can be true while standing still; the run animation also needs
    // a non-zero speed.
    isRunning = input.GetKey(Key::LeftShift);
    float speed = isRunning ? runningSpeed : walkingSpeed;
    // With canMove off both speeds are 0. The hands then fall to their idle pose, while gravity
    // and any speed already gained upwards still act.
    float forwardSpeed = canMove ? speed * input.GetAxis(Axis::Vertical) : 0;
    float sideSpeed = canMove ? speed * input.GetAxis(Axis::Horizontal) : 0;

    // Saved first because the next line replaces the whole vector. Without it a jump or fall would
    // lose its speed each frame. The y part that a tilted forward vector may bring in is
    // overwritten further down.
    float vertical = moveDirection.y;
    moveDirection = forward * forwardSpeed + right * sideSpeed;

    // Straight movement along one axis runs both parts; the moving part then has the last word.
    if (forwardSpeed == 0 || sideSpeed == 0) IdleHands();
    // Walking straight ahead with the apple, IdleHands sets ApplePoseIdle, then MovingHands sets
    // ApplePoseWalk and clears ApplePoseIdle. On a diagonal only MovingHands runs, so flags it
    // does not write, such as ThrowObjects, keep their values.
    if (forwardSpeed != 0 || sideSpeed != 0) MovingHands();

    // Must follow the hand methods, or IdleHands would set the idle pose again after it is cleared
    // here. HandObjectThrow is left set: ThrowEventCall clears it once the copy is released, and
    // until then a held key repeats these writes.
    if (input.GetKey(Key::T) && HandObjectThrow) {
        // The item leaves the hand at the throw clip's release event, not here.
        isFryPanInHand = false;
        anim->SetBool("ThrowObjects", true);
        anim->SetBool("ApplePoseIdle", false);
        anim->SetBool("BubbleGunPoseIdle", false);
    }
    // Comes after the throw, so a pan thrown in this frame skips it. The two flags are written as
    // opposites in each frame, and the FryPanPoseIdle value written here replaces the one from the
    // hand methods.
    if (isFryPanInHand) {
        bool pressed = input.GetButtonDown("Fire1");
        anim->SetBool("FryPanPoseIdle", !pressed);
        anim->SetBool("FryPanPoseHitting", pressed);
    }
    // These keys only switch the gestures on. IdleHands switches them off with empty hands, and
    // since it ran earlier in the frame, a held key wins.
    if (input.GetKey(Key::O)) anim->SetBool("ComeCallOneHand", true);
    if (input.GetKey(Key::I)) anim->SetBool("ThumbDown", true);

    bool grounded = characterController->isGrounded();
    // A jump sets the speed outright instead of adding to it; otherwise the saved speed carries
    // on.
    moveDirection.y = input.GetKey(Key::Space) && canMove && grounded ? jumpSpeed : vertical;
    // Grounded was read before the move, so the take-off frame keeps the full jumpSpeed. At 60
    // frames a second gravity 20 then takes about 0.33 off per frame, which brings a jump speed of
    // 8 to zero after 0.4 seconds.
    if (!grounded) moveDirection.y -= gravity * time().deltaTime;

    // moveDirection is a velocity, so it is scaled by the frame time here. Gravity is scaled twice
    // in total: once into speed, once into distance.
    characterController->Move(moveDirection * time().deltaTime);

    if (canMove) Look();
}

// Pitch goes to the camera alone and yaw to the whole body, so looking up or down does not tilt
// the walking direction.
void SC_FPSController::Look() {
    TouchInput& input = world().input();
    rotationX -= input.GetAxis(Axis::MouseY) * lookSpeed;
    // The pitch is accumulated in rotationX and set as an absolute angle, which is what lets the
    // limit hold: at 42 degrees, an axis of -3 with lookSpeed 2 gives 48, cut to 45. lookXLimit
    // must not be negative, since std::clamp needs its lower bound first.
    rotationX = std::clamp(rotationX, -lookXLimit, lookXLimit);
    playerCamera->object().SetLocalRotation(Euler(rotationX, 0, 0));
    // Per frame, not per second: the look pad already reports a per-frame delta.
    float yaw = input.GetAxis(Axis::MouseX) * lookSpeed;
    object().SetRotation(object().rotation() * Euler(0, yaw, 0));
}

// Clears before it sets, because the parameter to switch on is itself in the table. A new pose
// parameter has to be added to kPoseParameters, or it would stay on beside the next pose.
void SC_FPSController::OnlyPoseParameter(NameId on) {
    Animator& a = *anim;
    for (NameId p : kPoseParameters) a.SetBool(p, false);
    a.SetBool(on, true);
}

// The empty hands use their own list, because the gestures and the throw must be switched off as
// well. The item branches leave Idle, Run and Walk alone.
void SC_FPSController::IdleHands() {
    Animator& a = *anim;
    if (NoItemPose) {
        a.SetBool("Idle", true);
        for (NameId p : kEmptyHandsOff) a.SetBool(p, false);
    } else if (ApplePose) {
        OnlyPoseParameter("ApplePoseIdle");
    } else if (GunPose) {
        OnlyPoseParameter("BubbleGunPoseIdle");
    } else if (FryPanPose) {
        OnlyPoseParameter("FryPanPoseIdle");
    } else if (TorchPose) {
        OnlyPoseParameter("TorchIdle");
    } else if (OilSprayPose) {
        OnlyPoseParameter("OilCanPoseIdle");
    }
}

// Writes only the parameters of the chosen pose. Walk and run are set as opposites, so changing
// gait in mid-step needs no extra clearing.
void SC_FPSController::MovingHands() {
    Animator& a = *anim;
    bool run = isRunning;
    if (NoItemPose) {
        a.SetBool("Run", run);
        a.SetBool("Walk", !run);
        a.SetBool("Idle", false);
    } else if (ApplePose) {
        a.SetBool("ApplePoseRunning", run);
        a.SetBool("ApplePoseWalk", !run);
        a.SetBool("ApplePoseIdle", false);
    } else if (GunPose) {
        a.SetBool("BubbleGunPoseRunning", run);
        a.SetBool("BubbleGunPoseWalk", !run);
        a.SetBool("BubbleGunPoseIdle", false);
    } else if (FryPanPose) {
        a.SetBool("FryPanPoseRunning", run);
        a.SetBool("FryPanPoseWalk", !run);
        a.SetBool("FryPanPoseIdle", false);
    } else if (TorchPose) {
        a.SetBool("TorchRunning", run);
        a.SetBool("TorchWalk", !run);
        a.SetBool("TorchIdle", false);
    } else if (OilSprayPose) {
        a.SetBool("OilCanPoseIdle", false);
        a.SetBool("OilCanPoseRunning", run);
        a.SetBool("OilCanPosePour", false);
        a.SetBool("OilCanPoseWalking", !run);
    }
}
