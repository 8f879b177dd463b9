#include "player/oilpour.h"

#include <algorithm>
#include <cmath>

namespace {
// The pump's direction comes from float rotations; an angle set to exactly the start angle
// must still count as within it.
constexpr double kAngleRounding = 1e-3;  // degrees
}  // namespace

void oilpour::Describe(platform::ClassBuilder<oilpour>& c) {
    c.Field("Oil", &oilpour::Oil);
    c.Field("OilStartAngle", &oilpour::OilStartAngle);
}

void oilpour::Update() {
    platform::Vec3 f = object().forward();
    // Between the forward direction and straight down, from its sine and cosine: exact at
    // every angle, where an arc cosine loses its digits near 0 and 180 degrees.
    double down = -double(f.y);
    double across = std::sqrt(double(f.x) * f.x + double(f.z) * f.z);
    double angle = std::atan2(across, down) * 180.0 / M_PI;
    Oil->SetActive(angle <= double(OilStartAngle) + kAngleRounding);
}
