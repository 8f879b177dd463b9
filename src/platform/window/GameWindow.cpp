#include "platform/window/GameWindow.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/UserSettings.h"
#include "platform/ads/AdNetworks.h"
#include "platform/look/Camera.h"
#include "platform/ui/MenuNavigation.h"
#include "platform/window/AudioOutput.h"
#include "platform/window/AudioSync.h"
#include "platform/window/Controls.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Gl.h"
#include "platform/window/SceneRenderer.h"
#include "platform/window/SdlInput.h"
#include "platform/window/UiRenderer.h"

namespace platform::window {

namespace {

constexpr float kCappedFrame = 1.0f / 60.0f;
constexpr float kLongestFrame = 0.1f;  // a stall must not turn into one giant step
#ifndef GL_CONTEXT_LOST
#define GL_CONTEXT_LOST 0x0507
#endif

// Now and SleepUntil count from the same epoch, so a deadline worked out from one can be given to
// the other. A steady clock also keeps a change of the system's time from stretching or skipping a
// wait.
class SteadyClock : public PacerClock {
  public:
    double Now() override {
        return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    }
    void SleepUntil(double time) override {
        std::this_thread::sleep_until(Clock::time_point(
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(time))));
    }

  private:
    using Clock = std::chrono::steady_clock;
};

}  // namespace

struct GameWindow::Impl {
    WindowSettings settings;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
    bool padStarted = false;
    bool vsyncActive = false;
    bool contextLossReported = false;
    int width = 0, height = 0;  // drawable pixels
    Uint64 lastFrameEnd = 0;
    FramePacer pacer{kCappedFrame};
    SteadyClock clock;
    World* lastWorld = nullptr;
    SceneRenderer scene;
    UiRenderer ui;
    Controls controls;
    SoundBank sounds;
    Mixer mixer;
    AudioSync audio{sounds, mixer};
    AudioOutput speaker{mixer};
    SDL_GameController* pad = nullptr;
    bool textInputOn = false;
    Quality driverDefault = Quality::Low;
    // What the frame on screen showed; a frame that would show the same is not drawn again.
    uint64_t shownSignature = 0;
    bool shownValid = false;
    bool drewThisFrame = false;
    int glErrors = 0;
    bool pointerLockShown = false;

    // Close may already have run after a failed Open; its null checks and flags let it run again.
    ~Impl() {
        speaker.Close();
        Close();
    }

    void Listen(World& world) {
        if (!speaker.open()) return;
        // With no live camera the world is heard from the origin.
        Camera* camera = Camera::Live(world);
        audio.Update(world, camera ? camera->object().position() : Vec3(0));
    }

    bool CreateContext(std::string& error) {
        context = SDL_GL_CreateContext(window);
        if (!context) {
            error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
            return false;
        }
        SDL_GL_MakeCurrent(window, context);
        const GLubyte* renderer = glGetString(GL_RENDERER);
        driverDefault = DefaultQualityFor(renderer ? reinterpret_cast<const char*>(renderer) : "");
        vsyncActive = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
        if (!settings.vsync) SDL_GL_SetSwapInterval(0);
        return scene.Create(error) && ui.Create(error);
    }

    // With no display to show on, the video library falls back to a driver that draws
    // nowhere, and a window would play unseen until killed. That is only right when that
    // driver was asked for by name (SDL_VIDEODRIVER), as a test or a recording does.
    static bool HasDisplay(std::string& error) {
        // Needs the video subsystem running, since there is no current driver before that. A
        // "dummy" driver fails with the variable unset and passes with SDL_VIDEODRIVER=dummy.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        bool nowhere =
            driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
        if (!nowhere || (asked && *asked)) return true;
        error = std::string(
                    "no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set, "
                    "and the video library fell back to its \"") +
                driver + "\" driver, which shows nothing)";
        return false;
    }

    // A Wayland compositor is reached through a socket in the runtime folder; without that
    // folder the video library's Wayland driver can reach nothing, and says so on the error
    // stream as it gives way to the next. It is left out then, unless a driver was asked for.
    static void LeaveOutUnreachableDrivers() {
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if (asked && *asked) return;
        const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
        std::error_code ec;
        if (runtime && *runtime && std::filesystem::is_directory(runtime, ec)) return;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen,dummy");
    }

