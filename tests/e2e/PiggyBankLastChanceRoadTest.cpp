// A full piggy bank past its end against the local back end through the game: the hub offers it once more
// in its last-chance popup; closing the popup gives the bank up, which the back end does once, charging
// nothing, and the next bank follows.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "GameAgainstBackend.h"
#include "ReceivedCalls.h"
#include "StoredBalance.h"
#include "backend/Clock.h"
#include "collection/PiggyBankManager.h"
#include "collection/screens/PopupPiggyBankLastChance.h"
#include "kit/BackendContentFolder.h"
#include "kit/DatabaseRows.h"

namespace e2e {
namespace {

namespace backend = courtrover::backend;
using courtrover::MenuManager;
using courtrover::PiggyBankManager;
using engine::Json;

class PiggyBankLastChanceRoad : public GameAgainstBackend {
protected:
    void SetUp() override {
        content.DisablePromotions();
        backendDataDirectory = content.DataDirectory();
        testkit::RemoveDatabaseFiles(database.string());
        backendDatabasePath = database.string();
        ASSERT_NO_FATAL_FAILURE(GameAgainstBackend::SetUp());
        calls.Record(server->Functions(), {"PiggyBankForfeit", "PiggyBankRedeem"});
        ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
        // The bank is for rank 5 on: the sign-in at that rank makes it.
        ASSERT_NO_FATAL_FAILURE(StoreRankFive());
        ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
    }
    void TearDown() override {
        GameAgainstBackend::TearDown();
        server.reset();
        testkit::RemoveDatabaseFiles(database.string());
    }

    static MenuManager& Menus() { return *MenuManager::Current(); }

    int64_t StoredBalance(const std::string& currency) const {
        return e2e::StoredBalance(database.string(), PlayerID(), currency);
    }

    testkit::BackendContentFolder content;
    const std::filesystem::path database =
        std::filesystem::temp_directory_path() /
        ("courtrover-piggy-last-chance-" + std::to_string(::getpid()) + ".db");
    ReceivedCalls calls;
};

TEST_F(PiggyBankLastChanceRoad, TheHubOffersAnExpiredFullBankOnceMoreAndItsCloseGivesItUpOnce) {
    // The back end's record full and past its date: the next sign-in brings it to the game.
    Json expired = ReadOnly("PiggyBank");
    ASSERT_TRUE(expired.is_object()) << "the sign-in at rank 5 made the bank";
    expired["Points"] = expired.value("PointsRequired", 100);
    expired["ExpireDate"] = backend::FormatUtc(backend::SystemClock().NowMilliseconds() - 60 * 1000);
    {
        auto store = server->GetStore().Begin();
        store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "PiggyBank", expired.dump());
        ASSERT_TRUE(store.Commit());
    }
    ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
    courtrover::PopupPiggyBankLastChance* popup = Menus().PopupPiggyLastChance.Get();
    ASSERT_TRUE(FramesUntil([&] { return Opened(popup); })) << "the hub offers the bank once more";
    ASSERT_TRUE(PiggyBankManager::Instance()->IsLastChance());
    const int64_t gems = StoredBalance("GM");
    EXPECT_EQ(calls.Count("PiggyBankForfeit"), 0u) << "nothing is given up before the close";

    const engine::Transform* close = popup->GetTransform().Find("Frame/ButtonClose");
    ASSERT_TRUE(close);
    ASSERT_TRUE(engine::EventSystem::Click(close->Owner()));
    ASSERT_TRUE(FramesUntil([&] { return !popup->IsOpen(); })) << "given up, the offer is over";
    harness.StepFrames(30);
    EXPECT_EQ(calls.Count("PiggyBankForfeit"), 1u);
    EXPECT_EQ(calls.Count("PiggyBankRedeem"), 0u);
    const Json next = ReadOnly("PiggyBank");
    EXPECT_NE(next.value("UID", ""), expired.value("UID", ""));
    EXPECT_EQ(next.value("Points", -1), 0);
    EXPECT_EQ(StoredBalance("GM"), gems) << "giving up charges nothing";
    ASSERT_TRUE(PiggyBankManager::Instance()->userConfiguration);
    EXPECT_EQ(PiggyBankManager::Instance()->userConfiguration->UID, next.value("UID", ""))
        << "the game holds the next bank";
    EXPECT_FALSE(PiggyBankManager::Instance()->IsLastChance());
    EXPECT_FALSE(Opened(popup)) << "the hub does not offer it again";
}

}  // namespace
}  // namespace e2e
