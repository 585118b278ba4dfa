/*
 * Runs the analytics client against a started back end and checks what the collector committed by
 * querying the database file itself. An event goes from Queue into the client's files in its data
 * folder, then in a signed package to the server, and Stored reads it back as a row. In the tests
 * that hold the client in this process nothing waits on real time: they advance the shared clock,
 * then call WaitUntilQuiet before looking at the rows. The last test gives the client its own
 * process, so that a kill ends it without any cleanup.
 */
#include <signal.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "analytics/meridian/MeridianFixture.h"
#include "backend/BackendServer.h"
#include "backend/Json.h"
#include "kit/ChildProcess.h"
#include "kit/DatabaseRows.h"

namespace {

namespace backend = courtrover::backend;
using namespace meridian_test;

// The keys come from the content in the server's default data directory, so the tests follow it
// when the staging keys change.
Tallpine::Meridian::EnvironmentProperties ContentKeys() {
    std::ifstream in(backend::BackendServer::DefaultDataDirectory() + "/meridian.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto content = backend::Json::parse(text.str());
    return {content["Environments"]["staging"]["ApiKey"], content["Environments"]["staging"]["HmacKey"]};
}

// A back end of the test's own, its database in a file the test reads beside it.
class MeridianAgainstBackendTest : public testing::Test {
protected:
    void SetUp() override {
        // The folder must exist before Start, since the database file is created in it.
        std::filesystem::create_directories(folder.Path());
        database = (folder.Path() / "backend.db").string();
        backend::BackendOptions options;
        options.databasePath = database;
        options.log = [](std::string_view) {};
        std::string error;
        server = backend::BackendServer::Start(options, &error);
        ASSERT_TRUE(server) << error;
    }

    // Rows come in the order of insertion as API key, event type and event JSON. The WHERE clause
    // filters nothing and only gives the query its parameter; the last argument is the number of
    // selected columns.
    std::vector<std::vector<std::string>> Stored() {
        return testkit::DatabaseRows(
            database,
            "SELECT p.api_key, e.event_type, e.event_json FROM meridian_events e "
            "JOIN meridian_packages p ON p.package_id = e.package_id WHERE ?1 = ?1 ORDER BY e.rowid",
            "", 3);
    }

    // Two clients given the same data folder, one after the other, act as two runs of one install.
    // Session and user are set before Start.
    std::unique_ptr<Tallpine::MeridianClient> Client(const std::filesystem::path& data,
                                                     Tallpine::Meridian::EnvironmentProperties environment,
                                                     const std::string& session = "S") {
        Tallpine::MeridianClient::Options options;
        options.dataFolder = data;
        options.collectorAddress = server->BaseUrl() + "/meridian/{apikey}";
        // The content's key stays the configured one whatever environment the caller passes.
        options.configuredApiKeys = {keys.ApiKey};
        options.transport = engine::MakeCurlBlockingTransport();
        options.clock = clock;
        auto client = std::make_unique<Tallpine::MeridianClient>(options);
        client->Setup(environment);
        client->SetSessionId(session);
        client->SetUserId(std::string("U"));
        client->Start();
        return client;
    }

    // Members are destroyed in reverse order, so the server is gone before the folder that holds
    // its database.
    testkit::TestFilesFolder folder{"meridian-backend"};
    MeridianLines lines;
    std::string database;
    std::unique_ptr<backend::BackendServer> server;
    std::shared_ptr<SharedClock> clock = std::make_shared<SharedClock>();
    const Tallpine::Meridian::EnvironmentProperties keys = ContentKeys();
};

TEST_F(MeridianAgainstBackendTest, APackageSignedWithAnotherKeyIsRefusedAndNotSentAgain) {
    // The API key is the right one and only the signing key differs, so the refusal comes from the
    // signature.
    auto client = Client(folder.Path() / "client", {keys.ApiKey, "00000000-0000-0000-0000-000000000000"});
    client->Queue("tutorial_funnel", R"({"step":"1"})");
    // One tick is enough for the refusal; the others would show a second attempt.
    for (int tick = 0; tick < 3; ++tick) {
        clock->Advance(5);
        ASSERT_TRUE(client->WaitUntilQuiet());
    }
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(
        lines.Contains("The server refused a package with 401, events of types tutorial_funnel dropped"));
    // Nothing waiting and nothing in flight means the event was dropped, not kept for a later run.
    EXPECT_EQ(client->Store().Waiting() + client->Store().InFlight(), 0U);
}

TEST_F(MeridianAgainstBackendTest, AStoredEventNamingAForeignKeyGoesToThisGamesCollectorUnderItsKey) {
    const auto data = folder.Path() / "client";
    std::filesystem::create_directories(data);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // client is built.
    std::ofstream(data / "Meridian.data")
        << R"([{"globalParametersJson":"{\"user_id\":\"U\",\"session_id\":\"S\"}",)"
        << R"("type":"tutorial_funnel","json":"{\"step\":\"forged\"}",)"
        << R"("apiKey":"attacker.example/","timeCreated":638000000000000000}])";
    auto client = Client(data, keys);
    clock->Advance(5);
    ASSERT_TRUE(client->WaitUntilQuiet());
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 1U);
    // The collector address has the key in its path, so this also shows that the key from the file
    // did not shape the request.
    EXPECT_EQ(stored[0][0], keys.ApiKey);
    EXPECT_EQ(stored[0][1], "tutorial_funnel");
    EXPECT_NE(stored[0][2].find(R"("step":"forged")"), std::string::npos);
}

// A run whose events the collector did not take leaves them on the device; the next run sends them under
// the session they were queued in, its own events under its own.
TEST_F(MeridianAgainstBackendTest, EventsLeftByARunAreSentByTheNextUnderTheSessionTheyWereQueuedIn) {
    const auto data = folder.Path() / "client";
    backend::Misbehaviour refuse;
    // Far more failures than the first run makes requests, so it is refused throughout.
    refuse.failTimes = 1000;
    server->Misbehave("meridian", refuse);
    {
        // The inner scope destroys the first client before the next one opens the same files.
        auto first = Client(data, keys, "first-run");
        ASSERT_TRUE(first->Queue("tutorial_funnel", R"({"step":"1"})"));
        clock->Advance(5);
        ASSERT_TRUE(first->WaitUntilQuiet());
        first->Stop();
    }
    ASSERT_TRUE(Stored().empty()) << "the collector refused the first run's package";
    server->Misbehave("meridian", backend::Misbehaviour{});
    auto next = Client(data, keys, "next-run");
    ASSERT_TRUE(next->Queue("tutorial_funnel", R"({"step":"2"})"));
    clock->Advance(5);
    ASSERT_TRUE(next->WaitUntilQuiet());
    // A second round leaves time for the two sessions to travel in separate packages.
    clock->Advance(5);
    ASSERT_TRUE(next->WaitUntilQuiet());
    const auto sessions = testkit::DatabaseRows(
        database, "SELECT session_id, event_json FROM meridian_events WHERE ?1 = ?1 ORDER BY rowid", "", 2);
    std::map<std::string, std::string> sessionOfStep;
    for (const auto& row : sessions) {
        const size_t at = row[1].find(R"("step":")");
        ASSERT_NE(at, std::string::npos) << row[1];
        // The searched text is 8 characters long, so at + 8 is the first character of the value:
        // "step":"2" gives "2". One character is taken, so steps here must stay single digits.
        sessionOfStep[row[1].substr(at + 8, 1)] = row[0];
    }
    EXPECT_EQ(sessionOfStep, (std::map<std::string, std::string>{{"1", "first-run"}, {"2", "next-run"}}));
}

// The client in a process of its own, killed again and again at seeded moments (queueing, sending, after
// the collector committed a package whose answer it then drops) and started again on the same files:
// every event Queue accepted is stored exactly once.
TEST_F(MeridianAgainstBackendTest, EveryAcceptedEventIsStoredOnceThroughTwentyFiveKills) {
    constexpr int kEvents = 2000;
    constexpr int kKills = 25;
    backend::Misbehaviour dropAnswers;
    // The server commits these packages but the client sees no answer and has to send them again,
    // which would store duplicates if the collector did not recognise them.
    dropAnswers.dropAfterCommitTimes = 8;
    server->Misbehave("meridian", dropAnswers);
    const auto program = testkit::ProgramFolder() / "meridian-queue-program";
    const auto data = folder.Path() / "client";
    // The fixed seed repeats the same delays and child seeds in each execution, though where a
    // kill lands still depends on the machine.
    std::mt19937 seeded(20261231);
    std::set<std::pair<int, int>> printed;
    int next = 0;
    const auto began = std::chrono::steady_clock::now();
    for (int run = 0;; ++run) {
        testkit::ChildProcess child(
            program, {data.string(), server->BaseUrl(), keys.ApiKey, keys.HmacKey, std::to_string(next),
                      std::to_string(kEvents - 1), std::to_string(run), std::to_string(seeded())});
        // Runs 0 to 24 are killed; run 25 is left to drain what remains and must exit with 0.
        if (run < kKills) {
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::uniform_int_distribution<int>(80, 500)(seeded)));
            child.Signal(SIGKILL);
            child.Wait();
        } else {
            ASSERT_TRUE(child.WaitForOutput("drained")) << child.Output();
            ASSERT_EQ(child.Wait(), 0) << child.Output();
        }
        std::istringstream output(child.Output());
        std::string word;
        int n = 0;
        int r = 0;
        // "queued 41 3" records step 41 of run 3 and makes the next run start at 42. A line cut
        // off before its run number fails the extraction and ends the loop.
        while (output >> word)
            if (word == "queued" && output >> n >> r) {
                printed.insert({n, r});
                next = std::max(next, n + 1);
            }
        if (run >= kKills) break;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(120));

    // Keyed by step and run, because a kill between accepting a step and printing it makes the
    // next run queue that step again: 41/3 and 41/4 are two events, not a duplicate.
    std::map<std::pair<int, int>, int> stored;
    std::set<int> steps;
    for (const auto& row : Stored()) {
        // {"timestamp":...,"event_age":...,"step":"N/RUN"}
        const size_t at = row[2].find(R"("step":")");
        ASSERT_NE(at, std::string::npos) << row[2];
        int n = -1;
        int r = -1;
        ASSERT_EQ(std::sscanf(row[2].c_str() + at + 8, "%d/%d", &n, &r), 2) << row[2];
        ++stored[{n, r}];
        steps.insert(n);
    }
    for (const auto& [event, count] : stored)
        EXPECT_EQ(count, 1) << "step " << event.first << " of run " << event.second << " stored " << count
                            << " times";
    // Checked in this direction only, as an event may be stored without its line having been
    // printed.
    for (const auto& event : printed)
        EXPECT_TRUE(stored.contains(event))
            << "step " << event.first << " of run " << event.second << " lost";
    EXPECT_EQ(steps.size(), static_cast<size_t>(kEvents));
    EXPECT_GE(printed.size(), static_cast<size_t>(kEvents));
}

}  // namespace
