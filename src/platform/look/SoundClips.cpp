/*
 * Finds a clip's length in a fixed table; AudioSource adds it to the start time to tell when a
 * sound has ended.
 */
#include "platform/look/SoundClips.h"

#include <iterator>

namespace platform {

namespace {

struct ClipLength {
    std::string_view name;
    float seconds;
};

// Names must match exactly: door_open has an underscore, drawer-open a hyphen.
constexpr ClipLength kClips[] = {
    {"footstep", 0.14f},   {"steps", 1.0f},       {"door_close", 0.35f},  {"door_open", 0.7f},
    {"earthquake", 2.0f},  {"splash", 0.6f},      {"throw", 0.3f},        {"pickup", 0.16f},
    {"alarm", 1.0f},       {"fire_alarm", 1.0f},  {"tv", 1.0f},           {"sneeze", 1.1f},
    {"caught", 1.1f},      {"checkpoint", 0.45f}, {"click", 0.02f},       {"music", 8.0f},
    {"shout", 0.7f},       {"chase", 2.0f},       {"spray", 0.5f},        {"bubble", 0.8f},
    {"pickup_key", 0.35f}, {"drawer-open", 0.4f}, {"drawer-close", 0.3f},
};

}  // namespace

float ClipSeconds(std::string_view clip) {
    for (const ClipLength& c : kClips) {
        if (c.name == clip) return c.seconds;
    }
    // At zero length, an unlisted clip that does not loop counts as silent at once.
    return 0;
}

}  // namespace platform
