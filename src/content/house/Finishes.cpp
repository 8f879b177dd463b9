/*
 * Turns a palette colour into the surface it is drawn with, so builders pass only a colour and get
 * a matching material. The colour itself is the key, looked up in a fixed table whose entries
 * refer to the palette constants, so retinting a constant keeps its finish.
 */
#include "content/house/Finishes.h"

#include "content/house/HouseParts.h"

namespace content::house {

using namespace platform;

namespace {

// One row of the table: the colour is the key, the material the answer.
struct Finish {
    Color color;
    Material material;
};

// Repeats in metres: a floor board is 0.2 m wide (eight to a repeat), a tile 0.2 m.
constexpr Finish kFinishes[] = {
    {palette::kOuterWall, {Surface::Plaster, 2.0f, 0.9f}},
    {palette::kInnerWall, {Surface::Wallpaper, 1.2f, 0.85f}},
    {palette::kWoodFloor, {Surface::Planks, 1.6f, 0.55f}},
    {palette::kUpperFloor, {Surface::Carpet, 0.6f, 1.0f}},
    {palette::kTiles, {Surface::Tiles, 0.8f, 0.25f}},
    {palette::kStoreFloor, {Surface::Paving, 1.2f, 0.9f}},
    {palette::kRoof, {Surface::RoofTiles, 2.0f, 0.8f}},
    {palette::kDoor, {Surface::Wood, 1.2f, 0.6f}},
    {palette::kMainDoor, {Surface::Wood, 1.2f, 0.5f}},
    {palette::kLawn, {Surface::Grass, 2.5f, 1.0f}},
    {palette::kPath, {Surface::Paving, 1.2f, 0.9f}},
    {palette::kFence, {Surface::Wood, 0.8f, 0.8f}},
    {palette::kDarkWood, {Surface::Wood, 0.9f, 0.5f}},
    {palette::kLightWood, {Surface::Wood, 0.9f, 0.5f}},
    {palette::kFabric, {Surface::Fabric, 0.25f, 1.0f}},
    {palette::kRedFabric, {Surface::Fabric, 0.25f, 1.0f}},
    {palette::kWhite, {Surface::Plaster, 1.5f, 0.6f}},
    {palette::kMetal, {Surface::Metal, 0.6f, 0.3f}},
    {palette::kBlack, {Surface::Plain, 1, 0.3f}},
    {palette::kLeaves, {Surface::Grass, 1.0f, 1.0f}},
    {palette::kBark, {Surface::Wood, 0.5f, 1.0f}},
    {palette::kGlass, {Surface::Plain, 1, 0.05f}},
    {palette::kWindowGlass, {Surface::Plain, 1, 0.05f}},
};

}  // namespace

Material FinishOf(const Color& color) {
    for (const Finish& f : kFinishes) {
        // All channels must match, alpha included, which is what tells kGlass from kWindowGlass.
        // The first match wins, so two palette colours with equal values would share the earlier
        // row's finish.
        if (f.color == color) return f.material;
    }
    // Colours without a row, such as kWarmLight on the lamp shades, get the default material.
    return {};
}

}  // namespace content::house
