#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace engine::sdl {
class SdlPlatform;
}

namespace courtrover::app {

// How a run shows itself: headless (nothing drawn; the default without a display), in a window, or drawn
// off-screen for a screenshot where no display is present.
enum class Presentation { Headless, Window, Offscreen };

// Which presentation a run gets: --headless wins; otherwise a window where a display is present, and
// without one a screenshot is drawn off-screen and everything else runs headless.
Presentation ChoosePresentation(bool headless, bool screenshot);

// The running engine shown on the desktop: the platform opened for the running engine, its events handed
// over before each frame, frames paced at the game's frame rate (60 unless it sets one) when they run at
// real time, and the last frame kept for a screenshot.
class WindowRunner {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool offscreen = false;
        bool keepLastFrame = false;
        // Frames follow the wall clock (a window a person watches); otherwise they run as fast as they are
        // made.
        bool paced = true;
    };

    // Nothing, with the reason, when no window (or off-screen buffer) can be had.
    static std::unique_ptr<WindowRunner> Open(const Options& options, std::string& error);
    ~WindowRunner();

    void BeforeFrame();
    void AfterFrame();
    // Writes the last frame drawn as a PNG.
    bool WriteLastFrame(const std::string& path, std::string& error) const;
    // "a 1280x720 window (vertical sync)", for the line that says how the run shows itself.
    std::string Description() const;

private:
    WindowRunner() = default;

    std::unique_ptr<engine::sdl::SdlPlatform> platform_;
    Options options_;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace courtrover::app
