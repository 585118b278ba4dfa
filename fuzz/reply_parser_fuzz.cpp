// Fuzzes the account's handling of a server function's answer: whatever bytes come back are parsed as the
// reply, its directives followed (wait, send again, the next iteration) and its update keys applied to the
// managers, through the account's own call path against a scripted transport that answers every send with
// the input. Besides not crashing, the call must end at most once: in its result or in its error, never both.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "account/ExecuteResult.h"
#include "account/GameEnginePlayerAccountBackendSettings.h"
#include "account/PlayerAccount.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/data/JsonMapping.h"
#include "engine/device/FilesFolder.h"
#include "engine/net/Net.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "framework/GameIdentity.h"
#include "game/GameRegistration.h"

namespace {

// Frames a call may take: enough for short waits the reply asks for and a few sends again.
constexpr int kFrames = 120;

constexpr const char* kBackendSettings = R"({"BackendsConfiguration":{"Azure":{
    "Endpoints":["https://role0.test/api/","https://role1.test/api/","https://role2.test/api/"]}}})";

bool Prepare() {
    engine::Log::SetStandardErrorEnabled(false);
    engine::AppIdentity::Install(courtrover::GameIdentity());
    engine::Resources::SetDataDirectory(COURTROVER_FUZZ_DATA_DIR);
    // The game's update keys and what else the core is handed, as the game has them.
    courtrover::game::RegisterGame();
    // The managers the keys reach write the local save: into a folder of the run's own, in memory where the
    // machine has such a folder, as every write waits for the disk otherwise.
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path parent =
        std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
    std::string folder = (parent / "courtrover-fuzz-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    engine::FilesFolder::SetPath(folder);
    // Gone when the run ends.
    static const struct Removal {
        std::filesystem::path folder;
        ~Removal() {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } removal{folder};
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool prepared = Prepare();
    (void)prepared;
    const std::string reply(reinterpret_cast<const char*>(data), size);

    auto clock = std::make_shared<engine::ManualClock>();
    engine::EngineOptions options;
    options.clock = clock;
    options.seed = 1;
    engine::Engine engine(std::move(options));
    auto transport = std::make_shared<engine::ScriptedHttpTransport>(clock);
    transport->SetResponder([&reply](const engine::HttpRequest&) -> std::optional<engine::ScriptedAnswer> {
        return engine::ScriptedAnswer::Ok(reply);
    });
    engine::Net::SetTransport(transport);

    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    account->Backend =
        engine::FromJsonText<courtrover::GameEnginePlayerAccountBackendSettings>(kBackendSettings);
    int results = 0;
    int errors = 0;
    account->Execute(
        "FinishMatch", engine::Json{{"MatchID", "m-1"}}, [&](const engine::Json&) { ++results; },
        [&](const courtrover::GameEnginePlayerAccountErrorExecute&) { ++errors; }, true);
    for (int frame = 0; frame < kFrames && results + errors == 0; ++frame) {
        clock->Advance(1.0 / 60.0);
        engine.RunFrame();
    }
    if (results + errors > 1) std::abort();
    engine::Net::SetTransport(nullptr);
    return 0;
}
