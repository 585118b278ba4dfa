// The player's country from the IP-to-country service: the service's replies against the answer kept from an
// earlier run, the login's progress and the look-up counted among the game's web requests while it runs.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEngineLoadBalancer.h"
#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEngineTallpineLocationService.h"
#include "framework/GameEngineStorage.h"
#include "kit/EngineHarness.h"
#include "sdk/location/LocalIpCountryService.h"

namespace {

using courtrover::GameEngineTallpineLocationService;
using courtrover::LoginProgress;

struct Outcome {
    std::optional<GameEngineTallpineLocationService::Location> location;
    std::optional<courtrover::GameEnginePlayerAccountError> error;
    std::vector<LoginProgress> progress;
    bool Done() const { return location || error; }
};

class LocationLookup : public testing::Test {
protected:
    void SetUp() override {
        service = GameEngineTallpineLocationService::Instance();
        stand_in = std::make_shared<location::LocalIpCountryService>();
        service->SetService(stand_in);
        storage = courtrover::GameEngineStorage::Instance();
        queue = courtrover::GameEngineLoadBalancer::Instance();
    }

    // The outcome is shared with the callbacks, which hold it by value. It therefore lives on
    // after this method returns, and the test can watch it while the look-up is still running.
    std::shared_ptr<Outcome> Look() {
        auto outcome = std::make_shared<Outcome>();
        auto request = std::make_shared<courtrover::LoginRequest>();
        request->onProgress = [outcome](LoginProgress step, int32_t) { outcome->progress.push_back(step); };
        service->GetUserLocation(
            request,
            [outcome](const GameEngineTallpineLocationService::Location& found) {
                outcome->location = found;
            },
            [outcome](const courtrover::GameEnginePlayerAccountError& error) { outcome->error = error; });
        return outcome;
    }

