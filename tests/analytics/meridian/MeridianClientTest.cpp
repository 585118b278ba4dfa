/*
 * Runs the analytics client against a scripted transport, a clock moved by hand and a queue folder
 * on disk, then inspects the requests it sent, the answers its callers got and the lines it
 * logged. Queued events leave in packages as the clock passes each period, while VIP events go
 * without waiting for a tick. Building a second rig on the same folder plays the part of a
 * restarted program. Callbacks for answered sends arrive through the main-thread dispatcher, so
 * tests must drain or update it before looking at outcomes.
 */
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "analytics/meridian/MeridianBody.h"
#include "analytics/meridian/MeridianFixture.h"
#include "analytics/meridian/ServerContent.h"
#include "engine/data/Json.h"
#include "engine/text/Guid.h"

namespace {

using namespace meridian_test;
using Tallpine::Meridian::TransmitResponse;
using Tallpine::Meridian::TransmitResponseError;

// The events a request carried, by type, in body order.
std::vector<std::string> EventTexts(const engine::BlockingHttpRequest& request) {
    // Each entry is the type and the event's "n" member, such as "x:1". An event without "n" shows
    // a dash, as in "client_init:-".
    std::vector<std::string> texts;
    const auto body = engine::ParseJson(request.body);
    // A function that returns a value cannot use the ASSERT macros, so a broken body is recorded
    // as a failure and the empty list is returned.
    EXPECT_TRUE(body.has_value()) << request.body;
    if (!body) return texts;
    for (const auto& [type, list] : (*body)["events"].items())
        for (const auto& event : list)
            texts.push_back(type + ":" + event.value("n", std::string("-")));
    return texts;
}

// Numbered(7) gives {"n":"7"}. The number is written as a string because EventTexts reads "n" as
// one.
std::string Numbered(int n) {
    return R"({"n":")" + std::to_string(n) + R"("})";
}

class MeridianClientTest : public testing::Test {
protected:
    MeridianLines lines;
    testkit::TestFilesFolder folder{"meridian"};
};

TEST_F(MeridianClientTest, SendsOnePackageOfAtMostTwentyEventsPerPeriod) {
    ClientRig rig(folder.Path());
    for (int n = 0; n < 45; ++n)
        ASSERT_TRUE(rig.client->Queue("tutorial_funnel", Numbered(n)));

    // Stops just short of the 5-second period. The first tick of the loop adds the missing 0.1
    // seconds, and later ones add a full period each.
    rig.Tick(4.9);
    EXPECT_TRUE(rig.transport->Requests().empty()) << "nothing goes before the first period has passed";
    std::vector<size_t> sizes;
    for (int tick = 0; tick < 4; ++tick) {
        rig.transport->Clear();
        rig.Tick(tick == 0 ? 0.1 : 5.0);
        const auto requests = rig.transport->Requests();
        ASSERT_LE(requests.size(), 1U) << "one package per period";
        if (!requests.empty()) sizes.push_back(EventTexts(requests[0]).size());
    }
    // 45 events split into 20, 20 and 5. The fourth tick finds the queue empty and adds no size.
    EXPECT_EQ(sizes, (std::vector<size_t>{20, 20, 5}));
}

TEST_F(MeridianClientTest, APackageNeverMixesSessions) {
    ClientRig rig(folder.Path());
    rig.client->SetSessionId("A");
    rig.client->Queue("x", Numbered(1));
    rig.client->SetSessionId("B");
    rig.client->Queue("x", Numbered(2));
    // Going back to A must not let the third event join the first one's package: the order of
    // queuing is kept, so A, B, A makes three packages rather than two.
    rig.client->SetSessionId("A");
    rig.client->Queue("x", Numbered(3));
    std::vector<std::vector<std::string>> packages;
    for (int tick = 0; tick < 4; ++tick) {
        rig.transport->Clear();
        rig.Tick();
        for (const auto& request : rig.transport->Requests())
            packages.push_back(EventTexts(request));
    }
    EXPECT_EQ(packages, (std::vector<std::vector<std::string>>{{"x:1"}, {"x:2"}, {"x:3"}}));
}

TEST_F(MeridianClientTest, TheBodyIsJoinedAsTextAndSignedWithTheHmacKey) {
    ClientRig rig(folder.Path());
    rig.client->Queue("session", R"({"level":3})");
    // Moves the clock between the events so that their ages differ: by the send at 5 seconds the
    // first is 5000 ms old and the other two 4000 ms.
    rig.clock->Advance(1.0);
    rig.client->Queue("currency_flow", R"( { "context":"abc"})");
    rig.client->Queue("currency_flow", "{ }");
    rig.Tick(4.0);

    const auto requests = rig.transport->Requests();
    ASSERT_EQ(requests.size(), 1U);
    const auto& request = requests[0];
    // Created at 0 s, 1 s and 1 s; sent at 5 s. Milliseconds since 0001-01-01.
    const int64_t start = SharedClock::kStart / 10000;
    const std::string t0 = std::to_string(start);
    const std::string t1 = std::to_string(start + 1000);
    const std::string now = std::to_string(start + 5000);
    // The comparison is exact because event text is spliced in rather than written anew: the space
    // before "context" survives. The blank object "{ }" must not leave a comma behind its age.
    // Events are grouped by type, and currency_flow comes first although session was queued first.
    EXPECT_EQ(request.body,
              R"({"global_parameters":{"timestamp":)" + now +
                  R"(,"user_id":"U","session_id":"S"},"events":{"currency_flow":[{"timestamp":)" + t1 +
                  R"(,"event_age":4000, "context":"abc"},{"timestamp":)" + t1 +
                  R"(,"event_age":4000}],"session":[{"timestamp":)" + t0 +
                  R"(,"event_age":5000,"level":3}]}})");
    EXPECT_EQ(request.url, "https://" + kStaging.ApiKey + ".collector.test");
    ASSERT_EQ(request.headers.size(), 4U);
    EXPECT_EQ(request.headers[0], (std::pair<std::string, std::string>{"Accept", "application/json"}));
    EXPECT_EQ(request.headers[1], (std::pair<std::string, std::string>{"apikey", kStaging.ApiKey}));
    EXPECT_EQ(request.headers[2].first, "checksum");
    // The checksum covers the body exactly as sent, so any change to the text after signing would
    // break the match.
    EXPECT_EQ(request.headers[2].second, Tallpine::Meridian::Checksum(request.body, kStaging.HmacKey));
    EXPECT_EQ(request.headers[3].first, "packageid");
    EXPECT_TRUE(engine::Guid::Parse(request.headers[3].second).has_value());
}

TEST(MeridianChecksum, IsBase64OfHmacSha1) {
    // The published HMAC-SHA1 vector: key "Jefe", effcdf6ae5eb2fa2d27416d5f184df9c259a7c79.
    EXPECT_EQ(Tallpine::Meridian::Checksum("what do ya want for nothing?", "Jefe"),
              "7/zfauXrL6LSdBbV8YTfnCWafHk=");
    // An empty message still gets a full signature: the 20-byte digest takes 7 groups of 4 Base64
    // characters, padding included, which makes 28.
    EXPECT_EQ(Tallpine::Meridian::Checksum("", "k").size(), 28U);
}

TEST_F(MeridianClientTest, ClientInitWaitsForTheRealUserIdThenGoesWithTheNextTick) {
    ClientRig rig(folder.Path(), false);
    // The session begins under the placeholder id, the state in which events are accepted but must
    // not leave.
    rig.Begin(Tallpine::MeridianClient::PendingUserIdTag);
    std::vector<TransmitResponseError> outcomes;
    rig.client->TransmitWithResponse("client_init", R"({"platform":"linux"})",
                                     [&](const TransmitResponse& r) { outcomes.push_back(r.error); });
    // The caller is answered inside the call itself, with no tick or drain. The event stays queued
    // all the same, as the later request shows.
    EXPECT_EQ(outcomes, std::vector{TransmitResponseError::FailedToTransmitPendingUserId});
    rig.client->Queue("init", "{}");
    rig.Tick();
    rig.Tick();
    EXPECT_TRUE(rig.transport->Requests().empty()) << "nothing is sent under the placeholder";

    // The real id replaces the placeholder for events that were queued before it was known, so
    // both travel under "real-user".
    rig.client->SetUserId(std::string("real-user"));
    rig.Drain();
    EXPECT_TRUE(rig.transport->Requests().empty()) << "not at once: with the next tick";
    rig.Tick();
    const auto requests = rig.transport->Requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_NE(requests[0].body.find(R"("user_id":"real-user")"), std::string::npos) << requests[0].body;
    EXPECT_EQ(Occurrences(requests[0].body, Tallpine::MeridianClient::PendingUserIdTag), 0U);
    // Both waiting events share one package.
    EXPECT_EQ(EventTexts(requests[0]), (std::vector<std::string>{"client_init:-", "init:-"}));
    EXPECT_EQ(outcomes.size(), 1U) << "no second answer for a queued client init";
}

TEST_F(MeridianClientTest, VipEventsGoAtOnceAndTheAnswerComesBackOnTheMainThread) {
    ClientRig rig(folder.Path());
    // The content list holds one valid entry and the bare number 7. The number is logged and
    // dropped without spoiling the entry beside it.
    rig.transport->Answer(200, R"({"content":[{"type":"user_property","name":"variant","value":"b"},7]})");
    std::vector<TransmitResponse> outcomes;
    rig.client->TransmitWithResponse("client_init", "{}",
                                     [&](const TransmitResponse& r) { outcomes.push_back(r); });
    // Waits for the background work only. The callback still has to be run by the Update call
    // below, on this thread, which is what the empty list in between proves.
    ASSERT_TRUE(rig.client->WaitUntilQuiet());
    EXPECT_EQ(rig.transport->Requests().size(), 1U) << "sent without waiting for a tick";
    EXPECT_TRUE(outcomes.empty()) << "the answer waits for the main thread";
    Tallpine::Core::MainThreadDispatcher::Instance().Update();
    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_EQ(outcomes[0].error, TransmitResponseError::None);
    ASSERT_EQ(outcomes[0].response->contents.size(), 1U);
    EXPECT_EQ(outcomes[0].response->userId, "U");
    EXPECT_TRUE(lines.Contains("Invalid content format 7"));
    // Content from the answer is also kept under the user id it was received for, and not just
    // handed to the callback.
    const auto stored = rig.client->ServerContents()->ContentsOf("U");
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0]->ToDictionary().dump(), R"({"type":"user_property","name":"variant","value":"b"})");
}

