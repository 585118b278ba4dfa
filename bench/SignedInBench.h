#pragma once

// The account of a benchmark signed in over loopback: the local back end started in the process, the
// account's client pointed at it over libcurl, a whole device login, and calls stepped frame by frame until
// they answer. For the programs that link the game and the back end (BenchKit.h serves every program).

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "BenchKit.h"
#include "account/ExecuteResult.h"
#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountLoginResult.h"
#include "account/LoginRequest.h"
#include "account/PlayerAccount.h"
#include "backend/BackendServer.h"
#include "engine/data/Json.h"
#include "engine/net/CurlHttpTransport.h"
#include "engine/net/Net.h"
#include "sdk/playfab/PlayFabClient.h"

namespace benchkit {

inline constexpr const char* kTitleId = "C0FFEE";
// Frames a call may take before the benchmark gives up on it; far beyond any sound run.
inline constexpr int kMaxFrames = 200000;

inline void ConfigureAccount(courtrover::PlayerAccount& account, playfab::PlayFabSettings settings) {
    account.buildValues.titleID = kTitleId;
    account.buildValues.gameVersion = "1.4.2";
    account.buildValues.buildType = courtrover::GameEngineBuildSettings::BuildType::Development;
    settings.titleId = kTitleId;
    account.playFabClient = std::make_shared<playfab::PlayFabClient>(std::move(settings));
}

inline bool FramesUntil(World& world, const std::function<bool()>& condition) {
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        if (condition()) return true;
        world.Frame();
    }
    return condition();
}

// A whole login of a device, creating its account when it is new.
inline bool SignIn(World& world, courtrover::PlayerAccount& account) {
    bool done = false;
    bool signedIn = false;
    auto request = std::make_shared<courtrover::LoginRequest>(courtrover::LoginMethod::DeviceAccount);
    request->createAccountIfNotExists = true;
    account.LoginFlow(
        request,
        [&](const courtrover::GameEnginePlayerAccountLoginResult&) {
            signedIn = true;
            done = true;
        },
        [&](const courtrover::GameEnginePlayerAccountError&) { done = true; });
    return FramesUntil(world, [&] { return done; }) && signedIn && account.Backend.has_value();
}

// One call from Execute to its result; false, with the reason, when it ended in its error callback or never
// ended.
inline bool CallUntilResult(World& world, courtrover::PlayerAccount& account, const std::string& function,
                            const engine::Json& arguments, std::string& failure) {
    bool done = false;
    bool answered = false;
    account.Execute(
        function, arguments,
        [&](const courtrover::ExecuteResult& result) {
            answered = !result.empty();
            done = true;
        },
        [&](const courtrover::GameEnginePlayerAccountErrorExecute& error) {
            failure = error.errorMessage;
            done = true;
        });
    if (!FramesUntil(world, [&] { return done; })) failure = "no answer";
    return done && answered;
}

// The local back end on loopback with the account signed in to it over libcurl; nothing (the benchmark
// skipped with the reason) when either fails.
// `dataDirectory`: the back end's content, the shipped one when empty.
inline std::unique_ptr<courtrover::backend::BackendServer> SignedInOnLoopback(
    benchmark::State& state, World& world, courtrover::PlayerAccount*& account,
    const std::string& dataDirectory = {}) {
    courtrover::backend::BackendOptions options;
    options.titleId = kTitleId;
    options.dataDirectory = dataDirectory;
    options.log = [](std::string_view) {};
    std::string error;
    auto server = courtrover::backend::BackendServer::Start(options, &error);
    if (!server) {
        state.SkipWithError(("the back end did not start: " + error).c_str());
        return nullptr;
    }
    engine::Net::SetTransport(std::make_shared<engine::CurlHttpTransport>());
    account = courtrover::PlayerAccount::Instance();
    playfab::PlayFabSettings settings;
    settings.baseUrl = server->BaseUrl();
    settings.timeoutSeconds = 10;
    ConfigureAccount(*account, settings);
    if (!SignIn(world, *account)) {
        state.SkipWithError("the sign-in failed");
        return nullptr;
    }
    return server;
}

}  // namespace benchkit
