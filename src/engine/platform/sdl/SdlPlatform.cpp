/*
 * Brings up SDL, a window with an OpenGL context, the render backend, input and, if wanted, sound,
 * in that order, since each step builds on the ones before. Open returns early with a reason when
 * a needed step fails, and the half-built platform's destructors undo what was done. After that
 * PumpEvents drains SDL's queue, offering each event to SdlInput first and treating quit and
 * window events itself, while UpdateScreen passes the window's size and display data to Screen and
 * CanvasScreen.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/GlRenderBackend.h"
#include "engine/platform/sdl/LeakCheck.h"
#include "engine/platform/sdl/SdlAudioBackend.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScreen.h"

namespace engine::sdl {

// Holds what must be released in a fixed order: the context, then its window, then SDL itself.
// Either handle may be null, as happens when Open stops halfway.
struct SdlPlatform::Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~Window() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

bool SdlPlatform::DisplayAvailable() {
    const auto named = [](const char* variable) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as no display.
        return value && *value;
    };
    return named("DISPLAY") || named("WAYLAND_DISPLAY");
}

std::unique_ptr<SdlPlatform> SdlPlatform::Open(const PlatformOptions& options, std::string& error) {
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    NoteSdlStarted();
    // A window goes on the display that is named or nowhere; SDL would otherwise fall back to drawing where
    // nobody sees it. (SDL_VIDEODRIVER in the environment still has the last word.)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, options.offscreen ? "offscreen" : "x11,wayland");
    // The game pauses itself when it loses focus; the screen saver may dim a window nobody plays in.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL does not start: ") + SDL_GetError();
        return nullptr;
    }
    // Made before the window exists, so that from here on each early return also shuts SDL down.
    platform->window_ = std::make_unique<Window>();
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    Window& window = *platform->window_;
    window.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!window.window) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    window.context = SDL_GL_CreateContext(window.window);
    if (!window.context) {
        error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return nullptr;
    }
    // Epoxy gives the version as ten times the major number plus the minor one, so 3.3 is 33. It
    // asks the current context, which SDL_GL_CreateContext has just made current.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is not there";
        return nullptr;
    }
    // Vertical sync when the display offers it; the runner paces frames itself otherwise.
    platform->vsync_ = !options.offscreen && SDL_GL_SetSwapInterval(1) == 0;
    if (!platform->vsync_) SDL_GL_SetSwapInterval(0);

    auto renderer = std::make_unique<GlRenderBackend>(window.window, options.fontPath);
    // Checked before the hand-over, so a failure here leaves the engine's present render backend
    // in place.
    if (!renderer->Valid()) {
        error = "the OpenGL shaders do not build";
        return nullptr;
    }
    // The render system takes ownership in the next step, so the plain pointer has to be fetched
    // before the move.
    platform->renderer_ = renderer.get();
    RenderSystem::Current().SetBackend(std::move(renderer));
    platform->input_ = std::make_unique<SdlInput>(window.window);

    if (options.audio) {
        std::string audioError;
        // Sound is started apart from the video, so its failure costs only a warning and the
        // platform still opens.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            audioError = SDL_GetError();
        } else if (auto audio = SdlAudioBackend::Open(audioError)) {
            AudioSystem::Current().SetBackend(std::move(audio));
            platform->audio_ = true;
        }
        if (!platform->audio_) Log::Warning("SdlPlatform: no sound: " + audioError);
    }
    platform->UpdateScreen();
    return platform;
}

SdlPlatform::~SdlPlatform() {
    // The backends go while the context and SDL are still there.
    if (Engine::HasCurrent()) {
        // Null when Open failed before installing a renderer; the engine's backend is then not
        // this platform's to replace.
        if (renderer_) RenderSystem::Current().SetBackend(nullptr);
        if (audio_) AudioSystem::Current().SetBackend(nullptr);
    }
    // Input closes its controllers here, before window_ is destroyed and calls SDL_Quit.
    input_.reset();
}

void SdlPlatform::UpdateScreen() {
    SDL_Window* window = window_->window;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    const int display = SDL_GetWindowDisplayIndex(window);
    float dpi = 0;
    // A density of 0 stands for unknown, and a negative display index means SDL could not tell the
    // display.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0;
    SDL_DisplayMode mode{};
    refreshRate_ = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    // Screen is told 60 when the rate is unknown, while refreshRate_ keeps the 0 that RefreshRate
    // promises.
    Screen::SetDisplay(width, height, dpi, refreshRate_ > 0 ? refreshRate_ : 60);
    Screen::SetSafeArea({0, 0, static_cast<float>(width), static_cast<float>(height)});
    // The interface covers the window too: its root canvases and scalers lay out over the drawable size.
    CanvasScreen::SetSize(width, height);
    // With an unknown density the canvases keep the one they had.
    if (dpi > 0) CanvasScreen::SetDpi(dpi);
}

void SdlPlatform::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (input_->Handle(event)) continue;
        if (event.type == SDL_QUIT) {
            Application::Quit(0);
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                // Another display can bring another density and refresh rate even when the size
                // stays the same.
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    UpdateScreen();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Engine::Current().NotifyFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Engine::Current().NotifyFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    Engine::Current().NotifyPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    Engine::Current().NotifyPause(false);
                    break;
                default:
                    break;
            }
        }
    }
    // The queue is empty now, so the touch moves to the last position of this frame.
    input_->EndOfEvents();
}

}  // namespace engine::sdl
