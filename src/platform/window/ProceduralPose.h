#pragma once

#include "platform/Math.h"
#include "platform/look/Animator.h"

namespace platform::window {

// What an animator's parameters say the body is doing, as far as the drawing cares.
enum class Motion { Still, Walk, Run, Swing, Lunge, Stagger, Fall, Rock };

Motion MotionOf(const Animator& animator);

// A small offset in the animated object's own space: a bob while walking, a swing while
// throwing, a stagger when struck, a fall. The models are built from primitives, so a few
// centimetres and degrees read as motion.
Mat4 PoseOffset(Motion motion, float clipTime, double time);

}  // namespace platform::window
