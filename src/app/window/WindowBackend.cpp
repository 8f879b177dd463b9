/*
 * Puts the platform's window behind the Backend interface and makes the SDL device, so callers of
 * the two factories hold only interface pointers, which they own.
 */
#include <algorithm>

#include "app/Backend.h"
#include "platform/window/GameWindow.h"
#include "platform/window/SdlDevice.h"

namespace app {

namespace {

// The frame loop's display: a thin face over the platform's window.
class WindowBackend : public Backend {
  public:
    bool Open(const WindowOptions& options, platform::World& world, std::string& error) override {
        platform::window::WindowSettings s;
        s.width = options.width;
        s.height = options.height;
        s.fullscreen = options.fullscreen;
        s.vsync = options.vsync;
        s.playerInput = options.playerInput;
        // With no preset given, the default in WindowSettings stands. Clamping comes before the
        // cast so that the enum gets only 0, 1 or 2: a 7 becomes 2, a -1 becomes 0.
        if (options.quality)
            s.quality = static_cast<platform::window::Quality>(std::clamp(*options.quality, 0, 2));
        return window_.Open(s, world, error);
    }
    bool PumpEvents(platform::World& world) override { return window_.PumpEvents(world); }
    void Render(platform::World& world) override { window_.Render(world); }
    void SkipFrame(platform::World& world) override { window_.SkipFrame(world); }
    float EndFrame() override { return window_.EndFrame(); }
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override {
        return window_.SaveScreenshot(file, error);
    }

  private:
    // Held by value, so it exists before Open() is called and goes when the backend is destroyed.
    platform::window::GameWindow window_;
};

}  // namespace

std::unique_ptr<Backend> CreateWindowBackend() {
    return std::make_unique<WindowBackend>();
}

std::unique_ptr<platform::Device> CreateWindowDevice(platform::NetworkMode network) {
    return std::make_unique<platform::window::SdlDevice>(network);
}

}  // namespace app
