#include "content/neighbour/NeighbourLooks.h"

#include <algorithm>

namespace content {

using platform::Color;

namespace {

const NeighbourLook kLooks[kNeighbourCharacters] = {
    // A tall, slightly round man in an open brown cardigan, grey hair and a grey moustache.
    {.nameKey = "neighbour.1.name",
     .skin = {0.93f, 0.74f, 0.6f, 1},
     .top = {0.58f, 0.38f, 0.22f, 1},
     .shirt = {0.92f, 0.9f, 0.82f, 1},
     .legs = {0.3f, 0.33f, 0.42f, 1},
     .shoes = {0.16f, 0.1f, 0.07f, 1},
     .hair = {0.6f, 0.6f, 0.62f, 1},
     .moustache = true},
    // A long thin man in a green tracksuit, bald but for a dark fringe, with a black moustache.
    {.nameKey = "neighbour.2.name",
     .height = 1.05f,
     .girth = 0.78f,
     .belly = false,
     .skin = {0.86f, 0.66f, 0.52f, 1},
     .top = {0.16f, 0.52f, 0.3f, 1},
     .shirt = {0.95f, 0.95f, 0.95f, 1},
     .legs = {0.12f, 0.36f, 0.22f, 1},
     .shoes = {0.92f, 0.92f, 0.9f, 1},
     .hair = {0.12f, 0.1f, 0.09f, 1},
     .hairStyle = HairStyle::Bald,
     .moustache = true},
    // A short, broad man in a red work shirt and jeans, a black beard under a navy cap.
    {.nameKey = "neighbour.3.name",
     .height = 0.9f,
     .girth = 1.25f,
     .skin = {0.8f, 0.6f, 0.46f, 1},
     .top = {0.72f, 0.14f, 0.12f, 1},
     .shirt = {0.2f, 0.1f, 0.08f, 1},
     .legs = {0.2f, 0.3f, 0.55f, 1},
     .shoes = {0.35f, 0.22f, 0.12f, 1},
     .hair = {0.08f, 0.07f, 0.07f, 1},
     .hairStyle = HairStyle::Cap,
     .capColor = {0.12f, 0.16f, 0.36f, 1},
     .beard = true},
    // A slim woman in a lilac dress and glasses, her red hair up in a bun.
    {.nameKey = "neighbour.4.name",
     .height = 0.94f,
     .girth = 0.84f,
     .belly = false,
     .dress = true,
     .skin = {0.96f, 0.8f, 0.7f, 1},
     .top = {0.62f, 0.46f, 0.74f, 1},
     .shirt = {0.98f, 0.94f, 0.96f, 1},
     .legs = {0.9f, 0.75f, 0.66f, 1},
     .shoes = {0.45f, 0.12f, 0.2f, 1},
     .hair = {0.78f, 0.34f, 0.12f, 1},
     .hairStyle = HairStyle::Bun,
     .glasses = true},
    // A big, muscular man in a white vest and black jeans, with a black flat top and stubble.
    {.nameKey = "neighbour.5.name",
     .height = 1.02f,
     .girth = 1.2f,
     .belly = false,
     .bareArms = true,
     .skin = {0.62f, 0.43f, 0.3f, 1},
     .top = {0.95f, 0.95f, 0.93f, 1},
     .shirt = {0.95f, 0.95f, 0.93f, 1},
     .legs = {0.1f, 0.1f, 0.12f, 1},
     .shoes = {0.3f, 0.3f, 0.32f, 1},
     .hair = {0.05f, 0.05f, 0.06f, 1},
     .hairStyle = HairStyle::FlatTop,
     .beard = true},
};

}  // namespace

const NeighbourLook& NeighbourLookOf(int n) {
    return kLooks[std::clamp(n, 1, kNeighbourCharacters) - 1];
}

}  // namespace content
