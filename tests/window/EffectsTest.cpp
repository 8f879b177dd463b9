/*
 * Checks the moving parts of the picture: particles, camera shake and the poses animators are
 * drawn with. Each test builds a small world, changes a component and steps time, then looks at
 * what the window code makes of it. The particle tests keep a ParticleField of their own beside
 * the world, so a change to a system shows in the field after its next step. A shake carries its
 * strength in the CameraShake component from call to call, while a pose is asked for directly as a
 * matrix for a given motion and time.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "platform/window/ParticleField.h"
#include "platform/window/ProceduralPose.h"
#include "platform/window/ShakeMotion.h"

using namespace platform;
using namespace platform::window;

namespace {

struct ParticleFixture : SceneFixture {
    SceneObject* emitter = nullptr;
    ParticleSystem* system = nullptr;
    ParticleField field;
    void SetUp() override {
        Build([&](World& w) {
            emitter = &w.CreateObject("Aura");
            system = &emitter->AddComponent<ParticleSystem>();
            system->rate = 30;
            system->lifetime = 1;
            system->speed = 2;
        });
    }
    // The world steps before the field with the same dt, so the field reads each system as that
    // frame left it.
    void Run(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            world.Step(dt);
            field.Step(world, dt);
        }
    }
};

}  // namespace

TEST_F(ParticleFixture, a_playing_system_emits_at_its_rate_and_particles_rise_along_its_up_axis) {
    Run(30);  // half a second
    // 30 a second for half a second makes 15; the margin of one allows for a particle due right at
    // either end.
    EXPECT_NEAR(static_cast<float>(field.ParticleCount()), 15, 1);
    for (auto& [key, e] : field.emitters()) {
        for (auto& p : e.particles) EXPECT_GT(p.velocity.y, 0);
    }
}

TEST_F(ParticleFixture, after_stop_the_live_particles_fade_out_and_no_new_ones_come) {
    Run(30);
    system->Stop();
    // The field learns of the stop in this one step. Particles must still be alive after it, or
    // the zero below would not show that they ran out their own lives.
    Run(1);
    size_t left = field.ParticleCount();
    EXPECT_GT(left, 0u);
    Run(90);  // longer than the longest lifetime
    EXPECT_EQ(field.ParticleCount(), 0u);
}

TEST_F(ParticleFixture, a_paused_frame_stands_the_particles_still) {
    Run(30);
    Vec3 before = field.emitters().begin()->second.particles.front().position;
    // A dt of zero reaches both the world and the field. The positions are compared exactly, since
    // even a tiny drift in a paused frame would add up.
    Run(10, 0.0f);
    EXPECT_EQ(field.emitters().begin()->second.particles.front().position, before);
}

TEST_F(ParticleFixture, gravity_pulls_particles_down_and_a_destroyed_system_is_forgotten) {
    system->gravity = 1;
    system->speed = 0.1f;
    Run(30);
    // The launch is upward at 0.1, so a falling speed can come only from gravity. In half a second
    // a pull of 1 would reach just -0.5, so passing -1 needs the setting to scale a stronger pull.
    float lowest = 0;
    for (auto& p : field.emitters().begin()->second.particles)
        lowest = std::min(lowest, p.velocity.y);
    EXPECT_LT(lowest, -1.0f);
    world.Destroy(*emitter);
    Run(1);
    EXPECT_TRUE(field.emitters().empty());
}

TEST_F(ParticleFixture, a_runaway_rate_is_held_to_a_bounded_number_of_particles) {
    system->rate = 1e7f;
    system->lifetime = 100;
    // Three frames at this rate ask for about 500,000 particles, and none dies of age within a
    // lifetime of 100, so only a cap can keep the count down.
    Run(3);
    EXPECT_LE(field.ParticleCount(), 2000u);
}

TEST_F(SceneFixture, a_camera_shake_fades_in_shakes_and_rests_when_switched_off) {
    CameraShake* shake = nullptr;
    Build([&](World& w) {
        shake = &w.CreateObject("Camera").AddComponent<CameraShake>();
        shake->fadeInTime = 1;
        shake->magnitude = 3;
    });
    Frames(1);
    // Half a second of a one-second fade gives half strength.
    AdvanceShake(shake, 0, 0.5f);
    EXPECT_NEAR(shake->strength, 0.5f, 1e-5f);
    float largest = 0;
    // Ten seconds in all, far past the fade, so strength must stop at 1 and not keep growing. The
    // magnitude bounds every turn, and the check on the largest one rules out a shake that hardly
    // moves.
    for (int i = 0; i < 200; ++i) {
        Vec3 turn = AdvanceShake(shake, i * 0.05, 0.05f);
        largest = std::max(largest, std::abs(turn.x));
        EXPECT_LE(std::abs(turn.x), 3.0f);
    }
    EXPECT_FLOAT_EQ(shake->strength, 1);
    EXPECT_GT(largest, 1.0f);
    shake->SetEnabled(false);
    // Switched off, the shake drops to rest in a single short call instead of fading out.
    EXPECT_EQ(AdvanceShake(shake, 3, 0.05f), Vec3(0));
    EXPECT_EQ(shake->strength, 0);
}

TEST_F(SceneFixture, with_less_motion_asked_for_the_view_stays_still_while_the_shake_runs_on) {
    CameraShake* shake = nullptr;
    Build([&](World& w) {
        shake = &w.CreateObject("Camera").AddComponent<CameraShake>();
        shake->magnitude = 4;
        shake->fadeInTime = 0.1f;
    });
    Frames(1);
    // The pass with 0 comes first as the control: it proves the shake is moving the view and
    // leaves it at full strength when the setting changes. The turn must then be exactly zero with
    // strength still at 1.
    for (int reduce : {0, 1}) {
        SCOPED_TRACE(reduce);
        world.prefs().SetInt("reduceMotion", reduce);
        float largest = 0;
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            Vec3 turn = platform::window::ViewShake(world, shake, 1.0f / 60);
            largest = std::max(largest, std::abs(turn.x) + std::abs(turn.y));
        }
        EXPECT_FLOAT_EQ(shake->strength, 1);
        if (reduce) {
            EXPECT_EQ(largest, 0);
        } else {
            EXPECT_GT(largest, 0.5f);
        }
    }
}

TEST_F(SceneFixture, an_animators_parameters_pick_the_motion_its_parts_are_drawn_with) {
    Animator* hands = nullptr;
    Build([&](World& w) { hands = &w.CreateObject("Hands").AddComponent<Animator>(); });
    struct Case {
        std::vector<const char*> on;
        platform::window::Motion motion;
    };
    using platform::window::Motion;
    // A name counts by the words within it, whatever their case: TorchRunning gives Run. When two
    // are on, the hands' action wins over the gait, so Walk with ThrowObjects gives Swing.
    const Case cases[] = {{{}, Motion::Still},
                          {{"Idle"}, Motion::Still},
                          {{"Walk"}, Motion::Walk},
                          {{"walk"}, Motion::Walk},
                          {{"TorchRunning"}, Motion::Run},
                          {{"Walk", "ThrowObjects"}, Motion::Swing},
                          {{"FryPanPoseHitting"}, Motion::Swing},
                          {{"run", "bye"}, Motion::Rock},
                          {{"UnlockLocker"}, Motion::Rock}};
    for (const Case& c : cases) {
        // One animator serves all the cases, so what the last case switched on must go off first.
        // The loop walks a copy, so it does not depend on SetBool leaving the animator's own list
        // alone.
        for (const AnimatorBool& p : std::vector<AnimatorBool>(hands->bools()))
            hands->SetBool(p.id, false);
        for (const char* name : c.on) hands->SetBool(name, true);
        EXPECT_EQ(MotionOf(*hands), c.motion) << (c.on.empty() ? "none" : c.on.back());
    }
    // A walk lifts the hands a little and never sinks them below rest.
    for (double t = 0; t < 2; t += 0.05) {
        Vec4 at = PoseOffset(Motion::Walk, 0, t) * Vec4(0, 0, 0, 1);
        EXPECT_GE(at.y, 0);
        EXPECT_LT(at.y, 0.05f);
    }
}

TEST_F(SceneFixture, a_struck_neighbour_staggers_and_one_held_in_a_bubble_lies_where_he_hangs) {
    using platform::window::Motion;
    Animator* neighbour = nullptr;
    Build([&](World& w) {
        neighbour = &w.CreateObject("Enemy").AddComponent<Animator>();
        neighbour->clips = {{"Falling", 1, "Falling", "", {}},
                            {"Walk", 1.2f, "walk", "", {}},
                            {"Hit", 1, "", "Hit", {}}};
    });
    // The walk stays on throughout, so the stagger has to outrank it now and give way to it later.
    neighbour->SetBool("walk", true);
    neighbour->SetTrigger("Hit");
    world.Step(kFrame);
    EXPECT_EQ(MotionOf(*neighbour), Motion::Stagger);
    // The stagger leans him back and lets him stand straight again by the end of the clip.
    Vec4 head(0, 1.8f, 0, 1);
    EXPECT_LT((PoseOffset(Motion::Stagger, 0.3f, 0) * head).z, -0.1f);
    EXPECT_NEAR((PoseOffset(Motion::Stagger, 1.0f, 0) * head).z, 0, 1e-4f);
    // 70 frames are about 1.17 seconds, past the end of the one-second Hit clip.
    for (int i = 0; i < 70; ++i) world.Step(kFrame);
    EXPECT_EQ(MotionOf(*neighbour), Motion::Walk);
    // Falling outranks his walk, and he tips over about his middle, not his feet.
    neighbour->SetBool("Falling", true);
    world.Step(kFrame);
    EXPECT_EQ(MotionOf(*neighbour), Motion::Fall);
    Vec4 middle = PoseOffset(Motion::Fall, 1, 0) * Vec4(0, 1, 0, 1);
    EXPECT_NEAR(glm::distance(Vec3(middle), Vec3(0, 1, 0)), 0, 1e-5f);
    // Standing, the head is at 1.8, which is 0.8 above the pivot at 1. For a plain turn, ending
    // below 1.2 takes a tilt of more than about 75 degrees.
    Vec4 top = PoseOffset(Motion::Fall, 1, 0) * head;
    EXPECT_LT(top.y, 1.2f);
}
