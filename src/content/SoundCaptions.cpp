#include "content/GamePlayParts.h"
#include "flow/Captions.h"

namespace content {

using namespace platform;

namespace {

// Every sound of the house that tells the player something, and the key of its caption's words.
// His steps count only close by: far off they tell nothing the player must act on.
const std::vector<SoundCaption> kSoundCaptions = {
    {"steps", "caption.steps", true, 8},
    {"shout", "caption.shout", true, 40},
    {"chase", "caption.chase", true, 40},
    {"caught", "caption.caught", false, 40},
    {"fire_alarm", "caption.fire-alarm", true, 40},
    {"alarm", "caption.alarm", true, 40},
    {"tv", "caption.tv", true, 20},
    {"sneeze", "caption.sneeze", false, 40},
    {"door_open", "caption.door-open", true, 20},
    {"door_close", "caption.door-close", true, 20},
    {"earthquake", "caption.earthquake", false, 200},
    {"spray", "caption.spray", false, 10},
    {"bubble", "caption.bubble", false, 10},
};

constexpr Vec2 kBottom{0.5f, 1};
constexpr Vec2 kCentre{0.5f, 0.5f};

}  // namespace

void BuildSoundCaptions(World& world, SceneObject& canvas) {
    SceneObject& box =
        UiObject(world, "Captions", canvas, kBottom, 0, -16, 760, 42, Color(0, 0, 0, 0.8f));
    SceneObject& lines = UiText(world, "CaptionText", box, "", kCentre, 0, 0, 740, 34, 22);
    auto& captions = canvas.AddComponent<Captions>();
    captions.sounds = kSoundCaptions;
    captions.box = box;
    captions.text = Ref<TextLabel>(lines.GetComponent<TextLabel>());
    box.SetActive(false);
}

}  // namespace content
