// The console's movement commands: they walk and turn the player through its own axes, the way
// a person at the controls would, and never move it directly (except `teleport`).
#include <cmath>
#include <cstdio>

#include "app/Console.h"
#include "app/ParseNumber.h"
#include "app/PathFinder.h"
#include "levels/HingedDoor.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "player/Door.h"

namespace app {

using namespace platform;

namespace {

float Flat(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

std::string Where(const Vec3& p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return buf;
}

std::string Metres(float m) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f m", m);
    return buf;
}

float Wrap(float radians) {
    while (radians > glm::pi<float>()) radians -= glm::two_pi<float>();
    while (radians < -glm::pi<float>()) radians += glm::two_pi<float>();
    return radians;
}

float Yaw(const Vec3& f) {
    return std::atan2(f.x, f.z);
}
float Pitch(const Vec3& f) {
    return std::atan2(f.y, glm::length(Vec2(f.x, f.z)));
}

// The name a script finds it by: its path from its root.
std::string PathOf(const SceneObject& o) {
    return o.parent() ? PathOf(*o.parent()) + "/" + o.name() : o.name();
}

// What the player's body runs into, walking from `at` towards `toward`: the first solid thing
// within a stride of its front, at chest height; null when nothing is there.
SceneObject* InFront(World& world, SceneObject& player, const Vec3& at, const Vec3& toward) {
    constexpr float kChest = 1.0f;  // metres above the feet
    constexpr float kReach = 1.0f;  // metres: past the body's radius, short of the next room
    Vec3 heading = toward - at;
    heading.y = 0;
    if (glm::length(heading) < 1e-4f) return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(world, at + Vec3(0, kChest, 0), glm::normalize(heading), kReach, hit,
                          &player))
        return nullptr;
    return hit.object;
}

// A door at rest in its closed pose. One on its way open or shut is not: it will be out of
// the way, or shut, in a moment.
bool ShutDoor(const SceneObject& o) {
    if (auto* hinged = o.GetComponent<HingedDoor>()) return hinged->angle == 0;
    if (auto* door = o.GetComponent<Door>()) return !door->isOpen && !door->motionRunning();
    return false;
}

// Learns how far one unit of a look axis turns the view, so it works whatever the look rates.
struct AxisServo {
    float gain = 0;  // radians per unit of axis, as last observed
    float lastAxis = 0;
    float lastAngle = 0;
    bool primed = false;

    float Next(float angle, float error) {
        if (primed && std::abs(lastAxis) > 1e-4f) {
            float observed = Wrap(angle - lastAngle) / lastAxis;
            if (std::abs(observed) > 1e-5f) gain = observed;
        }
        float axis = std::abs(gain) > 1e-5f ? error / gain : (error > 0 ? 0.2f : -0.2f);
        axis = glm::clamp(axis, -1.0f, 1.0f);
        lastAxis = axis;
        lastAngle = angle;
        primed = true;
        return axis;
    }
};

}  // namespace

Console::Result Console::Teleport(const ConsoleLine& l) {
    SceneObject* target = world_.Find(l.args[0]);
    if (!target) return Failed("no object named \"" + l.args[0] + "\"");
    SceneObject* player = Player();
    if (!player) return Failed("there is no active player to teleport");
    player->SetPosition(target->position());
    return std::nullopt;
}

// The motion commands span many frames, and any frame may destroy what they work on: a replay
// or the next level replaces the whole scene after its delay. So they hold the player, the
// target and the eye by references that empty when the object goes, and check them after every
// frame; a scene replaced under the command ends it with a clear failure.
struct Console::MotionFrame {
    ObjectRef player;
    ObjectRef target;
    ObjectRef eye;  // the player's camera, or the player where it has none
    bool hasCamera = false;
};

std::optional<std::string> Console::LostOnTheWay(const std::string& verb, const std::string& name,
                                                 uint64_t sceneAtStart,
                                                 const MotionFrame& f) const {
    std::string what = verb + " " + name + ": ";
    if (world_.scenesLoaded() != sceneAtStart)
        return what + "the scene was replaced on the way (now \"" + world_.sceneName() + "\")";
    if (!f.target) return what + "it left the scene on the way";
    if (!f.player || !f.eye) return what + "the player left the scene on the way";
    return std::nullopt;
}

