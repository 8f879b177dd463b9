// The console's movement commands: they walk and turn the player through its own axes, the way
// a person at the controls would, and never move it directly (except `teleport`).
#include <cmath>
#include <cstdio>

#include "app/Console.h"
#include "app/ParseNumber.h"
#include "app/PathFinder.h"
#include "platform/Scene.h"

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

Console::Result Console::Teleport(const std::vector<std::string>& args) {
    if (args.size() != 1) return Malformed("teleport takes one object name");
    SceneObject* target = world_.Find(args[0]);
    if (!target) return Failed("no object named \"" + args[0] + "\"");
    SceneObject* player = Player();
    if (!player) return Failed("there is no active player to teleport");
    player->SetPosition(target->position());
    return std::nullopt;
}

Console::Result Console::Goto(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 3) return Malformed("goto takes NAME [RADIUS] [SECONDS]");
    float radius = 1, limit = 30;
    if ((args.size() > 1 && (!ParseReal(args[1], radius) || radius < 0)) ||
        (args.size() > 2 && (!ParseReal(args[2], limit) || limit <= 0))) {
        return Malformed("goto takes a radius of 0 or more and a positive time limit in seconds");
    }
    SceneObject* target = world_.Find(args[0]);
    if (!target) return Failed("no object named \"" + args[0] + "\" to go to");
    SceneObject* player = Player();
    if (!player) return Failed("there is no active player to walk");

    auto plan = [&](std::vector<Vec3>& corners) {
        corners.clear();
        if (!FindPath(world_, player->position(), target->position(), corners) || corners.empty()) {
            corners = {target->position()};
        }
    };
    std::vector<Vec3> corners;
    plan(corners);
    size_t next = 0;
    float elapsed = 0, sinceProgress = 0;
    float best = Flat(player->position(), target->position());
    TouchInput& input = world_.input();
    auto stop = [&] {
        input.SetAxis(platform::Axis::Vertical, 0);
        input.SetAxis(platform::Axis::Horizontal, 0);
    };
    while (elapsed < limit) {
        SceneObject* p = Player();
        if (!p) {
            stop();
            return Failed("goto " + args[0] + ": the player left the scene on the way");
        }
        player = p;
        Vec3 at = player->position();
        float left = Flat(at, target->position());
        if (left <= radius) {
            stop();
            Frame();  // one frame to stand still
            return std::nullopt;
        }
        while (next + 1 < corners.size() && Flat(at, corners[next]) < 0.3f) ++next;
        Vec3 dir = corners[next] - at;
        dir.y = 0;
        if (glm::length(dir) > 1e-4f) dir = glm::normalize(dir);
        Vec3 fwd = player->forward(), right = player->right();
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
        if (left < best - 0.05f) {
            best = left;
            sinceProgress = 0;
        } else if ((sinceProgress += frameTime_) > 1.0f) {
            // Blocked for a second: plan again from here, in case a door opened or closed.
            plan(corners);
            next = 0;
            sinceProgress = 0;
        }
    }
    stop();
    Vec3 at = player->position();
    char dist[32];
    std::snprintf(dist, sizeof dist, "%.2f", Flat(at, target->position()));
    return Failed("goto " + args[0] + ": stuck at " + Where(at) + " after " +
                  std::to_string(int(limit)) + " s, " + dist + " m from it");
}

Console::Result Console::Face(const std::vector<std::string>& args) {
    if (args.size() != 1) return Malformed("face takes one object name");
    SceneObject* target = world_.Find(args[0]);
    if (!target) return Failed("no object named \"" + args[0] + "\" to face");
    SceneObject* player = Player();
    if (!player) return Failed("there is no active player to turn");
    Camera* cam = player->GetComponentInChildren<Camera>();
    SceneObject& eye = cam ? cam->object() : *player;
    AxisServo yaw, pitch;
    TouchInput& input = world_.input();
    int pitchStuck = 0;  // frames the view would not tilt further: it is at its limit
    float lastPitch = Pitch(eye.forward());
    for (int frame = 0; frame < 240; ++frame) {
        Vec3 d = target->position() - eye.position();
        float yawError = Wrap(Yaw(d) - Yaw(player->forward()));
        float pitchError = Pitch(d) - Pitch(eye.forward());
        float nowPitch = Pitch(eye.forward());
        pitchStuck = std::abs(nowPitch - lastPitch) < 1e-5f ? pitchStuck + 1 : 0;
        lastPitch = nowPitch;
        bool pitchDone = std::abs(pitchError) < glm::radians(2.0f) || pitchStuck > 10;
        if (std::abs(yawError) < glm::radians(1.0f) && pitchDone) {
            input.SetAxis(platform::Axis::MouseX, 0);
            input.SetAxis(platform::Axis::MouseY, 0);
            return std::nullopt;
        }
        input.SetAxis(platform::Axis::MouseX, yaw.Next(Yaw(player->forward()), yawError));
        input.SetAxis(platform::Axis::MouseY,
                      cam ? pitch.Next(Pitch(eye.forward()), pitchError) : 0);
        Frame();
    }
    input.SetAxis(platform::Axis::MouseX, 0);
    input.SetAxis(platform::Axis::MouseY, 0);
    return Failed("face " + args[0] + ": the view did not come round to it in 4 s");
}

}  // namespace app
