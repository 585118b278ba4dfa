#pragma once

#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace engine::sdl {

class GlRenderBackend;
class SdlInput;

struct PlatformOptions {
    std::string title = "Window";
    int width = 1280;
    int height = 720;
    // No window on a screen: SDL's off-screen video driver draws into a buffer of its own (no display
    // needed). Screenshots and benchmarks use it.
    bool offscreen = false;
    // Opens a sound device (silent when none can be opened).
    bool audio = true;
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

// The running engine on a desktop through SDL2: a window with an OpenGL 3.3 core context drawing the
// engine's frames, SDL's input events fed to the engine, a sound device mixing its voices. Opening it
// installs the render and audio backends into the running engine; closing it puts the null ones back.
//
// Each frame, before Engine::RunFrame, PumpEvents hands the events over: input, and the window's own —
// closing it asks the application to quit, resizing it sets the engine's screen size, safe area and
// density, focus and minimising reach the engine as focus and pause.
class SdlPlatform {
public:
    // Nothing, with the reason, when SDL, the window or the context cannot be had.
    static std::unique_ptr<SdlPlatform> Open(const PlatformOptions& options, std::string& error);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    void PumpEvents();
    // The display swaps with its refresh (so presenting a frame waits for it).
    bool VSync() const { return vsync_; }
    // The refresh rate of the window's display, 0 when unknown.
    int RefreshRate() const { return refreshRate_; }
    bool HasAudio() const { return audio_; }

    GlRenderBackend& Renderer() { return *renderer_; }
    SdlInput& Input() { return *input_; }

    // A display server is there to open windows on (an X or Wayland display is named).
    static bool DisplayAvailable();

private:
    SdlPlatform() = default;
    void UpdateScreen();

    struct Window;
    std::unique_ptr<Window> window_;
    GlRenderBackend* renderer_ = nullptr;  // owned by the engine's render system
    std::unique_ptr<SdlInput> input_;
    bool vsync_ = false;
    bool audio_ = false;
    int refreshRate_ = 0;
};

}  // namespace engine::sdl
