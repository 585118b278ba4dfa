// The courtrover executable: starts the engine headless, loads the boot scene and runs frames until the game
// quits, or until Ctrl-C or SIGTERM asks it to.
//
// Exit status: 0 when the game quit (on its own or asked by a signal), 1 when the run failed (the local back
// end did not start, the run did not quit within its frames), 2 when the command line or the environment
// names something wrong.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "app/Boot.h"
#include "app/CommandLine.h"
#include "backend/BackendServer.h"
#include "cli/Installation.h"
#include "cli/Readers.h"
#include "cli/StopSignals.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/device/FilesFolder.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameIdentity.h"
#include "ui/UiTemplates.h"

namespace {

namespace cli = courtrover::cli;
namespace fs = std::filesystem;

constexpr double kFrameSeconds = 1.0 / 60.0;

// The engine's log goes to standard error as the command line asks.
class StandardErrorSink : public engine::LogSink {
public:
    explicit StandardErrorSink(cli::LogSettings settings) : settings_(settings) {}
    void Write(engine::LogLevel level, std::string_view text) override {
        settings_.Write(level == engine::LogLevel::Error     ? cli::LogLevel::Error
                        : level == engine::LogLevel::Warning ? cli::LogLevel::Warning
                                                             : cli::LogLevel::Info,
                        text);
    }

private:
    const cli::LogSettings settings_;
};

const char* Environment(const std::string& name) {
    const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The files folder named in the environment must be usable, as --files must.
std::optional<std::string> CheckFilesFolder(const courtrover::app::CommandLine& line,
                                            const engine::AppIdentity& identity) {
    if (line.filesDirectory) return std::nullopt;
    if (const char* configured = Environment(identity.filesFolderVariable)) {
        if (auto problem = cli::CheckWritableFolder(configured))
            return identity.filesFolderVariable + ": " + *problem;
    }
    return std::nullopt;
}

int RefuseToStart(const std::string& problem) {
    engine::Log::Error("courtrover: " + problem);
    return cli::kUsageExitCode;
}

// Runs frames until the game quits; a stop signal asks it to, once.
void RunFrames(engine::Engine& engine, const courtrover::app::CommandLine& line, engine::ManualClock* manual,
               cli::StopSignals& stopSignals, int& frames) {
    const auto start = std::chrono::steady_clock::now();
    bool stopAsked = false;
    while (!engine::Application::IsQuitting() && frames < line.maxFrames) {
        if (!stopAsked) {
            if (const auto signal = stopSignals.Take()) {
                stopAsked = true;
                engine::Log::Info(std::string("courtrover: ") + cli::StopSignals::Name(*signal) +
                                  " received; quitting");
                if (!engine::Application::QuitRequested()) engine::Application::Quit(0);
            }
        }
        if (manual) {
            manual->Advance(kFrameSeconds);
        } else {
            std::this_thread::sleep_until(start +
                                          std::chrono::duration<double>(kFrameSeconds * (frames + 1)));
        }
        engine.RunFrame();
        ++frames;
    }
}

int Run(const courtrover::app::CommandLine& line, cli::StopSignals& stopSignals) {
    engine::Log::SetStandardErrorEnabled(false);
    engine::Log::AddSink(std::make_shared<StandardErrorSink>(line.log));

    const engine::AppIdentity identity = courtrover::GameIdentity();
    engine::AppIdentity::Install(identity);
    // The build data: --data (checked when read), else the environment's, else the shipped one.
    std::filesystem::path dataFolder;
    if (line.dataDirectory) {
        dataFolder = *line.dataDirectory;
    } else {
        const auto located = courtrover::app::GameDataFolder(identity).Locate();
        if (const auto* problem = std::get_if<std::string>(&located)) return RefuseToStart(*problem);
        dataFolder = std::get<fs::path>(located);
    }
    if (const auto problem = CheckFilesFolder(line, identity)) return RefuseToStart(*problem);
    engine::Resources::SetDataDirectory(dataFolder);
    if (line.filesDirectory) engine::FilesFolder::SetPath(*line.filesDirectory);

    // The game talks to its back end over HTTP; without a given one it starts the local back end on a free
    // loopback port for the run.
    std::unique_ptr<courtrover::backend::BackendServer> localBackend;
    fs::path backendContent;
    std::string backendUrl = line.backendUrl.value_or("");
    if (backendUrl.empty()) {
        const auto content = cli::Installation::BackendContent().Locate();
        if (const auto* problem = std::get_if<std::string>(&content)) return RefuseToStart(*problem);
        courtrover::backend::BackendOptions options;
        backendContent = std::get<fs::path>(content);
        options.dataDirectory = backendContent.string();
        options.log = [](std::string_view text) {
            engine::Log::Error("courtrover-backend: " + std::string(text));
        };
        std::string error;
        localBackend = courtrover::backend::BackendServer::Start(std::move(options), &error);
        if (!localBackend) {
            engine::Log::Error("courtrover: the local back end did not start: " + error);
            return 1;
        }
        backendUrl = localBackend->BaseUrl();
    }

    // Headless runs step a clock of their own by one frame at a time, as fast as the machine allows.
    std::shared_ptr<engine::ManualClock> manual;
    engine::EngineOptions options;
    options.seed = line.seed;
    options.commandLine = line.arguments;
    options.identity = identity;
    if (!line.realtime) {
        manual = std::make_shared<engine::ManualClock>();
        options.clock = manual;
    }
    int frames = 0;
    int exitCode = 1;
    {
        engine::Engine engine(std::move(options));
        engine::Log::Info("courtrover: build data in " + engine::Resources::DataDirectory().string());
        engine::Log::Info(
            "courtrover: save and preferences in " +
            engine::FilesFolder::Location().value_or(fs::path("(nowhere: no files folder)")).string());
        engine::Log::Info("courtrover: back end at " + backendUrl +
                          (localBackend ? " (local, in-process)" : ""));
        if (localBackend) engine::Log::Info("courtrover: back-end content in " + backendContent.string());
        courtrover::RegisterFrameworkTemplates();
        courtrover::RegisterUiTemplates();
        courtrover::app::RegisterBootScene();
        engine::Log::Info("courtrover: engine started" +
                          std::string(line.realtime ? " at real time" : " headless"));
        engine::SceneManager::LoadScene(courtrover::app::kBootSceneName);

        RunFrames(engine, line, manual.get(), stopSignals, frames);
        if (engine::Application::IsQuitting()) {
            engine::Log::Info("courtrover: quit after " + std::to_string(frames) + " frames");
            exitCode = engine::Application::ExitCode();
        } else {
            engine::Log::Error("courtrover: stopped after " + std::to_string(frames) +
                               " frames without quitting");
        }
    }
    if (localBackend) {
        localBackend->Stop();
        engine::Log::Info("courtrover: local back end stopped");
    }
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    // First: every thread started from here on leaves the stop signals to the frame loop.
    cli::StopSignals stopSignals;
    courtrover::app::CommandLine line;
    line.arguments.assign(argv + 1, argv + argc);
    const cli::OptionParser parser = courtrover::app::MakeOptionParser(line);
    if (const auto exitCode = parser.Run(argc, argv)) return *exitCode;
    return Run(line, stopSignals);
}
