#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/window/RenderQuality.h"

namespace platform::window {

struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool capFrameRate = true;  // without vsync, frames are held to 60 a second
    bool audio = true;
    // The player's keyboard, mouse, touches and controller drive the game; off while a script
    // does, so the devices do not overwrite what the script holds down.
    bool playerInput = true;
    std::string title = "Prank House";
    // The graphics preset of this run alone, over the stored one.
    std::optional<Quality> quality;
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int culled = 0;
    int glErrors = 0;  // errors the driver reported since the window opened
};

// The game on screen: a window with an OpenGL context, the renderer and user interface drawn
// into it, the player's devices fed into the touch layer, and the sound mixed out.
class GameWindow {
  public:
    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool Open(const WindowSettings& settings, World& world, std::string& error);
    // False once the player closed the window.
    bool PumpEvents(World& world);
    void Render(World& world);
    // Moves on what the picture carries from frame to frame (particles, the view's shake) and
    // the sounds, as Render does, but draws nothing and leaves the frame on screen as it is.
    void SkipFrame(World& world);
    // Shows the frame, waits as vsync or the frame cap asks, and returns the frame's seconds.
    float EndFrame();
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);
    // The last drawn frame as RGBA rows from the top; empty if nothing has been drawn.
    std::vector<unsigned char> CaptureFrame();

    RenderStats stats() const;
    // The preset the frames are drawn at, and the one the driver would start a new player at.
    Quality quality(World& world) const;
    Quality driverDefault() const;
    int drawableWidth() const;
    int drawableHeight() const;
    // Whether what solid boxes hide wholly is left out of the frame (on unless turned off, to
    // compare against).
    void SetLeaveOutHidden(bool on);
    // Sets the window's size, as the player dragging its edge would.
    void Resize(int width, int height);
    // Throws away every GPU resource as a lost context does, and builds them again.
    void SimulateContextLoss();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::window
