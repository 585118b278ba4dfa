#pragma once

// An account signed in against a scripted transport: the back-end service's sign-in and every
// server-function send are answered by the test, without a socket.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/DirectSignIn.h"
#include "account/GameEngineConnectivity.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "engine/data/Json.h"
#include "engine/data/JsonRecord.h"
#include "engine/net/Net.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "kit/EngineHarness.h"
#include "sdk/playfab/PlayFabClient.h"

namespace accounttest {

inline const char* kTitleId = "C0FFEE";

// Request and result records of the kind the game's features send and read.
struct StadiumChoice {
    std::string Stadium;
    std::optional<int32_t> Tier;
};
ENGINE_RECORD(StadiumChoice, Stadium, Tier);

struct MatchRequest {
    std::string Mode = "Quick";
    std::optional<std::string> Rematch;
    StadiumChoice Choice;
    std::vector<StadiumChoice> History;
};
ENGINE_RECORD(MatchRequest, Mode, Rematch, Choice, History);

struct MatchReward {
    int32_t Coins = 0;
    int32_t Gems = 7;
};
ENGINE_RECORD(MatchReward, Coins, Gems);

// Endpoints by role; element 0 is never used for the title data's list.
inline engine::Json DefaultBackend() {
    return engine::Json::parse(R"({"BackendsConfiguration":{"Azure":{
        "Endpoints":["https://role0.test/api/","https://role1.test/api/","https://role2.test/api/"],
        "RetryHandling":{"ResponseCode":[500,503],"FallOffTime":[500,1000,2000],
                         "RetryOnConnectionError":true,"RetryOnProtocolError":true}}}})");
}

// The bodies of the player events the account sent through the back-end service under that name.
inline std::vector<engine::Json> PlayerEventsNamed(const engine::ScriptedHttpTransport& transport,
                                                   const std::string& name) {
    std::vector<engine::Json> bodies;
    for (const engine::HttpRequest& request : transport.Requests()) {
        if (request.url.find("/Client/WritePlayerEvent") == std::string::npos) continue;
        const engine::Json sent = engine::Json::parse(request.body);
        if (sent["EventName"] == name) bodies.push_back(sent["Body"]);
    }
    return bodies;
}

class AccountFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::Net::SetTransport(transport);
        account = courtrover::PlayerAccount::Instance();
        account->buildValues.gameVersion = "1.4.2";
        account->buildValues.bundleVersionCode = "142";
        account->buildValues.catalogVersion = "Main";
        account->buildValues.titleID = kTitleId;
        account->buildValues.buildType = courtrover::GameEngineBuildSettings::BuildType::Development;
        playfab::PlayFabSettings settings;
        settings.baseUrl = "https://c0ffee.playfab.test";
        settings.titleId = kTitleId;
        settings.transport = transport;
        account->playFabClient = std::make_shared<playfab::PlayFabClient>(settings);
    }

    // The sign-in answer, with the given "Backend" and "Debugging" title data (null leaves a key out).
    void SignIn(const engine::Json& backend = DefaultBackend(), const engine::Json& debugging = nullptr,
                const engine::Json& entityToken = DefaultEntityToken()) {
        EnqueueSignInAnswer(backend, debugging, entityToken);
        bool done = false;
        SignInDirectly(
            *account, "device-1", true, [&] { done = true; },
            [&](const courtrover::GameEnginePlayerAccountError& error) {
                ADD_FAILURE() << error.errorMessage;
                done = true;
            });
        ASSERT_TRUE(harness.StepUntil([&] { return done; }, 100));
        transport->ClearRequests();
    }

    static engine::Json DefaultEntityToken() {
        return engine::Json::parse(
            R"({"EntityToken":"ENTITY-TOKEN","TokenExpiration":"2026-12-27T10:00:00.5Z"})");
    }

    // The answer the next sign-in request gets, whichever road sends it.
    void EnqueueSignInAnswer(const engine::Json& backend = DefaultBackend(),
                             const engine::Json& debugging = nullptr,
                             const engine::Json& entityToken = DefaultEntityToken()) {
        engine::Json titleData = engine::Json::object();
        if (!backend.is_null()) titleData["Backend"] = backend.dump();
        if (!debugging.is_null()) titleData["Debugging"] = debugging.dump();
        engine::Json data = {{"SessionTicket", "SESSION"},
                             {"PlayFabId", "PLAYER1"},
                             {"NewlyCreated", false},
                             {"InfoResultPayload", {{"TitleData", titleData}}}};
        if (!entityToken.is_null()) data["EntityToken"] = entityToken;
        transport->Enqueue(
            engine::ScriptedAnswer::Ok(engine::Json{{"code", 200}, {"status", "OK"}, {"data", data}}.dump()));
    }

    struct Outcome {
        std::optional<engine::Json> result;
        std::optional<courtrover::GameEnginePlayerAccountErrorExecute> error;
        bool Done() const { return result || error; }
    };

    // Starts a call whose outcome the test reads later.
    std::shared_ptr<Outcome> Call(const std::string& name, const engine::Json& arguments = nullptr,
                                  bool noInvalidStateCheck = false,
                                  courtrover::ExecuteIterationCallback onIteration = {}) {
        auto outcome = std::make_shared<Outcome>();
        account->Execute(
            name, arguments, [outcome](const engine::Json& result) { outcome->result = result; },
            [outcome](const courtrover::GameEnginePlayerAccountErrorExecute& error) {
                outcome->error = error;
            },
            noInvalidStateCheck, std::move(onIteration));
        return outcome;
    }

    void Finish(const std::shared_ptr<Outcome>& outcome, float maxSeconds = 30) {
        const int frames = static_cast<int>(maxSeconds * 60);
        ASSERT_TRUE(harness.StepUntil([&] { return outcome->Done(); }, frames));
    }

    // The "FunctionArgument" of the n-th request sent.
    engine::Json Argument(size_t index) const {
        return engine::Json::parse(transport->Requests().at(index).body)["FunctionArgument"];
    }

    // The bodies sent to a call or function of that name, as sent, in order.
    std::vector<std::string> BodiesSentTo(const std::string& name) const {
        std::vector<std::string> bodies;
        for (const engine::HttpRequest& request : transport->Requests())
            if (request.url.substr(request.url.rfind('/') + 1) == name) bodies.push_back(request.body);
        return bodies;
    }

    testkit::EngineHarness harness;
    std::shared_ptr<engine::ScriptedHttpTransport> transport =
        std::make_shared<engine::ScriptedHttpTransport>();
    courtrover::PlayerAccount* account = nullptr;
};

}  // namespace accounttest
