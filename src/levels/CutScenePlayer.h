#pragma once

#include <vector>

#include "platform/Scene.h"

// Plays a cut scene while its object is active: its camera (a child with a higher depth than
// the player's, so it takes over the view) flies along its keyframes looking at a moving
// target, and its actors walk their own keyframe paths. Each activation plays from the start.
class CutScenePlayer : public platform::Behaviour<CutScenePlayer> {
  public:
    static constexpr const char* kClassName = "CutScenePlayer";
    static void Describe(platform::ClassBuilder<CutScenePlayer>& c);

    // Where the camera is and what it looks at, `time` seconds into the scene.
    struct CameraKey {
        float time;
        platform::Vec3 position;
        platform::Vec3 lookAt;
    };
    // Where an actor stands `time` seconds into the scene, and how far it leans back about its
    // feet (degrees: 90 lies on its back, as after a slip).
    struct ActorKey {
        float time;
        platform::Vec3 position;
        float tilt = 0;
    };
    struct Actor {
        platform::ObjectRef actor;
        std::vector<ActorKey> path;
        bool faceWhereGoing = true;                    // turn the actor towards its motion
        platform::Quat facing = platform::Identity();  // upright, the way it last walked
    };

    platform::ObjectRef cameraObject;  // the child carrying the cut scene's Camera
    std::vector<CameraKey> cameraPath;
    std::vector<Actor> actors;
    float length = 0;   // seconds the scene runs: its last key
    float elapsed = 0;  // seconds since this activation, scaled time

    void OnEnable() override;
    void Update();

    // The pose at `t` seconds, eased between keys; held before the first and after the last.
    static platform::Vec3 PositionAt(const std::vector<ActorKey>& path, float t);
    static float TiltAt(const std::vector<ActorKey>& path, float t);
    static CameraKey CameraAt(const std::vector<CameraKey>& path, float t);

  private:
    void Pose();
    void PoseLeaning(Actor& a, platform::Vec3 step);
};
