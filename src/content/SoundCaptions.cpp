#include "content/GamePlayParts.h"
#include "flow/Captions.h"

namespace content {

using namespace platform;

namespace {

// Every sound of the house that tells the player something, in the words of its caption. His
// steps count only close by: far off they tell nothing the player must act on.
const std::vector<SoundCaption> kSoundCaptions = {
    {"steps", "Heavy footsteps close by", true, 8},
    {"shout", "He shouts: he has seen you!", true, 40},
    {"chase", "Running feet: he is after you", true, 40},
    {"caught", "He grabs you!", false, 40},
    {"fire_alarm", "The fire alarm rings", true, 40},
    {"alarm", "An alarm rings", true, 40},
    {"tv", "The television is on", true, 20},
    {"sneeze", "Aaa-choo! A loud sneeze", false, 40},
    {"door_open", "A door creaks open", true, 20},
    {"door_close", "A door bangs shut", true, 20},
    {"earthquake", "The house shakes and rumbles", false, 200},
    {"spray", "Water sprays", false, 10},
    {"bubble", "A bubble swells", false, 10},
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
