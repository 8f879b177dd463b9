/*
 * Adds a new particle system to an object and copies a look's values into it; changing the
 * returned effect leaves the shared look as it was.
 */
#include "content/Looks.h"

namespace content::look {

platform::ParticleSystem& Emit(platform::SceneObject& object, const Particles& look) {
    auto& p = object.AddComponent<platform::ParticleSystem>();
    p.color = look.color;
    p.rate = look.rate;
    p.speed = look.speed;
    p.lifetime = look.lifetime;
    p.size = look.size;
    p.radius = look.radius;
    p.gravity = look.gravity;
    return p;
}

}  // namespace content::look
