// The courtrover executable: starts the engine (in a window where a display is present, headless otherwise),
// loads the boot scene and runs frames until the game quits, or until Ctrl-C, SIGTERM or closing the window
// asks it to.
//
// Exit status: 0 when the game quit (on its own or asked by a signal), 1 when the run failed (the local back
// end did not start, the run did not quit within its frames, a screenshot could not be taken), 2 when the
// command line or the environment names something wrong.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "account/PlayerAccount.h"
#include "app/CommandLine.h"
#include "app/GameTimeClock.h"
#include "app/HeadlessPlayer.h"
#include "app/WindowRunner.h"
#include "backend/BackendServer.h"
#include "cli/Installation.h"
#include "cli/Readers.h"
#include "cli/StopSignals.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/FilesFolder.h"
#include "engine/net/CurlHttpTransport.h"
#include "engine/net/LockstepHttpTransport.h"
#include "engine/net/Net.h"
#include "framework/GameIdentity.h"
#include "game/AutoplayReport.h"
#include "game/Boot.h"
#include "game/GameAnalytics.h"
#include "game/GameRegistration.h"
#include "game/MatchRun.h"
#include "game/SimulatedStoreSheet.h"
#include "sdk/social/LocalSocialServices.h"
#include "sdk/store/LocalBillingService.h"
#include "services/GameEngineAds.h"
#include "services/GameEngineFacebook.h"
#include "services/GameEngineGameCenter.h"
#include "services/GameEngineInAppPurchase.h"
#include "services/GameEngineNightjar.h"

