#pragma once

// The advertising configuration: the order in which sources are tried and the on/off switch
// of every placement. Fields marked "not read" are kept because the configuration carries them.
struct MonetizationData {
    bool isTesting = true;
    int PI1 = 0, PI2 = 1, PI3 = 2, PI4 = 3, PI5 = 4, PI6 = 5, PI7 = 6;
    int PB1 = 1, PB2 = 2, PB3 = 3, PB4 = 4, PB5 = 5, PB6 = 6;  // not read
    int PR1 = 0, PR2 = 1, PR3 = 2, PR4 = 3, PR5 = 4, PR6 = 5, PR7 = 6;
    int PBB1 = 1, PBB2 = 2, PBB3 = 3, PBB4 = 4, PBB5 = 5, PBB6 = 6;  // not read
    bool PlayBtnInt = false;                                         // not read
    bool LevelBtnInt = true;
    bool CompleteInt = true;
    bool FailInt = true;
    bool PauseBtnInt = true;
    bool HomeBtnInt = true;
    bool ExitBtnInt = true;
    bool FirstSceneB = true;
    bool MainMenuB = true;
    bool SettingB = true;
    bool InfoB = false, ExitB = false, StoreB = false, LoadingB = false;  // not read
    bool LevelSelectionB = true;
    bool ModeSelectionB = false, CharacterSelectionB = false, GarageSelectionB = false;  // not read
    bool GamePlayB = true;
    bool PauseB = false, CompleteB = false, FailB = false, WatchVideoB = false,
         OtherSceneB = false;  // not read
    bool RewardedVideo = true;
    bool AppOpen = true;
    bool FirstSceneBB = true;
    bool SettingBB = true;
    bool InfoBB = false;  // not read
    bool ExitBB = true;
    bool StoreBB = false;  // not read
    bool LoadingBB = true;
    bool LevelSelectionBB = false, ModeSelectionBB = false, CharacterSelectionBB = false,
         GarageSelectionBB = false;  // not read
    bool PauseBB = true;
    bool CompleteBB = true;
    bool FailBB = true;
    bool WatchVideoBB = false, OtherSceneBB = false;  // not read
};

// The one switch that takes every advertisement but the rewarded video away.
struct GameData {
    bool RemoveAds = false;
};
