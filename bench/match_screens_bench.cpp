// The match screens' calls of the local back end over loopback on one kept connection, replies with their
// update keys: "StartMatch" (fee charged, opponent set up) and "FinishMatch" of a started match (prize,
// statistics, victory pack, tutorial steps, stored reply). Target: a median round trip of at most 1 ms each.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "BenchKit.h"
#include "RichContent.h"

#include <memory>
#include <string>

#include "backend/BackendServer.h"
#include "backend/Json.h"

namespace {

namespace backend = courtrover::backend;

constexpr double kTargetSeconds = 0.001;

// A signed-in player of a running back end, calling functions as the game's transport does.
class MatchCalls {
public:
    bool Start(std::string* error) {
        backend::BackendOptions options;
        options.log = [](std::string_view) {};
        options.dataDirectory = content_.root.string();
        // Each match finishes the moment it starts: the back end takes it as played for its longest length.
        options.unattendedClients = true;
        server_ = backend::BackendServer::Start(options, error);
        if (!server_) return false;
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->Port());
        client_->set_keep_alive(true);
        client_->set_tcp_nodelay(true);
        const auto login = client_->Post(
            "/Client/LoginWithCustomID",
            R"({"TitleId":"C0FFEE","CustomId":"bench-player","CreateAccount":true})", "application/json");
        if (!login || login->status != 200) {
            *error = "the sign-in failed";
            return false;
        }
        entityToken_ = backend::Json::parse(login->body)["data"]["EntityToken"]["EntityToken"];
        return true;
    }

    // The reply's data; null when the call failed.
    backend::Json Call(const std::string& name, backend::Json argument) {
        argument["ExecuteID"] = "execute-" + std::to_string(next_++);
        const backend::Json body = {
            {"Agent", "client"}, {"FunctionName", name}, {"FunctionArgument", argument}};
        const auto answer = client_->Post(("/Functions/" + name).c_str(), {{"X-EntityToken", entityToken_}},
                                          body.dump(), "application/json");
        if (!answer || answer->status != 200) return nullptr;
        const auto reply = backend::ParseJson(answer->body);
        return reply && reply->contains("ResponseData") ? (*reply)["ResponseData"] : backend::Json();
    }

    // A started match's id; empty when the start failed.
    std::string StartMatch() {
        const backend::Json reply =
            Call("StartMatch", {{"TierID", "stadium_block"},
                                {"IsWinStreak", false},
                                {"Meta", {{"StaminaEnabled", true}}},
                                {"Debug", {{"CreateRequestUID", "request-" + std::to_string(next_)}}}});
        return reply.is_object() ? reply["MatchConfiguration"].value("MatchID", "") : "";
    }

    bool FinishMatch(const std::string& matchId) {
        const backend::Json reply =
            Call("FinishMatch", {{"MatchID", matchId},
                                 {"TeamResult", {{"Score", 21}, {"abortReason", 0}}},
                                 {"ScoreOpponent", 18},
                                 {"Meta", {{"TutorialStepCompleted", "SecondMatch"}}}});
        return reply.is_object() && reply.contains("RankEvaluation");
    }

private:
    // Coins enough for every match of a run.
    benchkit::RichContent content_{"CN"};
    std::unique_ptr<backend::BackendServer> server_;
    std::unique_ptr<httplib::Client> client_;
    std::string entityToken_;
    int next_ = 0;
};

void BM_StartMatchRoundTrip(benchmark::State& state) {
    MatchCalls calls;
    std::string error;
    if (!calls.Start(&error)) {
        state.SkipWithError(("the back end did not start: " + error).c_str());
        return;
    }
    bool started = true;
    benchkit::Measure(
        state, kTargetSeconds, [&] { started = !calls.StartMatch().empty() && started; },
        benchkit::Target::Median);
    if (!started) state.SkipWithError("a start failed");
}

void BM_FinishMatchRoundTrip(benchmark::State& state) {
    MatchCalls calls;
    std::string error;
    if (!calls.Start(&error)) {
        state.SkipWithError(("the back end did not start: " + error).c_str());
        return;
    }
    std::string matchId;
    bool finished = true;
    benchkit::MeasureAfter(
        state, kTargetSeconds, [&] { matchId = calls.StartMatch(); },
        [&] { finished = calls.FinishMatch(matchId) && finished; }, benchkit::Target::Median);
    if (!finished) state.SkipWithError("a finish failed");
}

}  // namespace

BENCHMARK(BM_StartMatchRoundTrip)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinishMatchRoundTrip)->Iterations(2000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
