#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/ads/AdSettings.h"

namespace platform {

class AdScreen;

enum class FullScreenKind { Card, Video };

// What a full-screen advertisement tells the network that showed it. All run on the main thread.
struct FullScreenReports {
    std::function<void()> shown;
    std::function<void()> watched;             // a video played to its end
    std::function<void(bool watched)> closed;  // gone from the screen
};

// The buttons of the cover call into the screen through this component, so a press by the
// player, a game controller or the automation console ends the advertisement the same way.
class AdCoverControl : public Behaviour<AdCoverControl> {
  public:
    static constexpr const char* kClassName = "AdCoverControl";
    static void Describe(ClassBuilder<AdCoverControl>& c);
    AdScreen* screen = nullptr;
    float remaining = 0;   // seconds of video left; 0 for a card
    bool watched = false;  // the video has played to its end
    void Close();
    void Skip();
};

// Draws what the networks show over the game: full-screen cards and videos that cover it, and
// banners at their places. Its objects survive scene loads and draw above every scene.
class AdScreen {
  public:
    AdScreen(World& world, const AdSettings& settings);
    AdScreen(const AdScreen&) = delete;
    AdScreen& operator=(const AdScreen&) = delete;

    bool covering() const { return static_cast<bool>(cover_); }
    // False, with nothing shown, while another full-screen advertisement is up.
    bool ShowFullScreen(FullScreenKind kind, const std::string& network, FullScreenReports reports);
    // Counts the cover's seconds down; called every frame with its real seconds.
    void Step(float seconds);
    void Close();
    void Skip();

    // A banner slot of a size (reference pixels) at an anchor of the screen (0..1 each way).
    int AddBanner(int width, int height, Vec2 anchor, const std::string& network);
    void SetBannerShown(int banner, bool shown);
    bool bannerShown(int banner) const;

  private:
    void BuildCover(FullScreenKind kind, const std::string& network);
    void End(bool watched);
    // The key of the next product shown, in turn.
    std::string NextProduct();

    struct Banner {
        ObjectRef object;
        bool shown = false;
    };

    World& world_;
    const AdSettings& settings_;
    ObjectRef cover_;
    ObjectRef close_, skip_, countdown_;
    FullScreenKind kind_ = FullScreenKind::Card;
    FullScreenReports reports_;
    float elapsed_ = 0;
    bool watched_ = false;
    bool audioWasPaused_ = false;
    std::vector<Banner> banners_;
    size_t product_ = 0;
};

}  // namespace platform
