/*
 * Tests the simulated ad networks beneath the manager: the worker thread that raises reports, the
 * queue that carries work to the main thread, the primary and secondary kits, and the settings
 * parser. The kit tests follow one path: initialize, load, show, press a button on the cover, then
 * step a frame so that the closing report arrives. They run without the game's scenes and
 * services. Counters written from callbacks are mostly atomic, because reports may be raised on
 * the network thread.
 */
#include <atomic>
#include <thread>

#include "AdsFixture.h"

using namespace platform;

// Covers three ordering rules: earlier times run first, equal times keep the order of scheduling,
// and a report scheduled from inside another joins the current drain if it is due.
TEST(NetworkWorker, raises_reports_on_its_own_thread_in_time_order_once_the_clock_reaches_them) {
    NetworkWorker worker;
    std::vector<int> order;  // written on the worker, read after each drain
    // Written on the worker and read on the main thread, so it is atomic.
    std::atomic<bool> offMain{true};
    auto main = std::this_thread::get_id();
    auto note = [&](int n) {
        return [&, n] {
            if (std::this_thread::get_id() == main) offMain = false;
            order.push_back(n);
        };
    };
    worker.Schedule(2.0, note(2));
    worker.Schedule(1.0, note(1));
    worker.Schedule(1.0, [&] {
        order.push_back(11);
        // A report may schedule another; one already due runs in the same drain.
        worker.Schedule(0.5, note(12));
    });
    worker.AdvanceTo(0.9);
    EXPECT_TRUE(order.empty());
    // The clock reaches 1.0, which releases 1 and then 11. Report 12 was scheduled from within 11
    // for 0.5, already past, so it runs now too, while 2 has to wait for its time. AdvanceTo must
    // not return before the drain ends, or reading order here would be a race.
    worker.AdvanceTo(1.0);
    EXPECT_EQ(order, (std::vector<int>{1, 11, 12}));
    worker.AdvanceTo(5);
    EXPECT_EQ(order, (std::vector<int>{1, 11, 12, 2}));
    EXPECT_TRUE(offMain);
    EXPECT_EQ(worker.pending(), 0u);
}

// Work posted by a running task waits for the next call, so a task that posts itself again cannot
// keep RunPending going forever.
TEST(MainThreadExecutor, runs_what_other_threads_posted_and_keeps_what_those_post_for_later) {
    MainThreadExecutor executor;
    int ran = 0;
    std::thread poster([&] {
        for (int i = 0; i < 100; ++i) executor.Post([&] { ++ran; });
    });
    // Joining first means that the 100 posts are in the queue before it is run.
    poster.join();
    executor.Post([&] { executor.Post([&] { ran += 1000; }); });
    // Runs the 100 increments and the outer task, which only posts the inner one. The sum is
    // therefore 100 now and 1100 after the second call.
    executor.RunPending();
    EXPECT_EQ(ran, 100);
    executor.RunPending();
    EXPECT_EQ(ran, 1100);
}

// The primary kit alone, in a world with no game components.
struct PrimaryKit : AdsWorld {
    void SetUp() override { Make(Reliable(), false); }
    PrimaryAdKit& Kit() { return Networks().primary(); }
    void Initialize() {
        Kit().Initialize([] {});
        // Just past the latency of half a second.
        Seconds(0.6f);
        ASSERT_TRUE(Kit().initialized());
    }
};

TEST_F(PrimaryKit, initialization_completes_after_its_latency_on_the_network_thread) {
    std::atomic<int> reports{0};
    std::atomic<bool> onMain{false};
    auto main = std::this_thread::get_id();
    Kit().Initialize([&] {
        ++reports;
        onMain = std::this_thread::get_id() == main;
    });
    // The two waits lie on either side of the latency: 0.4 seconds is too early, 0.6 in total is
    // enough.
    Seconds(0.4f);
    EXPECT_EQ(reports, 0);
    Seconds(0.2f);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(onMain);
}

