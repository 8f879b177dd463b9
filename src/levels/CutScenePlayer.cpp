#include "levels/CutScenePlayer.h"

#include <cmath>

using namespace platform;

namespace {

// Eases in and out of each key, so the camera does not jerk at a keyframe.
float Ease(float u) {
    return u * u * (3 - 2 * u);
}

template <class Key>
size_t Segment(const std::vector<Key>& keys, float t, float& u) {
    size_t i = 0;
    while (i + 2 < keys.size() && t > keys[i + 1].time) ++i;
    float span = keys[i + 1].time - keys[i].time;
    u = span > 0 ? glm::clamp((t - keys[i].time) / span, 0.0f, 1.0f) : 1.0f;
    u = Ease(u);
    return i;
}

bool Leans(const std::vector<CutScenePlayer::ActorKey>& path) {
    for (const auto& key : path) {
        if (key.tilt != 0) return true;
    }
    return false;
}

// Upright, facing along `step` (horizontal).
Quat Facing(Vec3 step) {
    return glm::quatLookAtLH(glm::normalize(step), Vec3(0, 1, 0));
}

Quat FirstFacing(const std::vector<CutScenePlayer::ActorKey>& path) {
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        Vec3 d = path[i + 1].position - path[i].position;
        d.y = 0;
        if (glm::length(d) > 1e-4f) return Facing(d);
    }
    return Identity();
}

}  // namespace

void CutScenePlayer::Describe(ClassBuilder<CutScenePlayer>& c) {
    c.Field("cameraObject", &CutScenePlayer::cameraObject);
    c.Field("length", &CutScenePlayer::length);
    c.Field("elapsed", &CutScenePlayer::elapsed);
}

Vec3 CutScenePlayer::PositionAt(const std::vector<ActorKey>& path, float t) {
    if (path.empty()) return Vec3(0);
    if (path.size() == 1) return path[0].position;
    float u = 0;
    size_t i = Segment(path, t, u);
    return glm::mix(path[i].position, path[i + 1].position, u);
}

float CutScenePlayer::TiltAt(const std::vector<ActorKey>& path, float t) {
    if (path.empty()) return 0;
    if (path.size() == 1) return path[0].tilt;
    float u = 0;
    size_t i = Segment(path, t, u);
    return glm::mix(path[i].tilt, path[i + 1].tilt, u);
}

CutScenePlayer::CameraKey CutScenePlayer::CameraAt(const std::vector<CameraKey>& path, float t) {
    if (path.empty()) return {t, Vec3(0), Vec3(0, 0, 1)};
    if (path.size() == 1) return path[0];
    float u = 0;
    size_t i = Segment(path, t, u);
    return {t, glm::mix(path[i].position, path[i + 1].position, u),
            glm::mix(path[i].lookAt, path[i + 1].lookAt, u)};
}

void CutScenePlayer::OnEnable() {
    elapsed = 0;
    for (Actor& a : actors) {
        // Back at the start is no step to turn along.
        if (a.actor && !a.path.empty()) a.actor->SetPosition(PositionAt(a.path, 0));
        // Before it has moved, a leaning actor faces the way its path first leads (or, standing
        // still, the way it was built to face): a replay starts upright whatever the last ended in.
        a.facing = a.faceWhereGoing ? FirstFacing(a.path) : Identity();
    }
    Pose();
}

void CutScenePlayer::Update() {
    elapsed += time().deltaTime;
    Pose();
}

void CutScenePlayer::Pose() {
    if (cameraObject && !cameraPath.empty()) {
        CameraKey key = CameraAt(cameraPath, elapsed);
        cameraObject->SetPosition(key.position);
        cameraObject->LookAt(key.lookAt);
    }
    for (Actor& a : actors) {
        if (!a.actor || a.path.empty()) continue;
        Vec3 before = a.actor->position();
        Vec3 now = PositionAt(a.path, elapsed);
        a.actor->SetPosition(now);
        Vec3 step = now - before;
        step.y = 0;
        if (Leans(a.path)) {
            PoseLeaning(a, step);
        } else if (a.faceWhereGoing && glm::length(step) > 1e-4f) {
            a.actor->LookAt(now + step);
        }
    }
}

// A leaning actor is turned from the way it faces upright, which its own rotation no longer
// shows once it tips: the last way it walked.
void CutScenePlayer::PoseLeaning(Actor& a, Vec3 step) {
    if (a.faceWhereGoing && glm::length(step) > 1e-4f) a.facing = Facing(step);
    a.actor->SetRotation(a.facing * Euler(-TiltAt(a.path, elapsed), 0, 0));
}
