/*
 * Checks what happens between screens: when the splash moves on, what outlives a scene load, and
 * how time is started or scaled. The survival tests load a scene again while an object from its
 * first load still lives, then count the objects of that name and compare pointers, which tells
 * the surviving object from a new one like it. Timed steps are placed just before and just after
 * the moment under test.
 */
#include "MenuFixture.h"
#include "flow/DontDestroyOnLoad.h"
#include "flow/Singleton.h"

namespace {

// A component that lives once, for the single-instance rules.
class Jukebox : public platform::Behaviour<Jukebox, Singleton<Jukebox>> {
  public:
    // The object that `instance(world)` makes when none lives is expected to carry this name.
    static constexpr const char* kClassName = "Jukebox";
    static void Describe(platform::ClassBuilder<Jukebox>&) {}
};

int CountNamed(const platform::World& world, const std::string& name) {
    int n = 0;
    // An object waiting to be destroyed may still be in the list, so it is left out of the count.
    for (auto& o : world.objects()) n += o->name() == name && !o->destroyPending();
    return n;
}

}  // namespace

TEST_F(Menus, the_splash_marks_the_first_run_at_ten_seconds_and_opens_the_menu_at_eleven) {
    for (bool firstRun : {true, false}) {
        SCOPED_TRACE(firstRun ? "first run" : "later run");
        Restart(Config());
        // The later run already has the mark, so the splash must keep it at 1 and still take its
        // full eleven seconds.
        if (!firstRun) SetPref("OneTimeOpen", 1);
        Open("Splash");
        // The waits add up to 9.9, 10.1, 10.9 and 11.1 seconds, one reading on each side of both
        // moments.
        Seconds(9.9f);
        EXPECT_EQ(Pref("OneTimeOpen"), firstRun ? 0 : 1);
        Seconds(0.2f);
        EXPECT_EQ(Pref("OneTimeOpen"), 1);
        Seconds(0.8f);
        EXPECT_EQ(world.sceneName(), "Splash");
        Seconds(0.2f);
        EXPECT_EQ(world.sceneName(), "MainMenu");
    }
}

TEST_F(Menus, the_splash_puts_up_its_banners_at_three_seconds) {
    Open("Splash");
    // Set once the splash is open and before its third second; the readings then fall at 2.9 and
    // 3.1 seconds.
    Ads().PrimaryAdsInitialized = true;
    Seconds(2.9f);
    EXPECT_FALSE(Ads().CanShowBigBanner);
    Seconds(0.2f);
    EXPECT_TRUE(Ads().CanShowBanner);
    EXPECT_TRUE(Ads().CanShowBigBanner);
}

TEST_F(Menus, the_music_started_by_the_splash_plays_on_through_every_screen) {
    Open("Splash");
    platform::SceneObject* music = world.Find("BackgroundMusic");
    ASSERT_NE(music, nullptr);
    // The menu comes twice, so that returning to a screen already visited is shown to add no
    // second music object.
    for (const char* scene : {"MainMenu", "LevelSelection", "GamePlay", "MainMenu"}) {
        world.LoadSceneNow(scene);
        Frames(1);
        EXPECT_EQ(world.Find("BackgroundMusic"), music) << scene;
        EXPECT_EQ(CountNamed(world, "BackgroundMusic"), 1) << scene;
    }
}

TEST_F(Menus, a_second_carrier_of_dont_destroy_on_load_goes_and_the_first_survives) {
    Boot();
    world.RegisterScene("Carrier", [](platform::World& w) {
        w.CreateObject("Keeper").AddComponent<DontDestroyOnLoad>();
    });
    world.LoadSceneNow("Carrier");
    Frames(1);
    platform::SceneObject* first = world.Find("Keeper");
    // This load builds another `Keeper` while the first is still alive. One of them must go, and
    // the pointer check below shows that it is the newcomer.
    world.LoadSceneNow("Carrier");
    Frames(1);
    EXPECT_EQ(CountNamed(world, "Keeper"), 1);
    EXPECT_EQ(world.Find("Keeper"), first);
    EXPECT_TRUE(first->survivesLoads());

    Restart(Config());  // a new run: its first carrier survives again
    Boot();
    world.RegisterScene("Carrier", [](platform::World& w) {
        w.CreateObject("Keeper").AddComponent<DontDestroyOnLoad>();
    });
    world.LoadSceneNow("Carrier");
    Frames(1);
    ASSERT_NE(world.Find("Keeper"), nullptr);
    EXPECT_TRUE(world.Find("Keeper")->survivesLoads());
}