    bool Open(const WindowSettings& s, std::string& error) {
        settings = s;
        // Touches arrive as touches; mouse events made up from them would count twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        LeaveOutUnreachableDrivers();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no video device: ") + SDL_GetError();
            return false;
        }
        videoStarted = true;
        if (!HasDisplay(error)) return false;
        // A game controller is a nicety: without the subsystem the keyboard and mouse still work.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) padStarted = true;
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
        // Typed text is only wanted while a field has focus; an input method must not pop up
        // before.
        SDL_StopTextInput();
        UpdateSize();
        lastFrameEnd = SDL_GetPerformanceCounter();
        return true;
    }

    // Takes things down in the reverse order of their making: the renderers let go of their
    // resources while the context is current, then the context goes, then the window, then the
    // subsystems. Everything is nulled or cleared on the way, so a second call does nothing.
    void Close() {
        if (context) {
            SDL_GL_MakeCurrent(window, context);
            scene.Release();
            ui.Release();
            SDL_GL_DeleteContext(context);
            context = nullptr;
        }
        // The controller has to be closed before its subsystem quits.
        if (pad) SDL_GameControllerClose(pad);
        pad = nullptr;
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
        if (padStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        padStarted = false;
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
        ui.Abandon();
        shownValid = false;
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
            ++glErrors;
        }
        return false;
    }

    enum class Drawing {
        IfChanged,  // unless it would look exactly like the frame on screen
        Always,
        Never,  // only moves on what the frames carry from one to the next
    };
    // Prepares the frame and draws it as `drawing` asks; returns whether it drew.
    bool Draw(World& world, float deltaTime, Drawing drawing) {
        if (!context) {
            Recover(&world);
            if (!context) return false;
        }
        // A new player starts at the preset this machine's driver suits; the settings screen
        // then shows the one in force.
        if (!world.prefs().HasKey(setting::kGraphicsQuality.key))
            world.prefs().SetInt(setting::kGraphicsQuality.key, static_cast<int>(driverDefault));
        FrameSignature signature;
        scene.Prepare(world, width, height, deltaTime,
                      ChooseQuality(world.prefs(), settings.quality, driverDefault), signature);
        ui.LoadFont(world.log(), world.texts());
        std::vector<UiNode> nodes = LayoutUi(world, width, height);
        MenuNavigation& menu = world.System<MenuNavigation>();
        menu.SetScreen(width, height);
        const Button* focused = menu.Focused(nodes);
        UiPointerState pointer{controls.pressedButton(), controls.focusedInput(),
                               menu.focusShown() ? focused : nullptr};
        float textScale = ReadSettingScale(world.prefs(), setting::kPromptTextSize);
        UiRenderer::Sign(nodes, pointer, world.time().unscaledTime, textScale, signature);
        TouchOverlay overlay = controls.Overlay(world);
        signature.Add(overlay.shown);
        if (overlay.shown) {
            signature.Add(overlay.knob);
            signature.Add(overlay.stickCentre);
            signature.Add(overlay.stickHeld);
            signature.Add(overlay.opacity);
        }
        bool same = shownValid && signature.value() == shownSignature;
        if (drawing == Drawing::Never || (same && drawing == Drawing::IfChanged)) {
            scene.SkipPrepared();
            controls.SetView(std::move(nodes), width, height);
            return false;
        }
        scene.DrawPrepared(world);
        ui.Begin(width, height);
        ui.DrawNodes(nodes, pointer, world.time().unscaledTime, textScale);
        DrawTouchOverlay(world);
        ui.End();
        controls.SetView(std::move(nodes), width, height);
        shownSignature = signature.value();
        shownValid = true;
        return true;
    }

    void DrawTouchOverlay(World& world) {
        TouchOverlay o = controls.Overlay(world);
        if (!o.shown) return;
        // Scales each alpha below: a held knob at half opacity is drawn at 0.55 * 0.5 = 0.275.
        float a = o.opacity;
        ui.Disc(o.stickCentre, o.stickRadius, Color(1, 1, 1, 0.18f * a));
        ui.Disc(o.knob, o.stickRadius * 0.45f, Color(1, 1, 1, (o.stickHeld ? 0.55f : 0.35f) * a));
        // Three quarters across the look pad and a little below its middle: a pad at x 800 that is
        // 800 wide puts the disc at 1400.
        Vec2 lookCentre(o.lookPad.x + o.lookPad.width * 0.75f,
                        o.lookPad.y + o.lookPad.height * 0.55f);
        ui.Disc(lookCentre, o.stickRadius * 0.7f, Color(1, 1, 1, 0.08f * a));
    }

    // Window coordinates to drawable pixels (they differ on high-density screens).
    Vec2 ToPixels(float x, float y) const {
        // A window 800 wide with a drawable of 1600 turns x 100 into 200. The starting 1 and the
        // `max` below keep the division away from zero.
        int w = 1, h = 1;
        SDL_GetWindowSize(window, &w, &h);
        return Vec2(x * width / std::max(w, 1), y * height / std::max(h, 1));
    }

    void Handle(World& world, const SDL_Event& e) {
        switch (e.type) {
            case SDL_KEYDOWN:
                if (IsPaste(e.key.keysym)) {
                    PasteClipboard(world);
                    break;
                }
                if (auto k = KeyOf(e.key.keysym.sym); k && !e.key.repeat)
                    controls.KeyDown(world, *k);
                else if (k)
                    controls.KeyRepeat(world, *k);
                break;
            case SDL_KEYUP:
                if (auto k = KeyOf(e.key.keysym.sym)) controls.KeyUp(world, *k);
                break;
            case SDL_TEXTINPUT:
                controls.TextTyped(world, e.text.text);
                break;
            case SDL_MOUSEMOTION:
                if (world.device().pointerLocked())
                    controls.MouseMotion(world, Vec2(e.motion.xrel, e.motion.yrel));
                else
                    controls.PointerMove(
                        world, 0,
                        ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                auto button = MouseButtonOf(e.button.button);
                if (!button) break;
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                // The left button is the pointer while the pointer is free; the others are
                // buttons a binding may name.
                if (world.device().pointerLocked() || *button != KeyCode::MouseLeft) {
                    controls.MouseButton(world, *button, down);
                    break;
                }
                Vec2 at = ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                if (down)
                    controls.PointerDown(world, 0, at);
                else
                    controls.PointerUp(world, 0, at);
                break;
            }
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                controls.Wheel(world, ToPixels(static_cast<float>(x), static_cast<float>(y)),
                               static_cast<float>(e.wheel.y));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                Vec2 at(e.tfinger.x * width, e.tfinger.y * height);
                long id = static_cast<long>(e.tfinger.fingerId) + 1;
                if (e.type == SDL_FINGERDOWN)
                    controls.PointerDown(world, id, at);
                else if (e.type == SDL_FINGERMOTION)
                    controls.PointerMove(world, id, at);
                else
                    controls.PointerUp(world, id, at);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                if (!pad) pad = SDL_GameControllerOpen(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (pad && SDL_GameControllerGetAttached(pad) == SDL_FALSE) {
                    SDL_GameControllerClose(pad);
                    pad = nullptr;
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
                // Whatever uncovered the window may have left nothing of the frame on screen.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) shownValid = false;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    controls.ReleaseAll();
                    world.device().ReleasePointerLock();
                }
                // Leaving the window and coming back is the app's trip to the background.
                if (auto* ads = world.FindSystem<AdNetworks>()) {
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                        ads->primary().ReportAppState(AppState::Background);
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                        ads->primary().ReportAppState(AppState::Foreground);
                }
                break;
            default:
                break;
        }
    }

    void ReadPad() { controls.SetPad(ReadPadState(pad)); }

    // Ctrl+V, Shift+Insert and a keyboard's own paste key.
    static bool IsPaste(const SDL_Keysym& key) {
        bool ctrl = (key.mod & KMOD_CTRL) != 0, shift = (key.mod & KMOD_SHIFT) != 0;
        return key.sym == SDLK_PASTE || (ctrl && key.sym == SDLK_v) ||
               (shift && key.sym == SDLK_INSERT);
    }
    void PasteClipboard(World& world) {
        if (!controls.wantsTextInput() || !SDL_HasClipboardText()) return;
        char* text = SDL_GetClipboardText();
        if (!text) return;
        controls.Paste(world, text);
        SDL_free(text);
    }

    // The game may let go of the pointer (a panel opens); the window follows it.
    void SyncPointerAndText(World& world) {
        bool locked = world.device().pointerLocked();
        if (locked != pointerLockShown) {
            // Refusal matters when locking. `locked` then falls back to false, so the next request
            // from the game is tried afresh.
            if (SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) != 0 && locked) {
                // No relative mode here (a remote display): keep the pointer free rather than
                // stuck.
                world.device().ReleasePointerLock();
                locked = false;
            }
            pointerLockShown = locked;
        }
        // Read after Apply has run, so a change of focus made there takes effect in the same
        // frame.
        bool wantText = controls.wantsTextInput();
        if (wantText != textInputOn) {
            if (wantText)
                SDL_StartTextInput();
            else
                SDL_StopTextInput();
            textInputOn = wantText;
        }
    }
};

