/*
 * Chooses how a run is shown and owns the SDL platform of a drawn one. After Open succeeds, the
 * frame loop calls BeforeFrame and AfterFrame around each engine frame. WriteLastFrame then reads
 * the pixels the renderer captured, which Open turns on through keepLastFrame.
 */
#include "app/WindowRunner.h"

#include <thread>

#include "engine/platform/sdl/GlRenderBackend.h"
#include "engine/platform/sdl/PngFile.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/FrameRate.h"

namespace courtrover::app {

namespace {
constexpr int kDefaultFramesPerSecond = 60;
}

Presentation ChoosePresentation(bool headless, bool screenshot) {
    if (headless) return Presentation::Headless;
    if (engine::sdl::SdlPlatform::DisplayAvailable()) return Presentation::Window;
    return screenshot ? Presentation::Offscreen : Presentation::Headless;
}

std::unique_ptr<WindowRunner> WindowRunner::Open(const Options& options, std::string& error) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<WindowRunner> runner(new WindowRunner());
    runner->options_ = options;
    engine::sdl::PlatformOptions platform;
    platform.title = "Courtrover";
    platform.width = options.width;
    platform.height = options.height;
    platform.offscreen = options.offscreen;
    platform.audio = !options.offscreen;
    runner->platform_ = engine::sdl::SdlPlatform::Open(platform, error);
    if (!runner->platform_) return nullptr;
    runner->platform_->Renderer().SetCaptureFrames(options.keepLastFrame);
    runner->nextFrame_ = std::chrono::steady_clock::now();
    return runner;
}

// Defined here, where SdlPlatform is a complete type; the header only declares it, and the
// unique_ptr needs the whole type to delete it.
WindowRunner::~WindowRunner() = default;

void WindowRunner::BeforeFrame() {
    platform_->PumpEvents();
}

void WindowRunner::AfterFrame() {
    if (!options_.paced) return;
    double interval = engine::FrameRate::FrameInterval();
    if (interval <= 0) interval = 1.0 / kDefaultFramesPerSecond;
    // A frame that ran late does not make the next ones hurry.
    const auto now = std::chrono::steady_clock::now();
    // Steps from the previous deadline, not from now, so small oversleeps do not add up. At 60
    // frames a second a deadline of 100 ms becomes about 116.7; a frame done at 150 moves it to
    // 150 and is not delayed.
    nextFrame_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(interval));
    if (nextFrame_ < now) nextFrame_ = now;
    std::this_thread::sleep_until(nextFrame_);
}

bool WindowRunner::WriteLastFrame(const std::string& path, std::string& error) const {
    const engine::sdl::GlRenderBackend& renderer = platform_->Renderer();
    return engine::sdl::WritePng(path, renderer.CapturedWidth(), renderer.CapturedHeight(),
                                 renderer.CapturedPixels(), error);
}

std::string WindowRunner::Description() const {
    const std::string size = std::to_string(options_.width) + "x" + std::to_string(options_.height);
    if (options_.offscreen) return "an off-screen " + size + " frame buffer";
    return "a " + size + " window" + (platform_->VSync() ? " (vertical sync)" : "") +
           (platform_->HasAudio() ? "" : ", no sound");
}

}  // namespace courtrover::app
