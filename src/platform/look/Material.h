#pragma once

namespace platform {

// The pattern a surface shows up close, made by the renderer at start-up and laid over the
// surface's tint; the colour a mesh is given stays its colour seen from across a room.
enum class Surface {
    Plain,      // the tint alone
    Planks,     // boards with seams and grain: floors, doors
    Wood,       // grain without seams: furniture, trunks
    Tiles,      // square tiles with grout: kitchen and bathroom
    Carpet,     // fine woolly noise
    Wallpaper,  // faint stripes with a small print
    Brick,      // courses of brick with mortar
    Plaster,    // a soft, uneven wash
    RoofTiles,  // overlapping rows
    Grass,      // blades and patches
    Paving,     // stone slabs and grit
    Fabric,     // a woven cross-hatch
    Metal,      // brushed streaks
    Skin,       // barely anything: faces and hands
};
inline constexpr int kSurfaceCount = static_cast<int>(Surface::Skin) + 1;

// What a mesh is made of: a pattern, how many metres one repeat of it covers, and how rough it
// is (0 a mirror, 1 chalk), which decides the highlight where lights are worked out per pixel.
struct Material {
    Surface surface = Surface::Plain;
    float repeat = 1;  // metres
    float roughness = 0.8f;
};

}  // namespace platform