GameWindow::GameWindow() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because the unique_ptr needs its destructor.
GameWindow::~GameWindow() = default;

bool GameWindow::Open(const WindowSettings& settings, World& world, std::string& error) {
    if (impl_->Open(settings, error)) {
        // Sound is opened last and its outcome does not change the result, so the game still runs
        // where there is no sound device.
        if (settings.audio) impl_->speaker.Open(world.log());
        return true;
    }
    impl_->Close();
    return false;
}

// Returns false once the player asks to quit, but still works through the rest of the queue. With
// player input off, as for a window that just shows the game, size changes are still followed.
bool GameWindow::PumpEvents(World& world) {
    world.System<MenuNavigation>().SetScreen(impl_->width, impl_->height);
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        if (impl_->settings.playerInput) {
            impl_->Handle(world, e);
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            impl_->UpdateSize();
        }
    }
    if (impl_->settings.playerInput) {
        // The order counts: the controller's state goes in before Apply combines the devices, and
        // the window follows the pointer lock and text focus after Apply may have changed them.
        impl_->ReadPad();
        impl_->controls.Apply(world);
        impl_->SyncPointerAndText(world);
    }
    return open;
}

void GameWindow::Render(World& world) {
    impl_->lastWorld = &world;
    impl_->drewThisFrame = impl_->Draw(world, world.time().deltaTime, Impl::Drawing::IfChanged);
    impl_->Listen(world);
    if (impl_->context && impl_->ContextLost()) impl_->Recover(&world);
}

