#include "platform/window/GameWindow.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <vector>

#include "platform/window/Gl.h"
#include "platform/window/SceneRenderer.h"

namespace platform::window {

namespace {

constexpr float kCappedFrame = 1.0f / 60.0f;
constexpr float kLongestFrame = 0.1f;  // a stall must not turn into one giant step
#ifndef GL_CONTEXT_LOST
#define GL_CONTEXT_LOST 0x0507
#endif

}  // namespace

struct GameWindow::Impl {
    WindowSettings settings;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
    bool vsyncActive = false;
    bool contextLossReported = false;
    int width = 0, height = 0;  // drawable pixels
    Uint64 lastFrameEnd = 0;
    World* lastWorld = nullptr;
    SceneRenderer scene;

    ~Impl() { Close(); }

    bool CreateContext(std::string& error) {
        context = SDL_GL_CreateContext(window);
        if (!context) {
            error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
            return false;
        }
        SDL_GL_MakeCurrent(window, context);
        vsyncActive = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
        if (!settings.vsync) SDL_GL_SetSwapInterval(0);
        return scene.Create(error);
    }

    bool Open(const WindowSettings& s, std::string& error) {
        settings = s;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no video device: ") + SDL_GetError();
            return false;
        }
        videoStarted = true;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(s.width, 64), std::max(s.height, 64), flags);
        if (!window) {
            error = std::string("no window: ") + SDL_GetError();
            return false;
        }
        if (!CreateContext(error)) return false;
        UpdateSize();
        lastFrameEnd = SDL_GetPerformanceCounter();
        return true;
    }

    void Close() {
        if (context) {
            SDL_GL_MakeCurrent(window, context);
            scene.Release();
            SDL_GL_DeleteContext(context);
            context = nullptr;
        }
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted = false;
    }

    void UpdateSize() { SDL_GL_GetDrawableSize(window, &width, &height); }

    // A lost context takes every buffer and program with it: start over on a new one.
    void Recover(World* world) {
        if (!contextLossReported && world) {
            world->log().Write("display: the graphics context was lost; rebuilding its resources");
            contextLossReported = true;
        }
        scene.Abandon();
        if (context) SDL_GL_DeleteContext(context);
        context = nullptr;
        std::string error;
        if (!CreateContext(error) && world)
            world->log().Write("display: cannot rebuild the graphics context: " + error);
    }

    bool ContextLost() {
        if (epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_KHR_robustness")) {
            if (glGetGraphicsResetStatus() != GL_NO_ERROR) return true;
        } else if (epoxy_has_gl_extension("GL_ARB_robustness")) {
            if (glGetGraphicsResetStatusARB() != GL_NO_ERROR) return true;
        }
        for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
            if (e == GL_CONTEXT_LOST) return true;
        }
        return false;
    }

    void Draw(World& world, float deltaTime) {
        if (!context) {
            Recover(&world);
            if (!context) return;
        }
        scene.Render(world, width, height, deltaTime);
    }
};

GameWindow::GameWindow() : impl_(std::make_unique<Impl>()) {}
GameWindow::~GameWindow() = default;

bool GameWindow::Open(const WindowSettings& settings, World& world, std::string& error) {
    (void)world;
    if (impl_->Open(settings, error)) return true;
    impl_->Close();
    return false;
}

bool GameWindow::PumpEvents(World& world) {
    (void)world;
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            impl_->UpdateSize();
    }
    return open;
}

void GameWindow::Render(World& world) {
    impl_->lastWorld = &world;
    impl_->Draw(world, world.time().deltaTime);
    if (impl_->context && impl_->ContextLost()) impl_->Recover(&world);
}

float GameWindow::EndFrame() {
    Impl& m = *impl_;
    if (m.window && m.context) SDL_GL_SwapWindow(m.window);
    Uint64 frequency = SDL_GetPerformanceFrequency();
    auto elapsed = [&] {
        return static_cast<float>(SDL_GetPerformanceCounter() - m.lastFrameEnd) / frequency;
    };
    if (!m.vsyncActive && m.settings.capFrameRate) {
        float left = kCappedFrame - elapsed();
        if (left > 0.002f) SDL_Delay(static_cast<Uint32>((left - 0.001f) * 1000));
        while (elapsed() < kCappedFrame) {
        }
    }
    float dt = elapsed();
    m.lastFrameEnd = SDL_GetPerformanceCounter();
    return std::clamp(dt, 0.0001f, kLongestFrame);
}

bool GameWindow::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    Impl& m = *impl_;
    if (!m.context || !m.lastWorld) {
        error = "nothing has been drawn";
        return false;
    }
    // The shown frame is gone after the swap; draw the same moment again, without advancing it.
    m.Draw(*m.lastWorld, 0);
    std::vector<unsigned char> pixels(static_cast<size_t>(m.width) * m.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, m.width, m.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Opaque: what is on screen is what the file shows.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    stbi_flip_vertically_on_write(1);
    int stride = m.width * 4;
    if (!stbi_write_png(file.c_str(), m.width, m.height, 4, pixels.data(), stride)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

RenderStats GameWindow::stats() const {
    const FrameCounters& c = impl_->scene.counters();
    return {c.drawCalls, c.triangles, c.culled};
}

int GameWindow::drawableWidth() const {
    return impl_->width;
}
int GameWindow::drawableHeight() const {
    return impl_->height;
}

void GameWindow::SimulateContextLoss() {
    impl_->Recover(impl_->lastWorld);
}

}  // namespace platform::window
