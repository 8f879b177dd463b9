/*
 * Checks `CutScenePlayer` by running a small room at sixty steps a second. Activating the scene
 * object starts the play: its camera takes the view, and actors and camera move along timed keys
 * until they rest on the last one. Switching the object off gives the view back, and switching it
 * on again starts from the first key. The two tests without the room call the path functions
 * directly, for times outside the keys and for paths with one key or none.
 */
#include <gtest/gtest.h>

#include "levels/CutScenePlayer.h"
#include "platform/Scene.h"

using namespace platform;

namespace {

struct CutSceneRoom : ::testing::Test {
    World world;
    // These pointers are filled while the scene is being built, so they are null until `SetUp` has
    // loaded the room. The world owns the objects.
    SceneObject* scene = nullptr;
    SceneObject* actor = nullptr;
    Camera* playerCamera = nullptr;

    void SetUp() override {
        world.RegisterScene("Room", [this](World& w) {
            SceneObject& player = w.CreateObject("PlayerCamera");
            playerCamera = &player.AddComponent<Camera>();
            scene = &w.CreateObject("Cutscene");
            SceneObject& camera = w.CreateObject("CutSceneCamera", scene);
            // The higher depth is what lets this camera win over the player's while both are
            // active.
            camera.AddComponent<Camera>().depth = 5;
            actor = &w.CreateObject("Actor", scene);
            auto& play = scene->AddComponent<CutScenePlayer>();
            play.cameraObject = camera;
            // Each key holds a time, a position and the point looked at. At the end the camera
            // stands at z -10 and looks at z 0, almost straight along +z.
            play.cameraPath = {{0, {0, 2, -10}, {0, 1, 0}}, {4, {8, 2, -10}, {8, 1, 0}}};
            // The actor goes 4 along +z in the first two seconds, then 4 along +x by the fourth.
            play.actors.push_back({actor, {{0, {0, 0, 0}}, {2, {0, 0, 4}}, {4, {4, 0, 4}}}, true});
            // Left switched off, so that each test decides when the play begins.
            scene->SetActive(false);
        });
        world.LoadSceneNow("Room");
    }
    void Seconds(float s) {
        // Rounded to whole steps: 2 seconds are 120. Without the half, a product just under 120
        // would lose a step.
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) world.Step(1.0f / 60);
    }
};

}  // namespace

TEST_F(CutSceneRoom, its_camera_takes_over_the_view_only_while_the_scene_is_active) {
    world.Step(1.0f / 60);
    EXPECT_EQ(Camera::Live(world), playerCamera);
    scene->SetActive(true);
    world.Step(1.0f / 60);
    EXPECT_EQ(Camera::Live(world), scene->FindChild("CutSceneCamera")->GetComponent<Camera>());
    scene->SetActive(false);
    world.Step(1.0f / 60);
    EXPECT_EQ(Camera::Live(world), playerCamera);
}

TEST_F(CutSceneRoom, actors_and_camera_follow_their_keys_and_hold_the_last_one) {
    scene->SetActive(true);
    Seconds(2);
    EXPECT_NEAR(actor->position().z, 4, 0.05f);
    EXPECT_NEAR(actor->position().x, 0, 0.05f);
    // Walking along +x now: the actor faces where it goes.
    Seconds(1);
    EXPECT_GT(actor->forward().x, 0.9f);
    // Six seconds in all, two beyond the last key, so both must be resting on it.
    Seconds(3);
    EXPECT_NEAR(actor->position().x, 4, 1e-3f);
    SceneObject* camera = scene->FindChild("CutSceneCamera");
    EXPECT_NEAR(camera->position().x, 8, 1e-3f);
    EXPECT_GT(camera->forward().z, 0.9f);
}

TEST_F(CutSceneRoom, every_activation_plays_from_the_start) {
    scene->SetActive(true);
    Seconds(3);
    scene->SetActive(false);
    // Off and on with no step between them, and the play must still begin anew. After one step
    // `elapsed` is about 0.017.
    scene->SetActive(true);
    world.Step(1.0f / 60);
    EXPECT_LT(scene->GetComponent<CutScenePlayer>()->elapsed, 0.1f);
    EXPECT_NEAR(actor->position().z, 0, 0.05f);
}

TEST(CutScenePaths, a_single_key_holds_still_and_an_empty_path_stays_at_the_origin) {
    // The only key lies at second 1; asked before it or after it, the path gives the same point.
    std::vector<CutScenePlayer::ActorKey> one{{1, {3, 0, 3}}};
    EXPECT_EQ(CutScenePlayer::PositionAt(one, 0), Vec3(3, 0, 3));
    EXPECT_EQ(CutScenePlayer::PositionAt(one, 9), Vec3(3, 0, 3));
    EXPECT_EQ(CutScenePlayer::PositionAt({}, 1), Vec3(0));
}

TEST_F(CutSceneRoom, an_actor_that_slips_lands_on_its_back_facing_the_way_it_walked) {
    auto& play = *scene->GetComponent<CutScenePlayer>();
    // Walking towards -z, then going down backwards onto the floor.
    play.actors[0].path = {{0, {0, 0, 4}}, {2, {0, 0, 0}}, {3, {0, 0.2f, -0.5f}, 90}};
    // The new path is in place before the first activation, so the whole play follows it.
    scene->SetActive(true);
    Seconds(1);
    EXPECT_LT(actor->forward().z, -0.99f);
    EXPECT_GT(actor->up().y, 0.99f);
    // Now at 3.5 seconds, past the last key at 3, so the lean has reached its full 90 degrees.
    Seconds(2.5f);
    // On his back: his head (up) points back the way he came, his face (forward) to the ceiling.
    EXPECT_GT(actor->up().z, 0.99f);
    EXPECT_GT(actor->forward().y, 0.99f);
    // A replay starts upright again.
    scene->SetActive(false);
    scene->SetActive(true);
    // Read without a step in between: the activation itself has to put the actor back upright on
    // its first key.
    EXPECT_GT(actor->up().y, 0.99f);
    EXPECT_LT(actor->forward().z, -0.99f);
}

TEST(CutScenePaths, the_lean_eases_between_keys_like_the_position) {
    std::vector<CutScenePlayer::ActorKey> fall{{0, {0, 0, 0}}, {1, {0, 0, 0}, 90}};
    EXPECT_EQ(CutScenePlayer::TiltAt(fall, -1), 0);
    // Halfway in time is half of the 90 degrees. Before the first key and after the last, the lean
    // stays at that key's value.
    EXPECT_NEAR(CutScenePlayer::TiltAt(fall, 0.5f), 45, 1e-3f);
    EXPECT_EQ(CutScenePlayer::TiltAt(fall, 2), 90);
    EXPECT_EQ(CutScenePlayer::TiltAt({}, 1), 0);
}