Console::Result Console::Goto(const ConsoleLine& l) {
    const std::string& name = l.args[0];
    auto radius = static_cast<float>(l.numbers[0]), limit = static_cast<float>(l.numbers[1]);
    MotionFrame f;
    f.target = world_.Find(name);
    if (!f.target) return Failed("no object named \"" + name + "\" to go to");
    f.player = f.eye = Player();
    if (!f.player) return Failed("there is no active player to walk");
    uint64_t scene = world_.scenesLoaded();

    auto plan = [&](std::vector<Vec3>& corners) {
        corners.clear();
        Vec3 from = f.player->position(), to = f.target->position();
        if (!FindPath(world_, from, to, corners) || corners.empty()) corners = {to};
    };
    std::vector<Vec3> corners;
    plan(corners);
    size_t next = 0;
    float elapsed = 0, sinceProgress = 0;
    float best = Flat(f.player->position(), f.target->position());
    TouchInput& input = world_.input();
    auto stop = [&] {
        input.SetAxis(platform::Axis::Vertical, 0);
        input.SetAxis(platform::Axis::Horizontal, 0);
    };
    std::optional<float> leftBeforeFrame;
    while (elapsed < limit) {
        if (world_.device().quitRequested()) {
            stop();
            return std::nullopt;  // the run ends here, where the script says it did
        }
        if (leftBeforeFrame) {
            f.player = f.eye = Player();  // the active player: one that is caught stops the walk
            if (auto gone = LostOnTheWay("goto", name, scene, f)) {
                stop();
                return Failed(*gone);
            }
            if (*leftBeforeFrame < best - 0.05f) {
                best = *leftBeforeFrame;
                sinceProgress = 0;
            } else if ((sinceProgress += frameTime_) > 1.0f) {
                // Blocked for a second. The mesh runs through doorways whether their doors are
                // open or not, so a shut door would hold the walk until time runs out; opening
                // it is the script's, by the player's own controls, so say which one it is.
                Vec3 at = f.player->position();
                SceneObject* ahead = InFront(world_, *f.player, at, corners[next]);
                if (ahead && ShutDoor(*ahead)) {
                    stop();
                    return Failed("goto " + name + ": the closed door " + PathOf(*ahead) +
                                  " stands in the way at " + Where(at) + ", " +
                                  Metres(Flat(at, f.target->position())) +
                                  " from it; open it first");
                }
                // Plan again from here, in case a door opened or closed.
                plan(corners);
                next = 0;
                sinceProgress = 0;
            }
        }
        Vec3 at = f.player->position();
        float left = Flat(at, f.target->position());
        leftBeforeFrame = left;
        if (left <= radius) {
            stop();
            Frame();  // one frame to stand still
            return std::nullopt;
        }
        while (next + 1 < corners.size() && Flat(at, corners[next]) < 0.3f) ++next;
        Vec3 dir = corners[next] - at;
        dir.y = 0;
        if (glm::length(dir) > 1e-4f) dir = glm::normalize(dir);
        Vec3 fwd = f.player->forward(), right = f.player->right();
        fwd.y = right.y = 0;
        float v = glm::dot(dir, glm::normalize(fwd)), h = glm::dot(dir, glm::normalize(right));
        float scale = std::max(std::abs(v), std::abs(h));
        if (scale > 1e-4f) {
            v /= scale;
            h /= scale;
        }
        input.SetAxis(platform::Axis::Vertical, v);
        input.SetAxis(platform::Axis::Horizontal, h);
        Frame();
        elapsed += frameTime_;
    }
    stop();
    f.player = f.eye = Player();
    if (auto gone = LostOnTheWay("goto", name, scene, f)) return Failed(*gone);
    Vec3 at = f.player->position();
    std::string against;
    if (SceneObject* ahead = InFront(world_, *f.player, at, corners[next]))
        against = ", against " + PathOf(*ahead);
    return Failed("goto " + name + ": stuck at " + Where(at) + " after " +
                  std::to_string(int(limit)) + " s, " + Metres(Flat(at, f.target->position())) +
                  " from it" + against);
}

Console::Result Console::Face(const ConsoleLine& l) {
    const std::string& name = l.args[0];
    MotionFrame f;
    f.target = world_.Find(name);
    if (!f.target) return Failed("no object named \"" + name + "\" to face");
    f.player = Player();
    if (!f.player) return Failed("there is no active player to turn");
    Camera* cam = f.player->GetComponentInChildren<Camera>();
    f.hasCamera = cam != nullptr;
    f.eye = cam ? &cam->object() : f.player.get();
    uint64_t scene = world_.scenesLoaded();
    AxisServo yaw, pitch;
    TouchInput& input = world_.input();
    auto stop = [&] {
        input.SetAxis(platform::Axis::MouseX, 0);
        input.SetAxis(platform::Axis::MouseY, 0);
    };
    int pitchStuck = 0;  // frames the view would not tilt further: it is at its limit
    float lastPitch = Pitch(f.eye->forward());
    for (int frame = 0; frame < 240; ++frame) {
        if (world_.device().quitRequested()) break;
        if (auto gone = LostOnTheWay("face", name, scene, f)) {
            stop();
            return Failed(*gone);
        }
        Vec3 d = f.target->position() - f.eye->position();
        float yawError = Wrap(Yaw(d) - Yaw(f.player->forward()));
        float pitchError = Pitch(d) - Pitch(f.eye->forward());
        float nowPitch = Pitch(f.eye->forward());
        pitchStuck = std::abs(nowPitch - lastPitch) < 1e-5f ? pitchStuck + 1 : 0;
        lastPitch = nowPitch;
        bool pitchDone = std::abs(pitchError) < glm::radians(2.0f) || pitchStuck > 10;
        if (std::abs(yawError) < glm::radians(1.0f) && pitchDone) {
            stop();
            return std::nullopt;
        }
        input.SetAxis(platform::Axis::MouseX, yaw.Next(Yaw(f.player->forward()), yawError));
        input.SetAxis(platform::Axis::MouseY,
                      f.hasCamera ? pitch.Next(Pitch(f.eye->forward()), pitchError) : 0);
        Frame();
    }
    stop();
    if (world_.device().quitRequested()) return std::nullopt;
    return Failed("face " + name + ": the view did not come round to it in 4 s");
}

}  // namespace app