namespace {

namespace cli = courtrover::cli;
namespace fs = std::filesystem;

constexpr double kFrameSeconds = 1.0 / 60.0;
// The frames the services take to come up, and a match scene to load.
constexpr int kBootFrames = 600;
constexpr int kFramesPerMinute = 60 * 60;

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

// Runs frames until the game quits; a stop signal asks it to, once. A window's events come before each
// frame, and it paces the frames itself.
void RunFrames(engine::Engine& engine, int frameLimit, engine::ManualClock* manual,
               courtrover::app::WindowRunner* window, cli::StopSignals& stopSignals, int& frames) {
    const auto start = std::chrono::steady_clock::now();
    bool stopAsked = false;
    while (!engine::Application::IsQuitting() && frames < frameLimit) {
        if (!stopAsked) {
            if (const auto signal = stopSignals.Take()) {
                stopAsked = true;
                engine::Log::Info(std::string("courtrover: ") + cli::StopSignals::Name(*signal) +
                                  " received; quitting");
                if (!engine::Application::QuitRequested()) engine::Application::Quit(0);
            }
        }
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
}

// The products the store stand-in sells, from the build data's sheet; what is wrong with it otherwise.
std::optional<std::string> ReadStoreProducts(std::vector<store::Product>& products) {
    const fs::path sheet = engine::Resources::DataDirectory() / "store" / "products.json";
    std::ifstream file(sheet, std::ios::binary);
    if (!file.is_open()) return sheet.string() + ": cannot be read";
    std::stringstream text;
    text << file.rdbuf();
    std::string problem;
    auto read = store::ReadProductSheet(text.str(), problem);
    if (!read) return sheet.string() + ": " + problem;
    products = std::move(*read);
    return std::nullopt;
}

// Points the engine at the build data and the files folder; what is wrong with them otherwise.
std::optional<std::string> SetUpFolders(const courtrover::app::CommandLine& line,
                                        const engine::AppIdentity& identity) {
    // The build data: --data (checked when read), else the environment's, else the shipped one.
    fs::path dataFolder;
    if (line.dataDirectory) {
        dataFolder = *line.dataDirectory;
    } else {
        const auto located = courtrover::app::GameDataFolder(identity).Locate();
        if (const auto* problem = std::get_if<std::string>(&located)) return *problem;
        dataFolder = std::get<fs::path>(located);
    }
    if (auto problem = CheckFilesFolder(line, identity)) return problem;
    engine::Resources::SetDataDirectory(dataFolder);
    if (line.filesDirectory) engine::FilesFolder::SetPath(*line.filesDirectory);
    return std::nullopt;
}

// The local back end on a free loopback port, with the content shipped with the program.
struct LocalBackEnd {
    std::unique_ptr<courtrover::backend::BackendServer> server;
    fs::path content;
    std::optional<std::string> problem;  // the content is wrong: the program does not start
    std::string failure;                 // the server did not start
};

// It trusts the receipts the store stand-in signs with the key given, and judges matches by `matchClock`; its
// store keeps `storeClock`, the system's clock when none.
// A seeded run has the back end's draws seeded as well.
LocalBackEnd StartLocalBackEnd(const std::string& storePublicKeyPem,
                               std::shared_ptr<const courtrover::backend::Clock> matchClock,
                               std::shared_ptr<const courtrover::backend::Clock> storeClock,
                               std::optional<uint32_t> seed, const std::string& videoReportKeyHex) {
    LocalBackEnd local;
    const auto content = cli::Installation::BackendContent().Locate();
    if (const auto* problem = std::get_if<std::string>(&content)) {
        local.problem = *problem;
        return local;
    }
    local.content = std::get<fs::path>(content);
    courtrover::backend::BackendOptions options;
    options.dataDirectory = local.content.string();
    options.receiptPublicKeys = {storePublicKeyPem};
    options.matchClock = std::move(matchClock);
    if (storeClock) options.clock = std::move(storeClock);
    options.drawSeed = seed;
    options.videoReportKeyHex = videoReportKeyHex;
    options.log = [](std::string_view text) {
        engine::Log::Error("courtrover-backend: " + std::string(text));
    };
    local.server = courtrover::backend::BackendServer::Start(std::move(options), &local.failure);
    return local;
}

// The window, or the off-screen frame buffer of a screenshot; nothing for a headless run, and nothing with
// `failed` set when a screenshot asked for one that cannot be had.
std::unique_ptr<courtrover::app::WindowRunner> OpenPresentation(const courtrover::app::CommandLine& line,
                                                                courtrover::app::Presentation presentation,
                                                                bool& failed) {
    using courtrover::app::Presentation;
    std::unique_ptr<courtrover::app::WindowRunner> window;
    if (presentation != Presentation::Headless) {
        const bool windowed = presentation == Presentation::Window;
        std::string error;
        window = courtrover::app::WindowRunner::Open({.width = line.window.width,
                                                      .height = line.window.height,
                                                      .offscreen = !windowed,
                                                      .keepLastFrame = line.screenshot.has_value(),
                                                      .paced = windowed || line.realtime},
                                                     error);
        if (!window) {
            engine::Log::Error("courtrover: no window: " + error);
            failed = line.screenshot.has_value();
        }
    }
    const char* reason = line.headless                            ? "--headless"
                         : presentation == Presentation::Headless ? "no display"
                                                                  : "no window";
    engine::Log::Info(window ? "courtrover: drawing in " + window->Description()
                             : std::string("courtrover: headless (") + reason + ")");
    return window;
}

// Writes the last frame where --screenshot asks for it; false when it could not be written.
bool TakeScreenshot(const courtrover::app::CommandLine& line, const courtrover::app::WindowRunner* window) {
    if (!window || !line.screenshot) return true;
    std::string error;
    if (!window->WriteLastFrame(*line.screenshot, error)) {
        engine::Log::Error("courtrover: no screenshot: " + error);
        return false;
    }
    engine::Log::Info("courtrover: wrote the last frame to " + *line.screenshot);
    return true;
}

// The platform's Facebook login and Google Play Games sign-in: stand-ins whose credentials the back end's
// identity stand-in issues, for a player of this device.
void StartSocialStandIns(const std::string& backendUrl) {
    social::LocalSocialSettings settings;
    settings.identityUrl = backendUrl + "/Identity/";
    const std::string device = engine::DeviceInfo::Current().Facts().deviceId;
    settings.userName = "Local Player";
    settings.userId = "fb-" + device;
    courtrover::GameEngineFacebook::SetService(std::make_shared<social::LocalFacebookService>(settings));
    settings.userId = "g-" + device;
    settings.email = "player@courtrover.example";
    courtrover::GameEngineGameCenter::SetService(
        std::make_shared<social::LocalGooglePlayGamesService>(settings));
}

// Where the local back end's clocks start, in milliseconds since 1970: the system's now, unless a seeded run
// on a clock of its own, which starts them where the game's clock starts, so that what the run meets (a
// day's deals, a league's end) does not hang on the day and hour it was started at.
int64_t BackendClockStart(const courtrover::app::CommandLine& line) {
    const bool ownClock =
        !line.realtime && courtrover::app::ChoosePresentation(line.headless, line.screenshot.has_value()) !=
                              courtrover::app::Presentation::Window;
    if (!line.seed || !ownClock) return courtrover::backend::SystemClock().NowMilliseconds();
    return (engine::ManualClock().UtcTicks() - engine::DateTime::UnixEpochTicks) /
           engine::TimeSpan::TicksPerMillisecond;
}

// The summary of a whole-game run; 0 unless an error was logged.
int EndAutoplay(courtrover::game::AutoplayReport& report, int frames) {
    report.ReportSummary();
    engine::Log::Info("courtrover: automated play stopped after " + std::to_string(frames) + " frames");
    if (engine::Application::IsQuitting() && engine::Application::ExitCode() != 0)
        return engine::Application::ExitCode();
    return report.FirstError() ? 1 : 0;
}

// Runs the game until it quits; its exit status.
int RunGame(const courtrover::app::CommandLine& line, const engine::AppIdentity& identity,
            const std::string& backendUrl, const LocalBackEnd& local, const std::string& videoReportKeyHex,
            std::shared_ptr<store::LocalBillingService> billing,
            const std::vector<std::shared_ptr<courtrover::app::GameTimeClock>>& backendClocks,
            cli::StopSignals& stopSignals) {
    // A window a person plays in runs at real time; headless and off-screen runs step a clock of their own by
    // one frame at a time, as fast as the machine allows, unless --realtime.
    const courtrover::app::Presentation presentation =
        courtrover::app::ChoosePresentation(line.headless, line.screenshot.has_value());
    const bool windowed = presentation == courtrover::app::Presentation::Window;
    std::shared_ptr<engine::ManualClock> manual;
    engine::EngineOptions options;
    options.seed = line.seed;
    options.commandLine = line.arguments;
    if (line.autoplay) options.commandLine.emplace_back("AutoPlay");
    // The scripted road of a headless run (which switches automated play on for the tutorial's drills and
    // the first match) and the unattended matches press their own buttons; automated play's clicks are for
    // the whole game, and for a person who switches it on in a window.
    if (!line.minutes && (line.autoplay || !windowed)) options.commandLine.emplace_back("AutoPlayHoldClicks");
    options.identity = identity;
    if (!line.realtime && !windowed) {
        manual = std::make_shared<engine::ManualClock>();
        options.clock = manual;
    }
    engine::Engine engine(std::move(options));
    for (const auto& clock : backendClocks)
        clock->Follow(engine);
    // A run on a clock of its own waits for each answer instead of playing on while it travels, so that what
    // the frames do does not hang on how fast the machine and the back end are.
    if (manual)
        engine::Net::SetTransport(
            std::make_shared<engine::LockstepHttpTransport>(std::make_shared<engine::CurlHttpTransport>()));
    engine::Log::Info("courtrover: build data in " + engine::Resources::DataDirectory().string());
    engine::Log::Info(
        "courtrover: save and preferences in " +
        engine::FilesFolder::Location().value_or(fs::path("(nowhere: no files folder)")).string());
    engine::Log::Info("courtrover: back end at " + backendUrl + (local.server ? " (local, in-process)" : ""));
    if (local.server) engine::Log::Info("courtrover: back-end content in " + local.content.string());
    bool presentationFailed = false;
    const auto window = OpenPresentation(line, presentation, presentationFailed);
    if (presentationFailed) return 1;
    courtrover::game::RegisterGame();
    courtrover::game::SendAnalytics(!line.seed);
    courtrover::PlayerAccount::SetServiceUrl(backendUrl);
    StartSocialStandIns(backendUrl);
    // A person's window run is watched for hangs and crashes; a headless run is watched by its caller.
    if (window) courtrover::GameEngineNightjar::UseDesktopWatcher();
    // Nobody plays a headless run: its first screens are played for it, unless automated play clicks through
    // the whole game.
    courtrover::game::AutoplayReport* autoplayReport = nullptr;
    if (line.minutes) {
        autoplayReport = &courtrover::game::AutoplayReport::Create([](const std::string& text) {
            std::fputs((text + "\n").c_str(), stdout);
            std::fflush(stdout);
        });
    } else if (!window) {
        courtrover::app::HeadlessPlayer::Create();
    }
    courtrover::game::AskPurchasesThroughTheSimulatedSheet(*billing);
    if (auto* inAppPurchase = courtrover::GameEngineInAppPurchase::Instance())
        inAppPurchase->SetBillingService(std::move(billing));
    // The ads stand-in reports watched videos to the back end with the key the back end checks them by: the
    // local back end's own, or the configured one of a back end elsewhere. Without a key none is reported.
    const std::string reportKey = local.server ? local.server->VideoReportKeyHex() : videoReportKeyHex;
    if (auto* ads = courtrover::GameEngineAds::Instance(); ads && !reportKey.empty())
        ads->networkReports = courtrover::GameEngineAds::NetworkReports{backendUrl, reportKey};
    engine::Log::Info("courtrover: engine started" +
                      std::string(manual ? " on a clock of its own" : " at real time"));
    // A window a person plays in has no frame limit unless one is given.
    int frameLimit = line.FrameLimit(windowed && window);
    if (line.minutes && !line.maxFrames) frameLimit = *line.minutes * kFramesPerMinute;
    if (line.matchScene) {
        // The report goes to standard output, a line as it happens.
        courtrover::game::MatchRunSettings settings;
        settings.scene = *line.matchScene;
        settings.matches = line.matches;
        settings.report = [](const std::string& text) {
            std::fputs((text + "\n").c_str(), stdout);
            std::fflush(stdout);
        };
        // Each match has its own bound; the run's is theirs together.
        if (!line.maxFrames)
            frameLimit = (settings.framesPerMatch + kBootFrames) * line.matches + kBootFrames;
        courtrover::game::RegisterMatchRunScene(std::move(settings));
        engine::SceneManager::LoadScene(courtrover::game::kMatchRunSceneName);
    } else {
        engine::SceneManager::LoadScene(courtrover::game::kBootSceneName);
    }

    int frames = 0;
    RunFrames(engine, frameLimit, manual.get(), window.get(), stopSignals, frames);
    if (!TakeScreenshot(line, window.get())) return 1;
    // The whole game played for its minutes ends at its frame bound by design.
    if (autoplayReport) return EndAutoplay(*autoplayReport, frames);
    if (!engine::Application::IsQuitting()) {
        // A screenshot run ends at its frame count by design.
        if (window && line.screenshot) return 0;
        engine::Log::Error("courtrover: stopped after " + std::to_string(frames) +
                           " frames without quitting");
        return 1;
    }
    engine::Log::Info("courtrover: quit after " + std::to_string(frames) + " frames");
    return engine::Application::ExitCode();
}

int Run(const courtrover::app::CommandLine& line, cli::StopSignals& stopSignals) {
    engine::Log::SetStandardErrorEnabled(false);
    engine::Log::AddSink(std::make_shared<StandardErrorSink>(line.log));
    const engine::AppIdentity identity = courtrover::GameIdentity();
    engine::AppIdentity::Install(identity);
    // The key the ads network signs its video reports with, when the environment names a file of it.
    std::string videoReportKeyHex;
    if (const char* keyFile = std::getenv(cli::kVideoReportKeyFileVariable); keyFile && *keyFile) {
        if (auto problem = cli::ReadHexKeyFile(keyFile, videoReportKeyHex))
            return RefuseToStart(std::string(cli::kVideoReportKeyFileVariable) + ": " + *problem);
    }
    if (const auto problem = SetUpFolders(line, identity)) return RefuseToStart(*problem);
    if (line.minutes && !line.autoplay) return RefuseToStart("--minutes plays the game with --autoplay only");
    if (line.minutes && line.matchScene) return RefuseToStart("--minutes and --match do not go together");

    // The store stand-in makes its signing key pair now; the local back end trusts its public key, so that
    // the receipts of this run's purchases validate, and no key is ever built in.
    store::LocalBillingOptions storeOptions;
    if (auto problem = ReadStoreProducts(storeOptions.products)) return RefuseToStart(*problem);
    std::shared_ptr<store::LocalBillingService> billing = store::LocalBillingService::Create(storeOptions);
    if (!billing) {
        engine::Log::Error("courtrover: the store could not make its signing keys");
        return 1;
    }
    // The game talks to its back end over HTTP; without a given one it starts the local back end for the
    // run, and stops it once the game is gone.
    // The local back end judges the matches by the game's own time. The whole game unattended steps hours
    // of play in minutes: there the back end's store keeps the game's real time as well, so that timers the
    // game reads off its view of the server's time (a pack's unlocking, a recharge, an offer's end) run out
    // on both sides together.
    const int64_t runStart = BackendClockStart(line);
    const engine::DateTime startedAt(
        engine::DateTime::UnixEpochTicks + runStart * engine::TimeSpan::TicksPerMillisecond,
        engine::DateTimeKind::Utc);
    engine::Log::Info("courtrover: the back end's clock starts at " +
                      startedAt.ToString("yyyy-MM-ddTHH:mm:ssZ"));
    using courtrover::app::GameTimeClock;
    std::vector<std::shared_ptr<GameTimeClock>> backendClocks{std::make_shared<GameTimeClock>(runStart)};
    if (line.minutes)
        backendClocks.push_back(std::make_shared<GameTimeClock>(runStart, GameTimeClock::Follows::RealTime));
    LocalBackEnd local;
    std::string backendUrl = line.backendUrl.value_or("");
    if (backendUrl.empty()) {
        local =
            StartLocalBackEnd(billing->PublicKeyPem(), backendClocks.front(),
                              line.minutes ? backendClocks.back() : nullptr, line.seed, videoReportKeyHex);
        if (local.problem) return RefuseToStart(*local.problem);
        if (!local.server) {
            engine::Log::Error("courtrover: the local back end did not start: " + local.failure);
            return 1;
        }
        backendUrl = local.server->BaseUrl();
    }
    const int exitCode = RunGame(line, identity, backendUrl, local, videoReportKeyHex, std::move(billing),
                                 backendClocks, stopSignals);
    if (local.server) {
        local.server->Stop();
        engine::Log::Info("courtrover: local back end stopped");
    }
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    // First: every thread started from here on leaves the stop signals to the frame loop.
    cli::StopSignals stopSignals;
    courtrover::app::CommandLine line;
    line.arguments = courtrover::app::WithMatchScene({argv + 1, argv + argc});
    const cli::OptionParser parser = courtrover::app::MakeOptionParser(line);
    if (const auto exitCode = parser.Respond(parser.Parse(line.arguments))) return *exitCode;
    return Run(line, stopSignals);
}