// What becomes of a package after each kind of answer: sent again (whole, under its id) or gone.
TEST_F(MeridianClientTest, ServerErrorsAndFailuresSendThePackageAgainWholeOtherAnswersEndIt) {
    struct Case {
        const char* name;
        long status;  // 0: no answer at all
        const char* body;
        bool resent;
    };
    const Case cases[] = {
        {"503", 503, "{}", true},        {"408", 408, "", true},
        {"429", 429, "", true},          {"unreachable", 0, "", true},
        {"400", 400, "{}", false},       {"not json", 200, "not json", false},
        {"plain 200", 200, "{}", false}, {"404 with html", 404, "<html>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TestFilesFolder own{std::string("meridian-") + std::to_string(c.status)};
        ClientRig rig(own.Path());
        if (c.status == 0) {
            rig.transport->Unreachable();
        } else {
            rig.transport->Answer(c.status, c.body);
        }
        rig.client->Queue("x", Numbered(1));
        rig.client->Queue("x", Numbered(2));
        rig.Tick();
        // Queued between the two ticks to tell the outcomes apart: if the first package is still
        // owed, the second request repeats events 1 and 2 and leaves this one waiting; if it is
        // finished, this event goes alone under a new id.
        rig.client->Queue("x", Numbered(3));
        rig.Tick();
        const auto requests = rig.transport->Requests();
        ASSERT_EQ(requests.size(), 2U);
        const auto second = EventTexts(requests[1]);
        if (c.resent) {
            EXPECT_EQ(second, (std::vector<std::string>{"x:1", "x:2"}));
            EXPECT_EQ(Header(requests[1], "packageid"), Header(requests[0], "packageid"));
        } else {
            EXPECT_EQ(second, (std::vector<std::string>{"x:3"}));
            EXPECT_NE(Header(requests[1], "packageid"), Header(requests[0], "packageid"));
        }
    }
}

TEST_F(MeridianClientTest, ACallerHearsWhyItsEventWasNotDelivered) {
    ClientRig rig(folder.Path());
    // Scripted answers are used up in order: the first send gets the unreadable 200, the second no
    // answer at all.
    rig.transport->Answer(200, "not json");
    rig.transport->Unreachable();
    std::vector<TransmitResponseError> outcomes;
    auto keep = [&](const TransmitResponse& r) { outcomes.push_back(r.error); };
    rig.client->TransmitWithResponse("client_init", "{}", keep);
    rig.Drain();
    rig.client->TransmitWithResponse("client_init", "{}", keep);
    rig.Drain();
    // Text that is not a JSON object is refused before anything is sent, so the callback has run
    // by the time the call returns and no drain is needed.
    rig.client->TransmitWithResponse("client_init", "no object", keep);
    EXPECT_EQ(outcomes, (std::vector{TransmitResponseError::FailedToParseResponseFromServer,
                                     TransmitResponseError::FailedToTransmit,
                                     TransmitResponseError::FailedToCreateEventBeforeTransmitting}));
}

TEST_F(MeridianClientTest, AcceptedEventsOutliveAKillAndAnUnansweredPackageComesBackUnderItsId) {
    std::string firstId;
    {
        ClientRig rig(folder.Path());
        // The 503 keeps the package of events 0 to 2 owed, so the next start has to bring back
        // exactly that package.
        rig.transport->Answer(503, "");
        for (int n = 0; n < 3; ++n)
            rig.client->Queue("x", Numbered(n));
        rig.Tick();
        // Queued after the package was formed. It must not slip into the repeated one, which would
        // then carry different events under the same id.
        rig.client->Queue("x", Numbered(3));
        firstId = Header(rig.transport->Requests().at(0), "packageid");
        // The rig goes without Stop: only what Queue wrote on its way survives.
    }
    ClientRig rig(folder.Path());
    // Two ticks, since one package goes per period: first the owed one under its old id, then the
    // event that was queued after it.
    rig.Tick();
    rig.Tick();
    const auto requests = rig.transport->Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(Header(requests[0], "packageid"), firstId);
    EXPECT_EQ(EventTexts(requests[0]), (std::vector<std::string>{"x:0", "x:1", "x:2"}));
    EXPECT_EQ(EventTexts(requests[1]), (std::vector<std::string>{"x:3"}));
    rig.Tick();
    // Starting again reads the store once more. The count staying at 2 shows that the finished
    // packages are gone from the disk as well as from memory.
    rig.Restart();
    rig.Tick();
    EXPECT_EQ(rig.transport->Requests().size(), 2U) << "answered packages are never sent again";
}

TEST_F(MeridianClientTest, AStopCompactsTheStoreAndAStartSendsWhatItHeld) {
    {
        ClientRig rig(folder.Path());
        rig.client->Queue("x", Numbered(1));
        rig.client->Stop();
        // Read after Stop, which leaves the file as one plain JSON array that can be parsed whole.
        std::ifstream in(folder.Path() / "Meridian.data");
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const auto stored = engine::ParseJson(text);
        ASSERT_TRUE(stored && stored->is_array()) << text;
        ASSERT_EQ(stored->size(), 2U) << "the event, then the journal it continues in";
        EXPECT_EQ((*stored)[0]["type"], "x");
        // The event's JSON is stored as a string inside the entry and not as a nested object, so
        // its text comes back unchanged.
        EXPECT_EQ((*stored)[0]["json"], Numbered(1));
        EXPECT_FALSE((*stored)[0].contains("hmacKey")) << "no key is ever written";
    }
    ClientRig rig(folder.Path());
    rig.Tick();
    ASSERT_EQ(rig.transport->Requests().size(), 1U);
    EXPECT_EQ(EventTexts(rig.transport->Requests()[0]), (std::vector<std::string>{"x:1"}));
}

// A queue file of an earlier build: plain events, no journal, keys of its own.
TEST_F(MeridianClientTest, AnEarlierBuildsFileLoadsAndAForgedKeyNeverNamesTheHost) {
    // The file has to be there before the rig is built, because the client loads its queue as it
    // starts. The entries cover a creation time written as a string, an entry without the needed
    // members, and a creation time written as a number.
    std::filesystem::create_directories(folder.Path());
    std::ofstream(folder.Path() / "Meridian.data")
        << R"([{"globalParametersJson":"{\"user_id\":\"U\",\"session_id\":\"S\"}","type":"x","json":"{\"n\":\"1\"}",)"
        << R"("apiKey":"evil.example/steal?","timeCreated":"638000000000000000"},)"
        << R"({"type":"broken"},)"
        << R"({"globalParametersJson":"{}","type":"x","json":"{\"n\":\"2\"}","apiKey":")" << kStaging.ApiKey
        << R"(","timeCreated":638000000000000000}])";
    ClientRig rig(folder.Path());
    EXPECT_TRUE(lines.Contains("Failed to parse event, event dictionary may be corrupted: "));
    rig.Tick();
    rig.Tick();
    const auto requests = rig.transport->Requests();
    // The broken entry is skipped and the ones around it still load. The remaining two have
    // different global parameters and so go in separate packages, one per tick.
    ASSERT_EQ(requests.size(), 2U);
    for (const auto& request : requests) {
        // The host is built from the key in use, whatever key the stored entry carries.
        EXPECT_EQ(request.url, "https://" + kStaging.ApiKey + ".collector.test");
        EXPECT_EQ(Header(request, "apikey"), kStaging.ApiKey);
        EXPECT_EQ(Header(request, "checksum"), Tallpine::Meridian::Checksum(request.body, kStaging.HmacKey))
            << "a stored event is signed with the key in use";
    }
    EXPECT_EQ(EventTexts(requests[0]), (std::vector<std::string>{"x:1"}));
}