void GameWindow::SkipFrame(World& world) {
    impl_->lastWorld = &world;
    impl_->drewThisFrame = impl_->Draw(world, world.time().deltaTime, Impl::Drawing::Never);
    impl_->Listen(world);
}

float GameWindow::EndFrame() {
    Impl& m = *impl_;
    // An undrawn frame leaves the one on screen as it is; without a swap to wait on, the pacer
    // holds the loop to the frame rate.
    if (m.window && m.context && m.drewThisFrame) SDL_GL_SwapWindow(m.window);
    if ((!m.vsyncActive || !m.drewThisFrame) && m.settings.capFrameRate) m.pacer.Wait(m.clock);
    Uint64 end = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(end - m.lastFrameEnd) / SDL_GetPerformanceFrequency();
    m.lastFrameEnd = end;
    return std::clamp(dt, 0.0001f, kLongestFrame);
}

std::vector<unsigned char> GameWindow::CaptureFrame() {
    Impl& m = *impl_;
    if (!m.context || !m.lastWorld || m.width <= 0 || m.height <= 0) return {};
    // The shown frame is gone after the swap; draw the same moment again, without advancing it.
    m.Draw(*m.lastWorld, 0, Impl::Drawing::Always);
    size_t stride = static_cast<size_t>(m.width) * 4;
    std::vector<unsigned char> bottomUp(stride * m.height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, m.width, m.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<unsigned char> rows(bottomUp.size());
    for (int y = 0; y < m.height; ++y) {
        std::copy_n(&bottomUp[stride * (m.height - 1 - y)], stride, &rows[stride * y]);
    }
    // Opaque: what is on screen is what the file shows.
    for (size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
    return rows;
}

bool GameWindow::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    std::vector<unsigned char> pixels = CaptureFrame();
    if (pixels.empty()) {
        error = "nothing has been drawn";
        return false;
    }
    int w = impl_->width, h = impl_->height;
    // Encoded in memory and then written as one checked, atomic replace: a full disk leaves
    // no half picture behind, and says why.
    std::string png;
    // Has no captures, so it can serve as the encoder's plain function pointer; the string comes
    // back through `context`. It appends, so the picture may arrive in pieces.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, w, h, 4, pixels.data(), w * 4)) {
        error = "the picture could not be encoded";
        return false;
    }
    return WriteFileAtomically(file, png, error);
}

RenderStats GameWindow::stats() const {
    const FrameCounters& c = impl_->scene.counters();
    return {c.drawCalls, c.triangles, c.culled, impl_->glErrors};
}

Quality GameWindow::quality(World& world) const {
    return ChooseQuality(world.prefs(), impl_->settings.quality, impl_->driverDefault);
}

Quality GameWindow::driverDefault() const {
    return impl_->driverDefault;
}

int GameWindow::drawableWidth() const {
    return impl_->width;
}
int GameWindow::drawableHeight() const {
    return impl_->height;
}

void GameWindow::SetLeaveOutHidden(bool on) {
    impl_->scene.SetLeaveOutHidden(on);
}

// Takes window units, not pixels: 800 on a double-density screen makes drawableWidth 1600. The
// size is read again at once, without waiting for the event.
void GameWindow::Resize(int width, int height) {
    if (!impl_->window) return;
    SDL_SetWindowSize(impl_->window, std::max(width, 1), std::max(height, 1));
    impl_->UpdateSize();
}

// Goes through the same rebuilding as a real loss, including the single log entry.
void GameWindow::SimulateContextLoss() {
    impl_->Recover(impl_->lastWorld);
}

}  // namespace platform::window
