#include "platform/window/ProceduralPose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

namespace platform::window {

namespace {

bool Contains(const std::string& text, const char* word) {
    std::string lower(text.size(), ' ');
    std::transform(text.begin(), text.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.find(word) != std::string::npos;
}

Motion FromName(const std::string& name) {
    if (name.empty()) return Motion::Still;
    if (Contains(name, "throw") || Contains(name, "hitting") || Contains(name, "pour"))
        return Motion::Swing;
    if (Contains(name, "attack")) return Motion::Lunge;
    if (Contains(name, "hit")) return Motion::Stagger;
    if (Contains(name, "fall")) return Motion::Fall;
    if (Contains(name, "bye") || Contains(name, "unlock")) return Motion::Rock;
    if (Contains(name, "run")) return Motion::Run;
    if (Contains(name, "walk")) return Motion::Walk;
    return Motion::Still;
}

}  // namespace

Motion MotionOf(const Animator& animator) {
    Motion m = FromName(animator.currentClip());
    if (m != Motion::Still) return m;
    // Without clips the bools alone tell it; a one-off gesture outranks the walk under it.
    Motion best = Motion::Still;
    for (const AnimatorBool& p : animator.bools()) {
        if (!p.value) continue;
        Motion b = FromName(p.name);
        if (b == Motion::Swing || b == Motion::Lunge || b == Motion::Stagger || b == Motion::Fall ||
            b == Motion::Rock)
            return b;
        if (static_cast<int>(b) > static_cast<int>(best)) best = b;
    }
    return best;
}

Mat4 PoseOffset(Motion motion, float clipTime, double time) {
    constexpr float kTau = 6.2831853f;
    float t = static_cast<float>(time);
    switch (motion) {
        case Motion::Still:
            return glm::translate(Mat4(1), Vec3(0, 0.004f * std::sin(t * 1.6f), 0));  // breathing
        case Motion::Walk:
        case Motion::Run: {
            bool run = motion == Motion::Run;
            float rate = run ? 2.6f : 1.7f;  // steps per second
            float phase = t * rate * kTau * 0.5f;
            float lift = (run ? 0.045f : 0.025f) * std::abs(std::sin(phase));
            float sway = (run ? 0.02f : 0.012f) * std::sin(phase);
            return glm::translate(Mat4(1), Vec3(sway, lift, 0));
        }
        case Motion::Swing: {
            // Back, then through: the first third winds up, the rest follows through.
            float u = std::clamp(clipTime / 0.6f, 0.0f, 1.0f);
            float angle = u < 0.33f ? -35.0f * (u / 0.33f) : -35.0f + 70.0f * ((u - 0.33f) / 0.67f);
            return glm::rotate(Mat4(1), glm::radians(angle * (1 - u * 0.5f)), Vec3(1, 0, 0));
        }
        case Motion::Lunge: {
            float u = std::clamp(clipTime / 1.5f, 0.0f, 1.0f);
            float reach = 0.25f * std::sin(u * kTau * 0.5f);
            return glm::translate(Mat4(1), Vec3(0, 0, reach)) *
                   glm::rotate(Mat4(1), glm::radians(15.0f * std::sin(u * kTau * 0.5f)),
                               Vec3(1, 0, 0));
        }
        case Motion::Stagger: {
            // Knocked back on the heels, a wobble to the side, and upright again within the clip.
            float u = std::clamp(clipTime / 1.0f, 0.0f, 1.0f);
            float fade = 1 - u;
            float back = -18.0f * std::sin(u * kTau * 0.5f) * fade;
            float wobble = 7.0f * std::sin(u * kTau * 1.5f) * fade;
            return glm::translate(Mat4(1), Vec3(0, 0, -0.12f * std::sin(u * kTau * 0.5f))) *
                   glm::rotate(Mat4(1), glm::radians(back), Vec3(1, 0, 0)) *
                   glm::rotate(Mat4(1), glm::radians(wobble), Vec3(0, 0, 1));
        }
        case Motion::Rock: {
            // Side to side about the forward axis: a wave goodbye, a key worked in a lock.
            float angle = 12.0f * std::sin(t * 1.8f * kTau);
            return glm::rotate(Mat4(1), glm::radians(angle), Vec3(0, 0, 1));
        }
        case Motion::Fall: {
            // Tips over backwards about the middle of the body within the first second and
            // stays lying: a figure held in the air lies where it hangs.
            constexpr float kMiddle = 1.0f;  // metres above the feet
            float u = std::clamp(clipTime, 0.0f, 1.0f);
            return glm::translate(Mat4(1), Vec3(0, kMiddle, 0)) *
                   glm::rotate(Mat4(1), glm::radians(-80.0f * u), Vec3(1, 0, 0)) *
                   glm::translate(Mat4(1), Vec3(0, -kMiddle, 0));
        }
    }
    return Mat4(1);
}

}  // namespace platform::window