TEST_F(Menus, a_single_instance_is_made_when_none_lives_and_a_second_one_destroys_itself) {
    Boot();
    Jukebox& made = Jukebox::instance(world);
    EXPECT_EQ(made.object().name(), "Jukebox");
    // Asking again must hand back the same object instead of making another.
    EXPECT_EQ(&Jukebox::instance(world), &made);
    world.CreateObject("Another").AddComponent<Jukebox>();
    // The second instance asks for its own destruction, which is looked for only after a frame.
    Frames(1);
    EXPECT_EQ(world.Find("Another"), nullptr);

    world.Destroy(made.object());
    Frames(1);
    platform::SceneObject& holder = world.CreateObject("Holder");
    platform::SceneObject& kept = world.CreateObject("Kept", &holder);
    auto& survivor = kept.AddComponent<Jukebox>();
    // With the made instance gone, one placed by hand is taken up as the instance instead of a new
    // one being made.
    EXPECT_EQ(&Jukebox::instance(world), &survivor);
    // Nobody called `SetDontDestroy` here, so it stays an ordinary object under its holder.
    EXPECT_FALSE(kept.survivesLoads());
}

TEST_F(Menus, a_single_instance_asked_to_stay_leaves_its_parent_and_survives_loads) {
    Boot();
    world.RegisterScene("Holder", [](platform::World& w) {
        platform::SceneObject& holder = w.CreateObject("Holder");
        // The call is made on a child on purpose: to outlive the load, it has to come away from
        // `Holder`.
        w.CreateObject("Kept", &holder).AddComponent<Jukebox>().SetDontDestroy(true);
    });
    world.LoadSceneNow("Holder");
    Frames(1);
    Jukebox& kept = Jukebox::instance(world);
    EXPECT_EQ(kept.object().parent(), nullptr);
    world.LoadSceneNow("Holder");
    Frames(1);
    EXPECT_EQ(&Jukebox::instance(world), &kept);
    // The second load created a `Kept` of its own, which has to remove itself in favour of the
    // first.
    EXPECT_EQ(CountNamed(world, "Kept"), 1);
}

TEST_F(Menus, the_time_scale_keys_act_only_in_a_run_that_carries_them) {
    struct Step {
        platform::Key key;
        float scale;
    };
    const Step steps[] = {{platform::Key::Alpha7, 0},
                          {platform::Key::Alpha8, 0.05f},
                          {platform::Key::Alpha9, 0.3f},
                          {platform::Key::Alpha0, 1}};
    for (bool carried : {false, true}) {
        SCOPED_TRACE(carried ? "with the time keys" : "a player's run");
        Restart(Config());
        content::RegisterScenes(world);
        // The services are created here by hand instead of through `Boot`, because the switch has
        // to be set before they are created.
        content::RunServices services;
        services.timeScaleKeys = carried;
        content::CreateRunServices(world, services);
        world.LoadSceneNow("MainMenu");
        Frames(1);
        for (const Step& s : steps) {
            world.input().TapKey(s.key);
            Frames(1);
            // Without the keys the scale must stay at 1 after every tap. With them each tap sets
            // its own value, whatever the one before it was.
            EXPECT_FLOAT_EQ(world.time().timeScale, carried ? s.scale : 1.0f);
        }
    }
}

TEST_F(Menus, the_loading_scene_starts_time_and_goes_straight_on_to_play) {
    Boot();
    world.LoadSceneNow("Loading");
    // Time is stopped after the load, so the single frame below must both restore the scale and
    // move on to the next scene, even with no game time passing.
    world.SetTimeScale(0);
    Frames(1);
    EXPECT_EQ(world.sceneName(), "GamePlay");
    EXPECT_EQ(world.time().timeScale, 1);
}
