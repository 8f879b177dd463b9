#include <algorithm>
#include <set>

#include "GamePlayFixture.h"
#include "flow/HintPanelManager.h"
#include "flow/HintsManager.h"
#include "flow/MissionUI.h"
#include "levels/Level1_Cutscene1.h"

namespace {

// The pictures PicturesShown looks through. One left out of this list would escape the check that
// a hint shows no picture but its own.
const char* const kPictures[] = {"KeyHintImage",    "WaterGunHintImage",  "WaterBottleHintImage",
                                 "NapkinHintImage", "SavePointHintImage", "TorchHintImage",
                                 "CellsHintImage",  "AppleHintImage",     "OilPumpHintImage",
                                 "FridgeHintImage", "PlateHintImage"};

struct Hints : GamePlay {
    HintsManager& Manager() { return *HintsManager::Instance; }
    // Reached through the cutscene's published instance, so it may be called only while that
    // instance and the key both exist.
    platform::SceneObject& Key() { return *Level1_Cutscene1::instance->HintKey; }
    static bool Outlined(platform::SceneObject& o) {
        return o.GetComponent<platform::OutlineHighlight>()->enabled();
    }
    // The rewarded video of `code` watched to its end.
    void Watch(int code) {
        // The code has to be stored before the handler runs, because the handler takes no argument
        // and chooses the hint by it.
        world.prefs().SetInt("Reward", code);
        world.prefs().SetInt("CanReward", 1);
        MainGameManager::instance->OnWatchVideoReward();
    }
    std::vector<const char*> PicturesShown() {
        std::vector<const char*> shown;
        for (const char* p : kPictures) {
            // activeSelf reads the picture's own switch, so a picture counts as shown even while
            // the panel around it is closed.
            if (world.Find(p)->activeSelf()) shown.push_back(p);
        }
        return shown;
    }
};

}  // namespace

// A level with steps to tell keeps the button though it sells no hint: the panel is where the
// steps are read.
TEST_F(Hints, the_hint_button_shows_in_a_level_with_paid_hints_or_steps_to_tell) {
    for (int level : {1, 4, 5, 7, 8, 10, 24, 25}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        Restart(Config());
        Play(level, level);
        EXPECT_TRUE(Active("OpenHints"));
        EXPECT_TRUE(Active("btnOpenBriefing"));
    }
    // A level that sells no hint and whose tables give it no steps has nothing to show there.
    platform::WorldConfig noWords = Config();
    noWords.textFolder.clear();
    Restart(std::move(noWords));
    Play(24, 24);
    EXPECT_FALSE(Active("OpenHints"));
    EXPECT_TRUE(Active("btnOpenBriefing"));
}

TEST_F(Hints, the_first_step_is_on_from_the_start_inside_the_closed_panel) {
    Play(1, 1);
    EXPECT_FALSE(Active("HintPanel"));
    // The step's own switch is on while its panel is off, so activeSelf is true here and Active
    // becomes true only after the panel opens.
    EXPECT_TRUE(world.Find("Level1Step1")->activeSelf());
    EXPECT_FALSE(world.Find("Level3Step1")->activeSelf());
    Click("OpenHints");
    EXPECT_TRUE(Active("Level1Step1"));
    // The panel has been active by now, so its manager has had the chance to publish itself.
    EXPECT_EQ(HintPanelManager::Instance,
              world.Find("HintPanel")->GetComponent<HintPanelManager>());
    Click("CloseHints");
    EXPECT_FALSE(Active("HintPanel"));
}

