#pragma once

#include "platform/Physics.h"
#include "platform/Scene.h"

// Walks, runs, jumps and looks with the touch controls, and plays the hands' idle, walk or run
// animation of the pose that fits the item in hand. Other components choose the pose through
// the pose flags; this one only reads them, in a fixed priority order.
class SC_FPSController : public platform::Behaviour<SC_FPSController> {
  public:
    static constexpr const char* kClassName = "SC_FPSController";
    static inline platform::Published<SC_FPSController> instance;
    static void Describe(platform::ClassBuilder<SC_FPSController>& c);

    float walkingSpeed = 7.5f;   // metres per second
    float runningSpeed = 11.5f;  // metres per second, while the run key is held
    float jumpSpeed = 8;         // metres per second upwards at take-off
    float gravity = 20;          // metres per second squared, while airborne
    platform::Ref<platform::Camera> playerCamera;
    float lookSpeed = 2;    // degrees per unit of look axis, per frame
    float lookXLimit = 45;  // degrees of pitch, up and down

  private:
    platform::Ref<platform::CharacterController> characterController;
    platform::Vec3 moveDirection{0};  // metres per second, carried between frames
    float rotationX = 0;              // degrees of camera pitch

  public:
    bool canMove = true;
    platform::Ref<platform::Animator> anim;
    bool NoItemPose = true;
    bool ApplePose = false;
    bool FryPanPose = false;
    bool GunPose = false;
    bool TorchPose = false;
    bool OilSprayPose = false;
    bool HandObjectThrow = false;
    bool isFryPanInHand = false;

  private:
    bool isRunning = false;

  public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void Update();

  private:
    void IdleHands();
    void MovingHands();
    // Sets `on` true and every other item-pose parameter false.
    void OnlyPoseParameter(platform::NameId on);
    void Look();
};