TEST_F(PrimaryKit, a_load_ends_as_the_fill_rate_and_the_connection_say) {
    struct Case {
        float fill;
        NetworkMode network;
        bool loads;
    } cases[] = {
        {1, NetworkMode::On, true}, {0, NetworkMode::On, false}, {1, NetworkMode::Off, false}};
    for (const Case& c : cases) {
        AdSettings s = Reliable();
        s.primary.fillRate = c.fill;
        Make(s, false);
        // Set before Initialize, whose own check must still pass: initialization completes without
        // a connection, and only the load fails.
        world->device().SetNetworkMode(c.network);
        Initialize();
        auto ad = Kit().CreateInterstitial("test/interstitial");
        std::atomic<int> loaded{0}, failed{0};
        ad->onLoaded = [&] { ++loaded; };
        ad->onFailedToLoad = [&](const AdError&) { ++failed; };
        ad->Load({});
        // The longest load latency is 0.4 seconds, so the outcome is known by now. Exactly one of
        // the two callbacks must have run, once.
        Seconds(0.5f);
        EXPECT_EQ(loaded, c.loads ? 1 : 0) << c.fill;
        EXPECT_EQ(failed, c.loads ? 0 : 1) << c.fill;
    }
}

// A load that cannot work still answers through onFailedToLoad, so a caller waiting for a report
// is not left hanging. Each of the two loads adds one failure.
TEST_F(PrimaryKit, a_load_before_initialization_or_without_a_unit_fails) {
    auto early = Kit().CreateInterstitial("test/interstitial");
    std::atomic<int> failed{0};
    early->onFailedToLoad = [&](const AdError&) { ++failed; };
    early->Load({});
    Initialize();
    auto blank = Kit().CreateRewarded("");
    blank->onFailedToLoad = [&](const AdError&) { ++failed; };
    blank->Load({});
    Seconds(0.5f);
    EXPECT_EQ(failed, 2);
}

TEST_F(PrimaryKit, a_shown_card_stops_the_game_until_it_is_closed) {
    Initialize();
    auto ad = Kit().CreateInterstitial("test/interstitial");
    std::atomic<int> closed{0};
    ad->onClosed = [&] { ++closed; };
    ad->Show();  // not loaded yet: passed over
    EXPECT_FALSE(Covered());
    ad->Load({});
    Seconds(0.5f);
    double before = world->time().time;
    ad->Show();
    ASSERT_TRUE(Covered());
    EXPECT_TRUE(world->audioPaused);
    // The close button takes about three seconds to appear: it is absent at 2.9 and can be pressed
    // at 3.1. Meanwhile frames are stepped but game time does not advance.
    Seconds(2.9f);
    EXPECT_EQ(world->time().time, before);
    EXPECT_FALSE(Active("AdCover/AdClose"));
    Seconds(0.2f);
    Press("AdCover/AdClose");
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(world->audioPaused);
    // The card is gone at once, but onClosed is a report and needs a step of the world to arrive.
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_GT(world->time().time, before);
    ad->Show();  // an advertisement is shown once
    EXPECT_FALSE(Covered());
}

// onClosed comes once in both cases, so it cannot be used to tell a watched video from a skipped
// one; only onRewardEarned can.
TEST_F(PrimaryKit, a_rewarded_video_earns_only_when_it_plays_to_its_end) {
    Initialize();
    for (bool watch : {true, false}) {
        auto ad = Kit().CreateRewarded("test/rewarded");
        std::atomic<int> earned{0}, closed{0};
        ad->onRewardEarned = [&] { ++earned; };
        ad->onClosed = [&] { ++closed; };
        ad->Load({});
        Seconds(0.5f);
        ad->Show();
        ASSERT_TRUE(Covered());
        if (watch) {
            // Just past the ten seconds of the video, when the close button takes over.
            Seconds(10.1f);
            Press("AdCover/AdClose");
        } else {
            // Late enough for the skip button but long before the end, so the close button must
            // not be there yet.
            Seconds(2.1f);
            EXPECT_FALSE(Active("AdCover/AdClose"));
            Press("AdCover/AdSkip");
        }
        Frames(1);
        EXPECT_EQ(earned, watch ? 1 : 0) << watch;
        EXPECT_EQ(closed, 1) << watch;
    }
}

