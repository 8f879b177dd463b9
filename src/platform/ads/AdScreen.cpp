#include "platform/ads/AdScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/MenuRole.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/TextLabel.h"

namespace platform {

namespace {

// Above every scene's canvas; the cover above the banners.
constexpr int kBannerLayer = 90;
constexpr int kCoverLayer = 100;
// Frame times add up with rounding: a 3 s delay at 60 frames a second ends on frame 180.
constexpr float kTimeSlack = 1e-4f;

// The made-up products the advertisements show, by their keys in the text tables: ad.product.1
// and on.
constexpr int kProducts = 5;

SceneObject& Text(World& world, SceneObject& parent, const std::string& name, float y, float h,
                  const std::string& key, TextArgs args, float size, Color color) {
    SceneObject& o = world.CreateObject(name, &parent);
    PlaceRect(o, {0.5f, 0}, 0, y, 600, h, Color(0, 0, 0, 0));
    auto& label = o.AddComponent<TextLabel>();
    if (!key.empty()) label.Say(key, std::move(args));
    label.fontSize = size;
    label.color = color;
    return o;
}

SceneObject& CoverButton(World& world, SceneObject& cover, const std::string& name,
                         const std::string& labelKey, Vec2 anchor, float x, float y, float w) {
    SceneObject& o = world.CreateObject(name, &cover);
    PlaceRect(o, anchor, x, y, w, 56, Color(0.15f, 0.15f, 0.18f, 0.95f));
    auto& b = o.AddComponent<Button>();
    b.Say(labelKey);
    bool close = name == "AdClose";
    b.Bind(cover, AdCoverControl::kClassName, close ? "Close" : "Skip");
    // Escape and a controller's B leave the advertisement once it may be left, as the close
    // button does; skipping a video stays a choice of its own.
    if (close) o.AddComponent<MenuRole>().back = true;
    o.SetActive(false);
    return o;
}

}  // namespace

// The operation names must match the strings that CoverButton passes to Bind.
void AdCoverControl::Describe(ClassBuilder<AdCoverControl>& c) {
    c.Field("remaining", &AdCoverControl::remaining);
    c.Field("watched", &AdCoverControl::watched);
    c.Op("Close", &AdCoverControl::Close);
    c.Op("Skip", &AdCoverControl::Skip);
}

void AdCoverControl::Close() {
    if (screen) screen->Close();
}

void AdCoverControl::Skip() {
    if (screen) screen->Skip();
}

AdScreen::AdScreen(World& world, const AdSettings& settings) : world_(world), settings_(settings) {}

std::string AdScreen::NextProduct() {
    return "ad.product." + std::to_string(product_++ % kProducts + 1);
}

bool AdScreen::ShowFullScreen(FullScreenKind kind, const std::string& network,
                              FullScreenReports reports) {
    // Refused before any state changes, so the running advertisement keeps its own reports, and
    // those of the refused call never run.
    if (cover_) return false;
    kind_ = kind;
    reports_ = std::move(reports);
    elapsed_ = 0;
    watched_ = false;
    BuildCover(kind, network);
    world_.SetCover(cover_.get());
    // The player needs the pointer to reach the close button; a click into the view takes it
    // back for looking afterwards.
    world_.device().ReleasePointerLock();
    // The game's sound waits with its time; it comes back as the game had it.
    audioWasPaused_ = world_.audioPaused;
    world_.audioPaused = true;
    if (reports_.shown) reports_.shown();
    // Sets the buttons and the countdown text now instead of a frame later; with a closeDelay of 0
    // a card can be closed at once.
    Step(0);
    return true;
}

void AdScreen::BuildCover(FullScreenKind kind, const std::string& network) {
    SceneObject& cover = world_.CreateObject("AdCover");
    world_.MarkSurvivor(cover);
    PlaceRect(cover, {0, 0}, 0, 0, 1280, 720, Color(0.02f, 0.02f, 0.05f, 0.88f)).layer =
        kCoverLayer;
    auto& control = cover.AddComponent<AdCoverControl>();
    control.screen = this;

    bool video = kind == FullScreenKind::Video;
    SceneObject& card = world_.CreateObject("AdCard", &cover);
    Color fill = video ? Color(0.16f, 0.34f, 0.62f, 1) : Color(0.98f, 0.78f, 0.22f, 1);
    PlaceRect(card, {0.5f, 0.5f}, 0, 0, 680, 420, fill);
    Color ink = video ? Color(1, 1, 1, 1) : Color(0.12f, 0.1f, 0.08f, 1);
    Text(world_, card, "AdBadge", 18, 30, "ad.badge", {Arg("network", network)}, 20, ink);
    Text(world_, card, "AdHeadline", 120, 90, NextProduct(), {}, 34, ink);
    countdown_ = Text(world_, card, "AdCountdown", 300, 40, video ? "" : "ad.thanks", {}, 24, ink);
    close_ = CoverButton(world_, cover, "AdClose", "ad.close", {0.5f, 0.5f}, 270, -244, 140);
    skip_ =
        video
            ? ObjectRef(CoverButton(world_, cover, "AdSkip", "ad.skip", {0.5f, 0.5f}, 0, 250, 220))
            : ObjectRef();
    cover_ = ObjectRef(cover);
}

void AdScreen::Step(float seconds) {
    if (!cover_) return;
    elapsed_ += seconds;
    auto* control = cover_->GetComponent<AdCoverControl>();
    SceneObject* close = close_.get();
    SceneObject* countdown = countdown_.get();
    if (kind_ == FullScreenKind::Card) {
        close->SetActive(elapsed_ + kTimeSlack >= settings_.closeDelay);
        return;
    }
    float left = std::max(0.0f, settings_.videoLength - elapsed_ - kTimeSlack);
    control->remaining = left;
    if (left <= 0 && !watched_) {
        watched_ = true;
        control->watched = true;
        if (reports_.watched) reports_.watched();
    }
    auto& label = *countdown->GetComponent<TextLabel>();
    if (watched_) {
        label.Say("ad.reward-earned");
    } else {
        // The words are made again only when the count changes, not every frame.
        auto seconds = static_cast<int64_t>(std::ceil(left));
        if (label.key != "ad.reward-in" || label.args.empty() || label.args[0].number != seconds)
            label.Say("ad.reward-in", {NumberArg("seconds", seconds)});
    }
    close->SetActive(watched_);
    skip_->SetActive(!watched_ && elapsed_ + kTimeSlack >= settings_.skipDelay);
}

// A card reports false to the closed handler, since only a video can count as watched.
void AdScreen::Close() {
    if (!cover_) return;
    // A video closed before its end is a skip, whichever button ended it.
    End(kind_ == FullScreenKind::Video && watched_);
}

void AdScreen::Skip() {
    if (!cover_) return;
    End(false);
}

void AdScreen::End(bool watched) {
    world_.Destroy(*cover_);
    cover_ = ObjectRef();
    world_.SetCover(nullptr);
    world_.audioPaused = audioWasPaused_;
    // The cover, the audio and the reports are all settled before the handler runs, so it may show
    // the next advertisement straight away. ShowFullScreen then finds no cover, and the reports it
    // stores are not wiped by this call.
    FullScreenReports reports = std::move(reports_);
    reports_ = {};
    if (reports.closed) reports.closed(watched);
}

int AdScreen::AddBanner(int width, int height, Vec2 anchor, const std::string& network) {
    std::string name = "Banner" + std::to_string(width) + "x" + std::to_string(height);
    SceneObject& o = world_.CreateObject(name);
    world_.MarkSurvivor(o);
    float fw = static_cast<float>(width), fh = static_cast<float>(height);
    PlaceRect(o, anchor, 0, 0, fw, fh, Color(0.96f, 0.96f, 0.92f, 1)).layer = kBannerLayer;
    SceneObject& text = world_.CreateObject(name + "Text", &o);
    PlaceRect(text, {0.5f, 0.5f}, 0, 0, fw - 8, fh - 8, Color(0.2f, 0.55f, 0.3f, 1));
    auto& label = text.AddComponent<TextLabel>();
    label.Say("ad.banner", {Arg("network", network), KeyArg("product", NextProduct())});
    label.fontSize = height >= 200 ? 22 : 13;
    label.color = Color(1, 1, 1, 1);
    o.SetActive(false);
    banners_.push_back({ObjectRef(o), false});
    return static_cast<int>(banners_.size()) - 1;
}

void AdScreen::SetBannerShown(int banner, bool shown) {
    // An index outside the list is ignored, negative ones included.
    if (banner < 0 || banner >= static_cast<int>(banners_.size())) return;
    Banner& b = banners_[banner];
    if (b.shown == shown) return;
    b.shown = shown;
    // The flag has changed even if the object is gone, so bannerShown gives the last request and
    // not what is drawn.
    if (b.object) b.object->SetActive(shown);
}

bool AdScreen::bannerShown(int banner) const {
    return banner >= 0 && banner < static_cast<int>(banners_.size()) && banners_[banner].shown;
}

}  // namespace platform
