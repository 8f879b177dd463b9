#pragma once

// What the physics components keep of the physics behind them, by name only.
namespace platform::physics {
struct Entry;
class PhysicsWorld;
}  // namespace platform::physics
