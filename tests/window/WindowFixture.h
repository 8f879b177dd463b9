#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/window/GameWindow.h"

// A world with one scene built by the test, stepped at a fixed frame time.
struct SceneFixture : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60;
    platform::World world{Quiet()};

    static platform::WorldConfig Quiet() {
        platform::WorldConfig c;
        c.echoLog = false;
        return c;
    }
    void Build(std::function<void(platform::World&)> builder) {
        world.RegisterScene("Fixture", std::move(builder));
        world.LoadSceneNow("Fixture");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
};

// A small window for the drawing tests: no vsync or frame cap to wait on, and no sound.
inline platform::window::WindowSettings SmallTestWindow() {
    platform::window::WindowSettings s;
    s.width = 320;
    s.height = 180;
    s.vsync = false;
    s.capFrameRate = false;
    s.audio = false;
    return s;
}
