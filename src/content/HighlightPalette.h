#pragma once

#include "platform/World.h"

// The colours of everything that leads the player: outlines round what matters now, the auras
// on the floor, the footprints of the trails and the save points. They are chosen in this one
// place, in two palettes: the game's own, and one for players who tell red from green poorly,
// whose colours differ in brightness as well as in hue, from each other and from the floors
// and walls they are seen against. The player's "Colour-safe highlights" setting picks one; a
// scene takes the palette as it is built.
namespace content {

struct HighlightPalette {
    platform::Color outline;  // round an item or fixture the objective needs
    platform::Color goal;     // an aura to walk into
    // An aura that marks a spot where the story moves on (an item to use there, a place to peek
    // from), set apart from the goals that end a level.
    platform::Color mark;
    platform::Color footprint;  // the prints of a trail
    platform::Color savePoint;  // the ring on the floor and its lamp
    platform::Color savePointBeam;
    platform::Color savePointGem;
};

const HighlightPalette& StandardHighlights();
const HighlightPalette& ColourSafeHighlights();
// The palette the player's setting asks for.
const HighlightPalette& Highlights(const platform::PreferenceStore& prefs);

// Which aura a level puts down.
enum class Highlight { Goal, Mark };
platform::Color AuraColour(const HighlightPalette& palette, Highlight kind);

// Gives every outline of the scene just built the palette's colour, wherever it was added.
void ColourOutlines(platform::World& world);

}  // namespace content