TEST_F(PrimaryKit, a_banner_is_drawn_at_its_place_only_while_loaded_and_shown) {
    Initialize();
    auto view = Kit().CreateBanner("test/banner", {300, 250}, AdPosition::BottomRight);
    // Showing comes before loading on purpose. The wish is remembered, and the banner appears by
    // itself when the load arrives, with no second Show.
    view->Show();
    Frames(1);
    EXPECT_FALSE(Active("Banner300x250"));  // nothing loaded yet
    view->Load({});
    Seconds(0.5f);
    EXPECT_TRUE(Active("Banner300x250"));
    auto* layout = world->Find("Banner300x250")->GetComponent<RectLayout>();
    // The anchor of BottomRight is (1, 1), so y grows downwards here.
    EXPECT_EQ(layout->anchor, Vec2(1, 1));
    EXPECT_EQ(layout->width, 300);
    view->Hide();
    Frames(1);
    EXPECT_FALSE(Active("Banner300x250"));
}

TEST_F(PrimaryKit, the_app_state_reaches_listeners_on_the_main_thread_only_when_it_changes) {
    std::vector<AppState> heard;
    Kit().SubscribeAppState([&](AppState s) { heard.push_back(s); });
    // The kit starts out as in the foreground, so this report is no change. Three reports
    // therefore give only two notifications.
    Kit().ReportAppState(AppState::Foreground);  // it never left
    Kit().ReportAppState(AppState::Background);
    Kit().ReportAppState(AppState::Foreground);
    // Nothing is delivered inside ReportAppState; the listener hears both changes, in order, when
    // the world steps.
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_EQ(heard, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}

TEST_F(PrimaryKit, presses_under_a_cover_reach_only_the_cover) {
    SceneObject& panel = world->CreateObject("GameButton");
    panel.AddComponent<RectLayout>();
    // A bare button without game code, so that a refused press can only come from the cover.
    auto& button = panel.AddComponent<Button>();
    Initialize();
    auto ad = Kit().CreateInterstitial("test/interstitial");
    ad->Load({});
    Seconds(0.5f);
    ad->Show();
    EXPECT_FALSE(button.Press());
    Seconds(3);
    Press("AdCover/AdClose");
    EXPECT_TRUE(button.Press());
}

// The secondary kit alone.
struct SecondaryKit : AdsWorld,
                      SecondaryInitializationListener,
                      SecondaryLoadListener,
                      SecondaryShowListener {
    // The fixture is its own listener, and these counts belong to it rather than to the world.
    // They go on adding up when a test calls Make again.
    std::atomic<int> initialized{0}, initFailed{0}, loaded{0}, loadFailed{0}, started{0},
        showFailed{0};
    std::vector<ShowCompletionState> completions;
    void SetUp() override { Make(Reliable(), false); }
    SecondaryAdKit& Kit() { return Networks().secondary(); }
    void InitializationComplete() override { ++initialized; }
    void InitializationFailed(SecondaryInitError, const std::string&) override { ++initFailed; }
    void PlacementLoaded(const std::string&) override { ++loaded; }
    void PlacementFailedToLoad(const std::string&, SecondaryLoadError,
                               const std::string&) override {
        ++loadFailed;
    }
    void ShowFailed(const std::string&, SecondaryShowError, const std::string&) override {
        ++showFailed;
    }
    void ShowStarted(const std::string&) override { ++started; }
    void ShowClicked(const std::string&) override {}
    void ShowComplete(const std::string&, ShowCompletionState s) override {
        completions.push_back(s);
    }
};

TEST_F(SecondaryKit, initialization_fails_without_a_game_id_or_when_switched_off) {
    Kit().Initialize("", false, this);
    Seconds(0.6f);
    EXPECT_EQ(initFailed, 1);
    EXPECT_EQ(initialized, 0);
    // This replaces the world and its kit but not the counters, which is why the second failure
    // brings initFailed to 2 and not to 1.
    Make(AdSettings::Off(), false);
    Kit().Initialize("prankhouse", false, this);
    Seconds(0.6f);
    EXPECT_EQ(initFailed, 2);
}

TEST_F(SecondaryKit, a_video_reports_completed_or_skipped_and_fills_itself_again) {
    Kit().Initialize("prankhouse", true, this);
    Seconds(0.6f);
    ASSERT_EQ(initialized, 1);
    Kit().Load("rewarded", this);
    // An unknown placement must report a failure and leave the good one beside it untouched.
    Kit().Load("no-such-placement", this);
    Seconds(0.5f);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(loadFailed, 1);
    Kit().Show("rewarded", this);
    Frames(1);
    EXPECT_EQ(started, 1);
    Seconds(2.1f);
    Press("AdCover/AdSkip");
    Frames(1);
    // The skip used up the loaded video, and its refill takes at least 0.2 seconds, so one frame
    // later the show fails.
    Kit().Show("rewarded", this);  // refilling: not ready yet
    Frames(1);
    EXPECT_EQ(showFailed, 1);
    Seconds(0.5f);
    // The test called Load only once for this placement; the second load is the kit's own refill.
    EXPECT_EQ(loaded, 2);
    Kit().Show("rewarded", this);
    Seconds(10.1f);
    Press("AdCover/AdClose");
    Frames(1);
    EXPECT_EQ(completions, (std::vector<ShowCompletionState>{ShowCompletionState::Skipped,
                                                             ShowCompletionState::Completed}));
}

// A bad line costs only itself: it adds a warning, the value it names stays as it was, and the
// lines after it are still read.
TEST(AdSettingsFile, reads_keys_and_names_each_bad_line_by_source_and_number) {
    AdSettings s;
    std::vector<std::string> warnings;
    ParseAdSettings(
        "# a comment\n"
        "enabled = 0\n"
        "primary.fill_rate=0.25\n"
        "secondary.latency_min=2\n"
        "secondary.latency_max=1\n"
        "primary.fill_rate=7\n"
        "video_length=soon\n"
        "colour=red\n"
        "nonsense\n"
        "secondary.video_placements= rewarded , bonus\n",
        "ads", s, warnings);
    EXPECT_FALSE(s.enabled);
    // The later line with 7 is rejected, so the value read earlier in the same text stays.
    EXPECT_FLOAT_EQ(s.primary.fillRate, 0.25f);
    // The text gives a minimum of 2 and a maximum of 1. This is judged on the pair and not on one
    // line, so its warning carries no line number.
    EXPECT_FLOAT_EQ(s.secondary.latencyMax, 2);  // raised to the minimum
    EXPECT_FLOAT_EQ(s.videoLength, 10);
    // Spaces around the names are trimmed.
    EXPECT_EQ(s.secondaryVideoPlacements, (std::vector<std::string>{"rewarded", "bonus"}));
    ASSERT_EQ(warnings.size(), 5u);
    EXPECT_EQ(warnings[0], "ads:6: bad value \"7\" for primary.fill_rate");
    EXPECT_EQ(warnings[1], "ads:7: bad value \"soon\" for video_length");
    EXPECT_EQ(warnings[2], "ads:8: unknown key \"colour\"");
    EXPECT_EQ(warnings[3], "ads:9: expected key=value, got \"nonsense\"");
    EXPECT_EQ(warnings[4], "ads: latency_max is below latency_min; using latency_min");
}
