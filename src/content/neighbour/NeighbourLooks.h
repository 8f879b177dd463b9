#pragma once

#include "platform/Math.h"

namespace content {

enum class HairStyle { Short, Bald, Cap, Bun, FlatTop };

// How one of the five neighbour characters looks: clothes, hair and build. The figure of
// character 1 is the neighbour as he was first drawn; the others differ from him in all three.
struct NeighbourLook {
    const char* nameKey;  // his name as the preview shows it, a key into the text tables
    float height = 1;     // times the first neighbour's 1.95 m
    float girth = 1;      // times his width across the body
    bool belly = true;    // a round belly under the top
    bool bareArms = false;
    bool dress = false;  // a skirt over the legs
    platform::Color skin, top, shirt, legs, shoes, hair;
    HairStyle hairStyle = HairStyle::Short;
    platform::Color capColor{0, 0, 0, 1};  // for HairStyle::Cap
    bool moustache = false, beard = false, glasses = false;
};

constexpr int kNeighbourCharacters = 5;

// Character `n`, 1 to 5.
const NeighbourLook& NeighbourLookOf(int n);

}  // namespace content
