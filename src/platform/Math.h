#pragma once

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Colours are linear RGBA in 0..1.
using Color = glm::vec4;

inline Quat Euler(float xDeg, float yDeg, float zDeg) {
    return Quat(glm::radians(Vec3(xDeg, yDeg, zDeg)));
}
inline Quat Identity() {
    return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// The game's axes: +y up, +z forward, +x right.
inline Vec3 Forward(const Quat& q) {
    return q * Vec3(0, 0, 1);
}
inline Vec3 Right(const Quat& q) {
    return q * Vec3(1, 0, 0);
}
inline Vec3 Up(const Quat& q) {
    return q * Vec3(0, 1, 0);
}

}  // namespace platform
