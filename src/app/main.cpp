// The courtrover executable: starts the engine (in a window where a display is present, headless otherwise),
// loads the boot scene and runs frames until the game quits.

#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/Boot.h"
#include "app/CommandLine.h"
#include "app/WindowRunner.h"
#include "backend/BackendServer.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/device/FilesFolder.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "framework/FrameworkTemplates.h"
#include "ui/UiTemplates.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

int Run(const courtrover::app::CommandLine& line) {
    if (line.filesDirectory) engine::FilesFolder::SetPath(*line.filesDirectory);
    if (line.dataDirectory) engine::Resources::SetDataDirectory(*line.dataDirectory);
#ifdef COURTROVER_DEFAULT_DATA_DIR
    else if (!std::getenv("COURTROVER_DATA_DIR"))
        engine::Resources::SetDataDirectory(COURTROVER_DEFAULT_DATA_DIR);
#endif

    const courtrover::app::Presentation presentation = courtrover::app::ChoosePresentation(
        line.headless, line.screenshot.has_value(), engine::sdl::SdlPlatform::DisplayAvailable());
    const bool windowed = presentation == courtrover::app::Presentation::Window;

    // Headless and off-screen runs step a clock of their own by one frame at a time, as fast as the machine
    // allows; a window runs at real time.
    std::shared_ptr<engine::ManualClock> manual;
    engine::EngineOptions options;
    options.seed = line.seed;
    options.commandLine = line.arguments;
    if (!line.realtime && !windowed) {
        manual = std::make_shared<engine::ManualClock>();
        options.clock = manual;
    }
    // The game talks to its back end over HTTP; without a given one it starts the local back end on a free
    // loopback port for the run.
    std::unique_ptr<courtrover::backend::BackendServer> localBackend;
    std::string backendUrl = line.backendUrl.value_or("");
    if (backendUrl.empty()) {
        std::string error;
        localBackend = courtrover::backend::BackendServer::Start({}, &error);
        if (!localBackend) {
            std::fprintf(stderr, "courtrover: the local back end did not start: %s\n", error.c_str());
            return 1;
        }
        backendUrl = localBackend->BaseUrl();
    }
    engine::Engine engine(std::move(options));
    engine::Log::Info("courtrover: back end at " + backendUrl + (localBackend ? " (local, in-process)" : ""));
    std::unique_ptr<courtrover::app::WindowRunner> window;
    if (presentation != courtrover::app::Presentation::Headless) {
        std::string error;
        window = courtrover::app::WindowRunner::Open({line.windowWidth, line.windowHeight, !windowed,
                                                      line.screenshot.has_value(), windowed || line.realtime},
                                                     error);
        if (!window) {
            std::fprintf(stderr, "courtrover: no window: %s\n", error.c_str());
            if (line.screenshot) return 1;
        }
    }
    engine::Log::Info(window ? "courtrover: drawing in " + window->Description()
                             : std::string("courtrover: headless (") +
                                   (line.headless ? "--headless" : "no display") + ")");
    courtrover::RegisterFrameworkTemplates();
    courtrover::RegisterUiTemplates();
    courtrover::app::RegisterBootScene();
    engine::Log::Info("courtrover: engine started" +
                      std::string(manual ? " on a clock of its own" : " at real time"));
    engine::SceneManager::LoadScene(courtrover::app::kBootSceneName);

    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    const int maxFrames = windowed && !line.maxFramesGiven ? std::numeric_limits<int>::max() : line.maxFrames;
    while (!engine::Application::IsQuitting() && frames < maxFrames) {
        if (window) window->BeforeFrame();
        if (manual) {
            manual->Advance(kFrameSeconds);
        } else if (!window) {
            std::this_thread::sleep_until(start +
                                          std::chrono::duration<double>(kFrameSeconds * (frames + 1)));
        }
        engine.RunFrame();
        if (window) window->AfterFrame();
        ++frames;
    }
    if (window && line.screenshot) {
        std::string error;
        if (!window->WriteLastFrame(*line.screenshot, error)) {
            std::fprintf(stderr, "courtrover: no screenshot: %s\n", error.c_str());
            return 1;
        }
        engine::Log::Info("courtrover: wrote the last frame to " + *line.screenshot);
        // A screenshot run ends at its frame count by design.
        if (!engine::Application::IsQuitting()) return 0;
    }
    if (!engine::Application::IsQuitting()) {
        engine::Log::Error("courtrover: stopped after " + std::to_string(frames) +
                           " frames without quitting");
        return 1;
    }
    engine::Log::Info("courtrover: quit after " + std::to_string(frames) + " frames");
    return engine::Application::ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const auto line = courtrover::app::ParseCommandLine(arguments, error);
    if (!line) {
        std::fprintf(stderr, "courtrover: %s\n%s", error.c_str(), courtrover::app::Usage());
        return 2;
    }
    if (line->help) {
        std::fputs(courtrover::app::Usage(), stdout);
        return 0;
    }
    return Run(*line);
}