TEST_F(Hints, a_paid_hint_outlines_its_item_and_reopening_the_panel_hides_only_the_picture) {
    Play(1, 1);
    // Click finds active objects only, so the wait of 390 frames has to last until Dialogesoff is
    // on screen.
    Seconds(6.5f);
    Click("Dialogesoff");
    Click("OpenHints");
    int asked = Ads().rewardedRequests;
    Click("HintRewardedAd(2)");
    // The press only stores the code and asks for a video; the hint is paid out later by the
    // reward handler.
    EXPECT_EQ(Pref("Reward"), 2);
    EXPECT_EQ(Ads().rewardedRequests, asked + 1);
    EXPECT_FALSE(Active("KeyHintImage"));  // nothing until the video has been watched

    MainGameManager::instance->OpenRewardGate();  // the network's report of a watched video
    MainGameManager::instance->OnWatchVideoReward();
    EXPECT_TRUE(Active("KeyHintImage"));
    EXPECT_TRUE(Outlined(Key()));
    EXPECT_EQ(Pref("Reward"), 0);

    Click("CloseHints");
    Click("OpenHints");
    EXPECT_FALSE(Active("KeyHintImage"));
    EXPECT_TRUE(Outlined(Key()));
}

namespace {
struct HintCase {
    int code;
    int level;                  // whose hint list the hint reads
    std::set<size_t> outlined;  // elements of that list it outlines
    std::set<size_t> shown;     // elements it switches on
    const char* picture;
};
}  // namespace

// Each hint reads the list of its own level, whatever level is played: here level 1 is, and
// the lists are filled with stand-ins.
TEST_F(Hints, each_paid_hint_outlines_and_shows_the_elements_of_its_own_level) {
    // In the row for code 5, the hint reads level 3's list, outlines element 3, switches on
    // element 2 and shows the water bottle picture. Empty sets mean that the list is left
    // untouched.
    const HintCase cases[] = {
        {2, 1, {0}, {}, "KeyHintImage"},      {3, 2, {0}, {}, "WaterGunHintImage"},
        {4, 3, {0}, {1}, "NapkinHintImage"},  {5, 3, {3}, {2}, "WaterBottleHintImage"},
        {6, 4, {}, {}, "SavePointHintImage"}, {7, 5, {1}, {}, "TorchHintImage"},
        {8, 5, {0}, {}, "CellsHintImage"},    {9, 6, {0}, {1}, "OilPumpHintImage"},
        {10, 6, {3}, {2}, "AppleHintImage"},  {11, 8, {0}, {}, "FridgeHintImage"},
        {12, 9, {0}, {}, "PlateHintImage"},
    };
    Play(1, 1);
    for (const HintCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "reward " << c.code);
        std::vector<platform::SceneObject*> items;
        // Levels count from 1 and this array from 0, so level 3 is Levels[2].
        auto& list = Manager().Levels[c.level - 1].Hints;
        list.clear();
        // Four elements reach the highest index in the table, 3. They start inactive and without
        // an outline, so a change found later comes from the hint.
        for (int k = 0; k < 4; ++k) {
            platform::SceneObject& o = world.CreateObject("StandIn");
            o.AddComponent<platform::OutlineHighlight>().SetEnabled(false);
            o.SetActive(false);
            list.emplace_back(o);
            items.push_back(&o);
        }
        // The rows share one world, so the previous row's picture has to be gone before a check
        // for a single picture can hold.
        Manager().Reset();
        Watch(c.code);
        for (size_t k = 0; k < items.size(); ++k) {
            // The elements a hint should leave alone are checked too, so an outline on the wrong
            // one fails just as a missing one does.
            EXPECT_EQ(Outlined(*items[k]), c.outlined.count(k) == 1) << "element " << k;
            EXPECT_EQ(items[k]->activeSelf(), c.shown.count(k) == 1) << "element " << k;
        }
        EXPECT_EQ(PicturesShown(), std::vector<const char*>{c.picture});
    }
}

namespace {
struct TrailCase {
    int level, code;
    const char* trail;
    const char* picture;
};
}  // namespace

TEST_F(Hints, the_save_point_and_torch_hints_light_their_scenario_s_trail) {
    // Code 6 changes no element of the hint list, so its effect is checked here, on the trail
    // object in the level itself.
    const TrailCase cases[] = {{4, 6, "Level4/footStep", "SavePointHintImage"},
                               {5, 7, "Level5/torch_FootStep", "TorchHintImage"}};
    for (const TrailCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        Restart(Config());
        Play(c.level, c.level);
        platform::SceneObject& trail = *world.Find(c.trail);
        // The trail must be off beforehand, or the check after the video would pass without the
        // hint.
        ASSERT_FALSE(trail.activeSelf());
        Watch(c.code);
        EXPECT_TRUE(trail.activeSelf());
        EXPECT_TRUE(world.Find(c.picture)->activeSelf());
    }
}

