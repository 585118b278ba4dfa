// The courtrover executable: starts the engine headless, loads the boot scene and runs frames until the game
// quits.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/Boot.h"
#include "app/CommandLine.h"
#include "backend/BackendServer.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/device/FilesFolder.h"
#include "framework/FrameworkTemplates.h"
#include "game/GameEconomy.h"
#include "sdk/store/LocalBillingService.h"
#include "services/GameEngineInAppPurchase.h"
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

    // Headless runs step a clock of their own by one frame at a time, as fast as the machine allows.
    std::shared_ptr<engine::ManualClock> manual;
    engine::EngineOptions options;
    options.seed = line.seed;
    options.commandLine = line.arguments;
    if (!line.realtime) {
        manual = std::make_shared<engine::ManualClock>();
        options.clock = manual;
    }
    // The store stand-in makes its signing key pair now; the local back end trusts its public key, so that
    // the receipts of this run's purchases validate, and no key is ever built in.
    std::shared_ptr<store::LocalBillingService> billing = store::LocalBillingService::Create({});
    if (!billing) {
        std::fprintf(stderr, "courtrover: the store could not make its signing keys\n");
        return 1;
    }
    // The game talks to its back end over HTTP; without a given one it starts the local back end on a free
    // loopback port for the run.
    std::unique_ptr<courtrover::backend::BackendServer> localBackend;
    std::string backendUrl = line.backendUrl.value_or("");
    if (backendUrl.empty()) {
        std::string error;
        courtrover::backend::BackendOptions backendOptions;
        backendOptions.receiptPublicKeys = {billing->PublicKeyPem()};
        localBackend = courtrover::backend::BackendServer::Start(backendOptions, &error);
        if (!localBackend) {
            std::fprintf(stderr, "courtrover: the local back end did not start: %s\n", error.c_str());
            return 1;
        }
        backendUrl = localBackend->BaseUrl();
    }
    engine::Engine engine(std::move(options));
    engine::Log::Info("courtrover: back end at " + backendUrl + (localBackend ? " (local, in-process)" : ""));
    courtrover::WireEconomy();
    courtrover::RegisterFrameworkTemplates();
    courtrover::RegisterUiTemplates();
    courtrover::app::RegisterBootScene();
    engine::Log::Info("courtrover: engine started" +
                      std::string(line.realtime ? " at real time" : " headless"));
    if (auto* store = courtrover::GameEngineInAppPurchase::Instance()) store->SetBillingService(billing);
    engine::SceneManager::LoadScene(courtrover::app::kBootSceneName);

    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    while (!engine::Application::IsQuitting() && frames < line.maxFrames) {
        if (manual) {
            manual->Advance(kFrameSeconds);
        } else {
            std::this_thread::sleep_until(start +
                                          std::chrono::duration<double>(kFrameSeconds * (frames + 1)));
        }
        engine.RunFrame();
        ++frames;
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
