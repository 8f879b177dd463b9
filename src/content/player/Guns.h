#pragma once

#include "content/player/Items.h"
#include "platform/Scene.h"

namespace content {

// The working parts of a gun's hand model: its muzzle point and flashes, and what it fires,
// named after the `Firing` fields that refer to them: `FirePoint`, `MuzzleFllash1` and 2, and
// `BulletPrefab` (the water gun's spray, the laser's bolt template, the bubble template).
void ArmGun(platform::World& world, platform::SceneObject& model, const ItemKind& kind);

// The oil pump's stream `Oil` under its spout, and the puddle `OilMesh` it leaves on the floor
// (a root object: it stays where the oil landed).
void FitOilPump(platform::World& world, platform::SceneObject& model);

// What tells a thrown bottle or plate that hit the neighbour from one that missed him.
void AddHitDetector(platform::SceneObject& thrown);

}  // namespace content