namespace {
struct LevelHintCase {
    int level, code;
    const char* outlined;
    const char* shown;  // null: the hint switches nothing on
};
}  // namespace

// The hints of levels 6 and 9 name their elements by place in the list; the levels hand them in
// that order.
TEST_F(Hints, the_oil_pump_apple_and_plate_hints_point_at_what_their_levels_lay_out) {
    // Code 9 outlines element 0 and shows element 1, so level 6 has to list the pump first and its
    // steps second. Code 10 outlines element 3 and shows element 2, so the apple comes fourth,
    // with its steps just before it.
    const LevelHintCase cases[] = {{6, 9, "Level6/OilPump", "Level6/OilSteps"},
                                   {6, 10, "Level6/Apple", "Level6/AppleSteps"},
                                   {9, 12, "Level9/Plate", nullptr}};
    for (const LevelHintCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "reward " << c.code);
        Restart(Config());
        Play(c.level, c.level);
        platform::SceneObject& item = *world.Find(c.outlined);
        platform::SceneObject* shown = c.shown ? world.Find(c.shown) : nullptr;
        // Switched off first, so that only the hint can be what turns it on again.
        if (shown) shown->SetActive(false);
        ASSERT_FALSE(Outlined(item));
        Watch(c.code);
        EXPECT_TRUE(Outlined(item));
        if (shown) {
            EXPECT_TRUE(shown->activeSelf());
        }
    }
}

TEST_F(Hints, a_hint_with_nothing_to_point_at_still_shows_its_picture) {
    Play(1, 1);
    // The key already taken: gone from the house.
    world.Destroy(Key());
    Frames(1);
    size_t mark = world.log().written();
    Watch(2);
    EXPECT_TRUE(world.Find("KeyHintImage")->activeSelf());
    EXPECT_EQ(world.log().Lines().size(), mark + 1);  // only the dispatcher's line

    // A level whose content has not handed the element: the picture, and a line naming it.
    Manager().Levels[1].Hints.clear();
    Watch(3);
    EXPECT_TRUE(world.Find("WaterGunHintImage")->activeSelf());
    EXPECT_TRUE(
        world.log().HasLineSince(mark, "HintsManager.WaterGunHint: level 2 has no hint object 0"));
}

TEST_F(Hints, the_briefing_shows_the_level_s_mission_and_the_game_holds_still_while_it_is_up) {
    Play(3, 3, false);
    auto& mission = *world.FindComponent<MissionUI>();
    ASSERT_EQ(mission.missions.size(), 25u);
    std::set<std::string> distinct;
    for (const std::string& key : mission.missions) distinct.insert(world.texts().Say(key));
    EXPECT_EQ(distinct.size(), 25u) << "each level has words of its own";
    EXPECT_EQ(distinct.count(""), 0u);

    EXPECT_TRUE(Active("panelMission"));
    EXPECT_EQ(mission.txtMission->text,
              "Find the napkin, then hit him with a water bottle. Aim well: you only get two "
              "throws!");
    // Nothing of the level, its opening included, goes on behind it.
    EXPECT_EQ(world.time().timeScale, 0);
    Seconds(10);
    EXPECT_TRUE(Active("Level3/Cutscene1"));
    EXPECT_FALSE(Active("Dialouge1"));
    Click("btnCloseBriefing");
    EXPECT_FALSE(Active("panelMission"));
    EXPECT_EQ(world.time().timeScale, 1);
    Seconds(6.1f);
    EXPECT_TRUE(Active("Dialouge1"));
    // Called back in play, it holds the game again, and gives it back as it was.
    Click("Dialogesoff");
    Click("btnOpenBriefing");
    EXPECT_TRUE(Active("panelMission"));
    EXPECT_EQ(world.time().timeScale, 0);
    Click("btnCloseBriefing");
    EXPECT_EQ(world.time().timeScale, 1);
}
