// A purchase refused for lack of money, reported as the shop reports it: the account sends the record as
// the shop showed it, and the back end stores it with the shortfall its own balance gives, charging and
// granting nothing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RecordingTransport.h"
#include "SignedInAgainstBackend.h"
#include "engine/data/Json.h"
#include "engine/net/Net.h"
#include "kit/DatabaseRows.h"

namespace {

namespace backend = courtrover::backend;
using engine::Json;

class InsufficientFundsAgainstBackend : public e2e::SignedInAgainstBackend {
protected:
    void SetUp() override {
        RemoveDatabase();
        ASSERT_NO_FATAL_FAILURE(SignedInAgainstBackend::SetUp());
        previous = engine::Net::SharedTransport();
        transport = std::make_shared<e2e::RecordingTransport>(previous);
        engine::Net::SetTransport(transport);
    }
    void TearDown() override {
        engine::Net::SetTransport(previous);
        server.reset();
        RemoveDatabase();
    }
    backend::BackendOptions Options() override {
        backend::BackendOptions options = SignedInAgainstBackend::Options();
        options.databasePath = database.string();
        return options;
    }
    void RemoveDatabase() {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(database.string() + suffix, ignored);
    }

    std::vector<std::vector<std::string>> Balances() {
        return testkit::DatabaseRows(
            database.string(), "SELECT currency, amount FROM balances WHERE player_id = ?1 ORDER BY currency",
            PlayerId(), 2);
    }
    std::vector<std::vector<std::string>> Reports() {
        return testkit::DatabaseRows(
            database.string(),
            "SELECT currency, amount_required, balance, amount_missing, reported_missing"
            " FROM insufficient_funds_reports WHERE player_id = ?1 ORDER BY rowid",
            PlayerId(), 5);
    }

    const std::filesystem::path database =
        std::filesystem::temp_directory_path() /
        ("courtrover-insufficient-funds-" + std::to_string(::getpid()) + ".db");
    std::shared_ptr<engine::HttpTransport> previous;
    std::shared_ptr<e2e::RecordingTransport> transport;
};

TEST_F(InsufficientFundsAgainstBackend, TheShopsRecordIsSentAndStoredWithTheBackEndsShortfall) {
    const auto balances = Balances();
    ASSERT_FALSE(balances.empty());
    // The client's copy of the balance is behind: it believes the player holds no gems; the back end's 50.
    account->SetLocalVirtualCurrencyBalance("GM", 0);
    const courtrover::InsufficientFunds record = account->InsufficientFunds("GM", 170);
    ASSERT_EQ(record.amountMissing, 170);
    account->ReportInsufficientFunds(record);
    ASSERT_TRUE(FramesUntil([&] { return !Reports().empty(); }));
    harness.StepFrames(5);

    ASSERT_EQ(transport->Count("InsufficientFunds"), 1u);
    const Json sent = Json::parse(transport->LastBody("InsufficientFunds"));
    EXPECT_EQ(sent["FunctionName"], "InsufficientFunds");
    EXPECT_EQ(sent["FunctionArgument"]["InsufficientFunds"],
              Json::parse(R"({"currency":"GM","amountRequired":170,"amountMissing":170})"));
    EXPECT_EQ(Reports(), (std::vector<std::vector<std::string>>{{"GM", "170", "50", "120", "170"}}));
    EXPECT_EQ(Balances(), balances) << "nothing charged or credited";
}

}  // namespace
