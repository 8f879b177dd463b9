/*
 * Opens the main menu, presses its buttons by name and compares the preferences, labels, panels
 * and ad requests that result. Most expectations rest on order: a preference set before the menu
 * opens is picked up as it starts, while one set later shows after the next load. Where a counter
 * may already have moved during start-up, a test notes it first and checks the difference.
 */
#include <sstream>

#include "MenuFixture.h"
#include "ads/MainGameManager.h"
#include "content/menus/StoreLinks.h"

TEST_F(Menus, every_visit_counts_and_shows_the_stored_balance) {
    Open("MainMenu");
    EXPECT_EQ(Pref("rateUs"), 2);  // an empty store reads 1
    EXPECT_EQ(Text("scores"), "0");
    EXPECT_EQ(world.time().timeScale, 1);
    // The menu is already open here; the reload below brings 150 into myscore and the label, and
    // counts one more visit, 2 to 3.
    SetPref("score", 150);
    world.LoadSceneNow("MainMenu");
    Frames(1);
    EXPECT_EQ(Pref("rateUs"), 3);
    EXPECT_EQ(Menu().myscore, 150);
    EXPECT_EQ(Text("scores"), "150");
}

TEST_F(Menus, the_visit_counter_stops_at_its_largest_value_instead_of_wrapping) {
    // One below the largest int: the first visit reaches 2147483647, and the second must leave it
    // there, as adding one more would overflow.
    SetPref("rateUs", 2147483646);
    Open("MainMenu");
    EXPECT_EQ(Pref("rateUs"), 2147483647);
    world.LoadSceneNow("MainMenu");
    Frames(1);
    EXPECT_EQ(Pref("rateUs"), 2147483647);
}

TEST_F(Menus, the_coin_bonus_is_asked_for_by_video_and_granted_when_the_video_ends) {
    SetPref("score", 150);
    Open("MainMenu");
    int videos = Ads().rewardedRequests;
    Click("CoinRewardAd");
    // Reward holds the request between the press and the end of the video, and goes back to 0 once
    // the coins are paid.
    EXPECT_EQ(Pref("Reward"), 13);
    EXPECT_EQ(Ads().rewardedRequests, videos + 1);
    EXPECT_EQ(Pref("score"), 150);                // nothing until the video has been watched
    MainGameManager::instance->OpenRewardGate();  // the network's report of a watched video
    MainGameManager::instance->OnWatchVideoReward();
    // 150 and a bonus of 2000. The store, the menu's own copy and the label are checked
    // separately, since each could lag behind the others.
    EXPECT_EQ(Pref("score"), 2150);
    EXPECT_EQ(Menu().myscore, 2150);
    EXPECT_EQ(Text("scores"), "2150");
    EXPECT_EQ(Pref("Reward"), 0);
}

