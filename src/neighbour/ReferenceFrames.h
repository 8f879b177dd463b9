#pragma once

// Some scene values are tuned per frame (a follower's step, a wheel's turn). They are taken at
// a fixed reference rate, so the motion per second does not change with the real frame rate:
// at 60 frames a second a frame moves exactly its tuned step.
constexpr float kReferenceFrameRate = 60;  // frames per second

// How many reference frames `deltaTime` seconds are.
inline float ReferenceFrames(float deltaTime) {
    return deltaTime * kReferenceFrameRate;
}
