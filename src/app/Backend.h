#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/World.h"

namespace app {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool playerInput = true;     // false: a script drives the game, the devices are not read
    std::optional<int> quality;  // 0 low, 1 medium, 2 high: this run's graphics preset
};

// What the frame loop needs of a display: events in, a drawn frame out. The headless run has
// none; the window backend draws with OpenGL and plays sound.
class Backend {
  public:
    virtual ~Backend() = default;
    // False, with the reason in `error`, when no window can be opened.
    virtual bool Open(const WindowOptions& options, platform::World& world, std::string& error) = 0;
    // Feeds input into the world's touch layer; false once the player closed the window.
    virtual bool PumpEvents(platform::World& world) = 0;
    // Draws the world's live camera and user interface, and mixes its sounds.
    virtual void Render(platform::World& world) = 0;
    // Carries the frame on without drawing it: what the picture moves from frame to frame
    // (particles, the view's shake) and the sounds go on as if it had been drawn.
    virtual void SkipFrame(platform::World& world) = 0;
    // Waits as the display needs (vsync or the frame cap) and returns the seconds of this frame.
    virtual float EndFrame() = 0;
    // Writes the last drawn frame as a PNG; false, with the reason, if it cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& error) = 0;
};

// The window backend, or null where this build has none.
std::unique_ptr<Backend> CreateWindowBackend();
// The device services of a windowed run (its store pages open through the window's opener).
std::unique_ptr<platform::Device> CreateWindowDevice(platform::NetworkMode network);

}  // namespace app
