#include "flow/Captions.h"

#include <algorithm>
#include <cmath>

#include "platform/UserSettings.h"

using namespace platform;

namespace {

constexpr float kAheadDegrees = 45;  // either side of the view, a sound is ahead

}  // namespace

void Captions::Describe(ClassBuilder<Captions>& c) {
    c.Field("box", &Captions::box);
    c.Field("maxLines", &Captions::maxLines);
}

bool Captions::SettingOn() {
    uint64_t seen = world().prefs().version();
    if (seen != prefsSeen_) {
        prefsSeen_ = seen;
        on_ = ReadSetting(world().prefs(), setting::kCaptions) == 1;
    }
    return on_;
}

void Captions::Update() {
    if (!SettingOn() || world().audioPaused) {
        if (!lines_.empty()) Show({});
        return;
    }
    const SceneObject* listener = nullptr;
    std::vector<Heard> heard = Listen(listener);
    if (heard.empty()) {
        if (!lines_.empty()) Show({});
        return;
    }
    std::stable_sort(heard.begin(), heard.end(),
                     [](const Heard& a, const Heard& b) { return a.since < b.since; });
    std::vector<std::string> shown;
    for (const Heard& h : heard) {
        std::string line = Line(h, listener);
        // Two doors on one side make one line.
        if (std::find(shown.begin(), shown.end(), line) == shown.end()) shown.push_back(line);
    }
    if (static_cast<int>(shown.size()) > maxLines)
        shown.erase(shown.begin(), shown.end() - maxLines);
    if (shown != lines_) Show(std::move(shown));
    Fit(static_cast<int>(lines_.size()));  // the window may have changed its shape
}

// Every source whose sound has a caption and is playing now, within its range.
std::vector<Captions::Heard> Captions::Listen(const SceneObject*& listener) {
    std::vector<Heard> heard;
    bool looked = false;
    for (const Ref<AudioSource>& ref : world().System<PlayedSounds>().Sounding()) {
        AudioSource* s = ref.get();
        std::string_view clip = s->Sounding();
        auto caption = std::find_if(sounds.begin(), sounds.end(),
                                    [&](const SoundCaption& c) { return c.clip == clip; });
        if (caption == sounds.end()) continue;
        // The live camera is where the player hears from; found once, and only for a sound.
        if (!looked) {
            listener = LiveCamera();
            looked = true;
        }
        Vec3 at = s->object().position();
        if (listener && glm::distance(at, listener->position()) > caption->range) continue;
        heard.push_back({&*caption, at, s->soundingSince()});
    }
    return heard;
}

// The live camera as Camera::Live chooses it, among the cameras the scene has: the scene is
// walked again for them only when objects have come or gone since.
const SceneObject* Captions::LiveCamera() {
    if (!listed_ || world().structureVersion() != structureSeen_) {
        cameras_.clear();
        for (Camera* c : world().FindComponents<Camera>(true)) cameras_.emplace_back(c);
        structureSeen_ = world().structureVersion();
        listed_ = true;
    }
    const Camera* best = nullptr;
    for (const Ref<Camera>& ref : cameras_) {
        const Camera* c = ref.get();
        if (c && c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
    }
    return best ? &best->object() : nullptr;
}

std::string Captions::Line(const Heard& h, const SceneObject* listener) const {
    const Texts& words = world().texts();
    if (!h.caption->sided || !listener) return words.Say(h.caption->text);
    Vec3 to = h.at - listener->position();
    float forward = glm::dot(to, listener->forward()), across = glm::dot(to, listener->right());
    if (std::abs(forward) < 1e-3f && std::abs(across) < 1e-3f) return words.Say(h.caption->text);
    float degrees = glm::degrees(std::atan2(across, forward));
    const std::string& side = std::abs(degrees) <= kAheadDegrees         ? ahead
                              : std::abs(degrees) >= 180 - kAheadDegrees ? behind
                              : degrees < 0                              ? left
                                                                         : right;
    return words.Say(side, {KeyArg("text", h.caption->text)});
}

void Captions::Show(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    std::string joined;
    for (const std::string& l : lines_) joined += (joined.empty() ? "" : "\n") + l;
    // The words are the captions' own, made in the player's language line by line.
    if (text) text->Show(joined);
    if (box) box->SetActive(!lines_.empty());
}

// As wide as the window leaves between the stick and the buttons, as tall as its lines.
void Captions::Fit(int lines) {
    auto* frame = box ? box->GetComponent<RectLayout>() : nullptr;
    if (!frame) return;
    const MenuNavigation& screen = world().System<MenuNavigation>();
    float referenceWidth = kReferenceHeight * static_cast<float>(screen.screenWidth()) /
                           static_cast<float>(std::max(screen.screenHeight(), 1));
    frame->width = std::min(widest, referenceWidth - 2 * clearOfSides);
    frame->height = static_cast<float>(std::max(lines, 1)) * lineHeight + 12;
    if (auto* label = text ? text.get() : nullptr) {
        if (auto* r = label->object().GetComponent<RectLayout>()) {
            r->width = frame->width - 20;
            r->height = frame->height - 8;
        }
    }
}