    // Declared first, so it is built before the other members and destroyed after them, and it
    // already exists when SetUp fetches the shared instances.
    testkit::EngineHarness harness;
    GameEngineTallpineLocationService* service = nullptr;
    std::shared_ptr<location::LocalIpCountryService> stand_in;
    courtrover::GameEngineStorage* storage = nullptr;
    courtrover::GameEngineLoadBalancer* queue = nullptr;
};

TEST_F(LocationLookup, TheServicesRepliesAgainstTheKeptAnswer) {
    const std::string germany = R"({"country":{"code":"DE","region":"BY"},"ip":"1.2.3.4"})";
    const std::string brazil = R"({"country":{"code":"BR"}})";
    // An empty found means the case expects an error, and only then are errorCode and errorStart
    // compared. For kept and keptAfter, no value means that the storage key is absent.
    struct Case {
        const char* name;
        int status;
        std::optional<std::string> networkError;
        std::string body;
        std::optional<std::string> kept;
        // A found location as code/region, or the error's code and the start of its message.
        std::string found;
        int errorCode;
        std::string errorStart;
        std::optional<std::string> keptAfter;
    };
    // The service replies with Germany and storage holds Brazil, so the country found tells where
    // it came from. Failed requests carry the German body too, which must be ignored. A failed
    // request falls back on the kept text and gives code 2 if there is none; a reply that cannot
    // be read gives code 3 even when a kept answer exists, and leaves that answer in place. A
    // readable reply without a country counts as an answer: it yields "ROW" and replaces the kept
    // text.
    const Case cases[] = {
        {"answer, nothing kept", 200, {}, germany, {}, "DE/BY", 0, "", germany},
        {"answer replaces the kept one", 200, {}, germany, brazil, "DE/BY", 0, "", germany},
        {"no country member", 200, {}, R"({"ip":"1.2.3.4"})", brazil, "ROW/-", 0, "", R"({"ip":"1.2.3.4"})"},
        {"http error, nothing kept",
         503,
         {},
         germany,
         {},
         "",
         2,
         "IP2C/HTTP/1.1 503 Service Unavailable",
         {}},
        {"http error, kept answer stands in", 404, {}, germany, brazil, "BR/-", 0, "", brazil},
        {"network error, nothing kept",
         200,
         "Cannot resolve host",
         germany,
         {},
         "",
         2,
         "IP2C/Cannot resolve host",
         {}},
        {"network error, kept answer stands in", 200, "Cannot resolve host", germany, brazil, "BR/-", 0, "",
         brazil},
        {"network error, kept text unreadable", 200, "Cannot resolve host", germany, "<html>", "", 3,
         "Cannot parse IP2C service", "<html>"},
        {"reply null", 200, {}, "null", brazil, "", 3, "Cannot parse IP2C service", brazil},
        {"reply null, nothing kept", 200, {}, "null", {}, "", 3, "Cannot parse IP2C service", {}},
        {"reply not json", 200, {}, "<html>busy</html>", {}, "", 3, "Cannot parse IP2C service", {}},
        {"reply of the wrong form",
         200,
         {},
         R"({"country":"DE"})",
         brazil,
         "",
         3,
         "Cannot parse IP2C service",
         brazil},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Storage outlives a case, so without this the text stored by one case would stand in for
        // the next.
        storage->plist.Remove(GameEngineTallpineLocationService::kStorageKey);
        if (c.kept) storage->plist.setString(GameEngineTallpineLocationService::kStorageKey, *c.kept);
        location::LocalIpCountrySettings settings;
        settings.status = c.status;
        settings.failure = c.networkError;
        settings.body = c.body;
        // The delay keeps the look-up open across the three frames stepped below; with an instant
        // reply there would be no in-flight state to check.
        settings.delaySeconds = 0.5;
        stand_in->SetSettings(settings);
        const int countBefore = queue->countActiveWebRequests();

        const auto outcome = Look();
        harness.StepFrames(3);
        // In flight: one more web request, and the login has heard only the start.
        EXPECT_FALSE(outcome->Done());
        EXPECT_EQ(queue->countActiveWebRequests(), countBefore + 1);
        // The maximum is a high-water mark that earlier cases have already raised, so it can only
        // be bounded from below.
        EXPECT_GE(queue->countMaximumActiveWebRequests, countBefore + 1);
        EXPECT_EQ(outcome->progress, std::vector<LoginProgress>{LoginProgress::LocationQuery});
        ASSERT_TRUE(harness.StepUntil([&] { return outcome->Done(); }, 200));

        EXPECT_EQ(queue->countActiveWebRequests(), countBefore);
        EXPECT_EQ(outcome->progress, (std::vector<LoginProgress>{LoginProgress::LocationQuery,
                                                                 LoginProgress::LocationQueryDone}));
        if (!c.found.empty()) {
            ASSERT_TRUE(outcome->location);
            EXPECT_FALSE(outcome->error);
            const auto& country = outcome->location->country;
            // A missing region is written as "-", so a country alone reads "BR/-".
            EXPECT_EQ(country.code + "/" + country.region.value_or("-"), c.found);
        } else {
            ASSERT_TRUE(outcome->error);
            EXPECT_FALSE(outcome->location);
            EXPECT_EQ(outcome->error->playFabError.Error, c.errorCode);
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test; whatever follows in the message is left open.
            EXPECT_EQ(outcome->error->errorMessage.rfind(c.errorStart, 0), 0u)
                << outcome->error->errorMessage;
        }
        const bool keptNow = storage->plist.ContainsKey(GameEngineTallpineLocationService::kStorageKey);
        EXPECT_EQ(keptNow, c.keptAfter.has_value());
        if (c.keptAfter) {
            // The service's reply is kept word for word, including members the look-up does not
            // use, such as "ip".
            EXPECT_EQ(storage->plist.getString(GameEngineTallpineLocationService::kStorageKey), *c.keptAfter);
        }
    }
    // One look-up for each case: a failure is not retried, and a kept answer does not spare the
    // call.
    EXPECT_EQ(stand_in->LookupCount(), static_cast<int>(std::size(cases)));
}

TEST_F(LocationLookup, ASilentServiceTimesOutAfterFiveSecondsAndTheKeptAnswerStandsIn) {
    const std::string brazil = R"({"country":{"code":"BR","region":"SP"}})";
    storage->plist.setString(GameEngineTallpineLocationService::kStorageKey, brazil);
    location::LocalIpCountrySettings settings;
    // A silent service never replies, so only the look-up's own time limit can end it.
    settings.silent = true;
    stand_in->SetSettings(settings);
    const int countBefore = queue->countActiveWebRequests();
    const auto outcome = Look();
    // 4.8 seconds is just short of the five-second limit and the 0.4 below brings it to 5.2, which
    // leaves a margin on both sides for the length of a frame.
    harness.Advance(4.8f);
    EXPECT_FALSE(outcome->Done());
    EXPECT_EQ(queue->countActiveWebRequests(), countBefore + 1);
    harness.Advance(0.4f);
    ASSERT_TRUE(outcome->location);
    EXPECT_EQ(outcome->location->country.code, "BR");
    EXPECT_EQ(outcome->location->country.region, "SP");
    EXPECT_EQ(outcome->progress.back(), LoginProgress::LocationQueryDone);
    EXPECT_EQ(queue->countActiveWebRequests(), countBefore);

    // With nothing kept, the same timeout has to surface as an error, with the code 2 that a
    // network failure gives.
    storage->plist.Remove(GameEngineTallpineLocationService::kStorageKey);
    const auto failed = Look();
    harness.Advance(5.2f);
    ASSERT_TRUE(failed->error);
    EXPECT_EQ(failed->error->playFabError.Error, 2);
    EXPECT_EQ(failed->error->errorMessage.rfind("IP2C/", 0), 0u);
    EXPECT_EQ(failed->progress.back(), LoginProgress::LocationQueryDone);
}

}  // namespace
