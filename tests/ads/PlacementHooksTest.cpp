/*
 * Runs the screen hooks of MainGameManager in a world with ads and checks which of the two banner
 * formats is active afterwards. Both tests let 1.5 seconds pass, take the single instance, and
 * call FirstLoadingStart so that both formats are up before the hook under test. Flags in MData
 * then decide whether a format, or the cover raised by a button, appears.
 */
#include "AdsFixture.h"

using Hook = void (MainGameManager::*)();

// Which formats each screen's hook leaves on screen, with every placement flag on; every hook
// starts from both formats up, so a format it hides unconditionally shows as gone.
TEST_F(AdsWorld, each_placement_hook_leaves_the_formats_its_flags_say) {
    struct Case {
        const char* name;
        Hook hook;
        bool banner, bigBanner;
    } cases[] = {
        {"FirstLoadingStart", &MainGameManager::FirstLoadingStart, true, true},
        {"MainMenuStart", &MainGameManager::MainMenuStart, true, false},
        {"ExitPanelAds", &MainGameManager::ExitPanelAds, false, true},
        {"SettingPanelAds", &MainGameManager::SettingPanelAds, true, true},
        {"LevelSelectionStart", &MainGameManager::LevelSelectionStart, true, false},
        {"LoadingStart", &MainGameManager::LoadingStart, false, true},
        {"GamePlayStart", &MainGameManager::GamePlayStart, true, false},
        {"PausePanelAds", &MainGameManager::PausePanelAds, false, true},
        {"CompletePanelAds", &MainGameManager::CompletePanelAds, false, true},
        {"FailPanelAds", &MainGameManager::FailPanelAds, false, true},
    };
    Seconds(1.5f);
    MainGameManager& hooks = *MainGameManager::instance;
    for (const Case& c : cases) {
        hooks.FirstLoadingStart();
        (hooks.*c.hook)();
        Frames(1);
        // The row's name goes into the message because all rows share these two checks, and EXPECT
        // lets later rows run after a failure.
        EXPECT_EQ(Active("Banner320x50"), c.banner) << c.name;
        EXPECT_EQ(Active("Banner300x250"), c.bigBanner) << c.name;
    }
}

TEST_F(AdsWorld, a_placement_flag_that_is_off_hides_its_format) {
    Seconds(1.5f);
    MainGameManager& hooks = *MainGameManager::instance;
    hooks.FirstLoadingStart();
    hooks.MData.SettingB = false;
    hooks.MData.SettingBB = false;
    hooks.SettingPanelAds();
    Frames(1);
    EXPECT_FALSE(Active("Banner320x50"));
    EXPECT_FALSE(Active("Banner300x250"));
    hooks.MData.PauseBtnInt = false;
    hooks.PauseBtnAd();
    EXPECT_FALSE(Covered());
    // This button's flag was left alone, so its cover shows that covering works here and that the
    // check above passed because of the flag.
    hooks.CompleteBtnAd();
    EXPECT_TRUE(Covered());
}
