#pragma once

#include "platform/World.h"

namespace platform {

enum class LightKind { Directional, Point, Spot };

// A light: the directional light is the sun (or the moon); point and spot lights light rooms,
// the torch is a spot light on the player's camera.
class Light : public Behaviour<Light> {
  public:
    static constexpr const char* kClassName = "Light";
    static void Describe(ClassBuilder<Light>& c) {
        c.Field("intensity", &Light::intensity);
        c.Field("range", &Light::range);
        c.Field("spotAngle", &Light::spotAngle);
    }
    LightKind kind = LightKind::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;      // metres, point and spot
    float spotAngle = 45;  // degrees, full cone
};

}  // namespace platform