TEST_F(MeridianClientTest, NoLineCarriesAKeyAChecksumOrASecretMember) {
    ClientRig rig(folder.Path());
    // Makes a send fail, so that the lines logged on failure are checked along with the ordinary
    // ones.
    rig.transport->Unreachable();
    rig.client->Queue("in_app_purchase", R"({"receipt":"RCPT-SECRET","signed_receipt":"SIG-SECRET","x":1})");
    // A null callback is allowed: the event is sent and nobody is told the result.
    rig.client->TransmitWithResponse("client_init", R"({"device_id":"DEVICE-SECRET"})", nullptr);
    rig.Tick();
    rig.Tick();
    ASSERT_GE(rig.transport->Requests().size(), 2U);
    std::set<std::string> secrets = {kStaging.ApiKey, kStaging.HmacKey, "RCPT-SECRET", "SIG-SECRET",
                                     "DEVICE-SECRET"};
    // Checksums depend on the body, so they can only be collected from the requests once these
    // were made.
    for (const auto& request : rig.transport->Requests())
        secrets.insert(Header(request, "checksum"));
    // Also proves that verbose lines were captured at all; without them the search below would
    // pass without checking anything.
    EXPECT_TRUE(lines.Contains(R"("receipt":"***")")) << "verbose lines show the member, not its value";
    for (const std::string& line : lines.Lines())
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(MeridianClientTest, ASlowSendHoldsNeitherTheNextTickNorAVipSend) {
    // Every request waits until the test lets it go.
    struct Gate final : engine::BlockingHttpTransport {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        // Counted on the sending threads and read by the test, hence atomic.
        std::atomic<int> posts{0};
        engine::BlockingHttpAnswer Post(const engine::BlockingHttpRequest& request) override {
            // Only the first post blocks. Later ones are answered at once, so the count can reach
            // 3 only if they do not queue up behind it.
            if (posts++ == 0) {
                std::unique_lock lock(mutex);
                // The condition is tested under the lock, so a spurious wake-up goes back to
                // waiting, and an opening that came before the wait is not missed.
                opened.wait(lock, [this] { return open; });
            }
            return {true, false, 200, request.body.empty() ? "" : "{}", ""};
        }
    };
    auto gate = std::make_shared<Gate>();
    ClientRig rig(folder.Path(), false);
    Tallpine::MeridianClient::Options options;
    options.dataFolder = folder.Path();
    options.collectorAddress = "https://{apikey}.collector.test";
    options.transport = gate;
    options.clock = rig.clock;
    options.pool = rig.pool;
    // Replaces the rig's client with one that posts through the gate while sharing the rig's clock
    // and pool. Begin follows, so the session is opened on the new client.
    rig.client = std::make_unique<Tallpine::MeridianClient>(options);
    rig.Begin("U");
    rig.client->Queue("x", Numbered(1));
    rig.clock->Advance(5);
    // Holds the test until the first send is inside Post; otherwise the second event could be
    // queued early enough to join its package.
    while (gate->posts < 1)
        std::this_thread::yield();
    rig.client->Queue("x", Numbered(2));
    rig.clock->Advance(5);
    rig.client->Queue("init", "{}");
    // Real time, not the rig's clock: if the sends do block one another, the loop gives up after
    // 10 seconds and the check below fails instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (gate->posts < 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(gate->posts, 3) << "the next tick and the VIP event went while the first send hung";
    {
        // The flag is set under the mutex the waiting post uses, and the notification follows; the
        // stuck send can then finish before the rig is taken down.
        std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->opened.notify_all();
    rig.Drain();
}

}  // namespace