TEST_F(Menus, the_choice_of_neighbour_needs_a_bundle_and_takes_the_one_shown) {
    struct Case {
        const char* why;
        int all, two;
        const char* panel;  // the preview opened from the shop
        const char* show;   // the preview's character button
        int chosen;         // 0: no key written
        bool panelStays;
    };
    // The select button closes the shop and the first preview; the second stays as it is.
    const Case cases[] = {
        {"no bundle", 0, 0, "PreviewNeighborPanel", "Charact_3", 0, true},
        {"all neighbours", 1, 0, "PreviewNeighborPanel", "Charact_3", 3, false},
        {"two neighbours", 0, 1, "PreviewNeighborPanel1", "Charact5", 5, true},
        {"two neighbours, neither shown", 0, 1, "PreviewNeighborPanel", "Charact_4", 0, true},
        {"all neighbours, none of the first set shown", 1, 0, "PreviewNeighborPanel1", "Charact4",
         0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Needed for the refused cases: the fourth expects no Character key at all, although the
        // two cases before it wrote all five.
        Restart(Config());
        SetPref("UnlockAllNeighbors_6_99", c.all);
        SetPref("Unlock2Neighbors_2_99", c.two);
        Open("MainMenu");
        Click("Shop_Pan");
        // The panel name is made a string first, because comparing two char pointers would compare
        // addresses and not text.
        Click(std::string(c.panel) == "PreviewNeighborPanel" ? "PreviewNeighbor_Pan"
                                                             : "PreviewNeighbor_Pan1");
        Click(c.show);
        Click("SelectCharacter");
        for (int n = 1; n <= 5; ++n) {
            std::string key = "Character" + std::to_string(n);
            // A choice writes all five keys, 1 for the chosen neighbour and 0 for the others,
            // while a refusal writes none. Pref alone could not tell a written 0 from a missing
            // key.
            EXPECT_EQ(world.prefs().HasKey(key), c.chosen != 0) << key;
            EXPECT_EQ(Pref(key.c_str()), n == c.chosen ? 1 : 0) << key;
        }
        // The shop closes in each case, also when the choice was refused.
        EXPECT_FALSE(Active("ShopPanel"));
        EXPECT_EQ(Active(c.panel), c.panelStays);
    }
}

TEST_F(Menus, the_store_pages_open_at_their_configured_addresses_and_nothing_else_does) {
    Open("MainMenu");
    Click("btn_rate_Now");
    EXPECT_EQ(world.device().lastOpenedUrl(), content::kRateUsUrl);
    Click("btn_More_Fun");
    EXPECT_EQ(world.device().lastOpenedUrl(), content::kMoreGamesUrl);
    // Replaces the address while the menu runs, to show that it is examined at the press.
    Menu().moreGamesUrl = "file:///etc/passwd";
    Click("btn_More_Fun");
    // Still the page opened before, so the refused address did not reach the device; the log line
    // shows that the press was handled and not lost.
    EXPECT_EQ(world.device().lastOpenedUrl(), content::kMoreGamesUrl);
    EXPECT_TRUE(world.log().HasLineSince(0, "store page: cannot open \"file:///etc/passwd\""));
}

TEST_F(Menus, the_exit_panel_asks_first_and_its_quit_button_really_quits) {
    Open("MainMenu");
    int interstitials = Ads().interstitialRequests;
    Click("EXITPannel");
    EXPECT_TRUE(Active("ExitPanel"));
    EXPECT_FALSE(Active("diamondImage"));
    EXPECT_EQ(Ads().interstitialRequests, interstitials + 1);
    Click("CloseExit");
    EXPECT_FALSE(Active("ExitPanel"));
    EXPECT_TRUE(Active("diamondImage"));
    // Checked before the real quit below, so closing the panel cannot be mistaken for quitting.
    EXPECT_FALSE(world.device().quitRequested());
    Click("EXITPannel");
    Click("GameExit");
    EXPECT_TRUE(world.device().quitRequested());
}

TEST_F(Menus, the_screens_call_their_placement_hooks) {
    struct Case {
        const char* why;
        const char* scene;
        const char* press;  // nothing: the screen's start
        bool banner, bigBanner;
    };
    // A press column may hold several button names with spaces between them, clicked from left to
    // right: the fourth case opens the settings and then leaves them.
    const Case cases[] = {
        {"menu start", "MainMenu", nullptr, true, false},
        {"exit panel", "MainMenu", "EXITPannel", false, true},
        {"settings panel", "MainMenu", "SettingButton", true, true},
        {"settings left", "MainMenu", "SettingButton BackButton", true, false},
        {"level strip", "LevelSelection", nullptr, true, false},
        {"level chosen", "LevelSelection", "btnSelectLevel(1)", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Restart(Config());
        Boot();
        // Has to come after Boot and before the scene loads, so that the hooks called at the
        // screen's start already see it. Open does both in one go and leaves no place for this
        // line, which is why it is not used here.
        Ads().PrimaryAdsInitialized = true;
        world.LoadSceneNow(c.scene);
        Frames(1);
        // A null press becomes an empty stream, the loop below runs zero times, and the flags are
        // those of the screen's start.
        std::istringstream presses(c.press ? c.press : "");
        for (std::string name; presses >> name;) Click(name.c_str());
        EXPECT_EQ(Ads().CanShowBanner, c.banner);
        EXPECT_EQ(Ads().CanShowBigBanner, c.bigBanner);
    }
}
