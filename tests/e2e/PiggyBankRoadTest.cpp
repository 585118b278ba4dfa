// The piggy bank against the local back end through the game: a player of the bank's rank fills it with the
// packs he opens, breaks it for its price, taken once by the back end, and gets the next bank; a full bank
// is forfeited only once the back end's own record of it has expired. A redeem whose answer is lost after
// the back end took it is sent again by the game and charged once.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PromotionOffersAgainstBackend.h"
#include "backend/Clock.h"
#include "backend/Misbehaviour.h"
#include "collection/PiggyBankManager.h"
#include "kit/DatabaseRows.h"

namespace e2e {
namespace {

namespace backend = courtrover::backend;
using courtrover::PiggyBankManager;
using engine::Json;

// The starter offer's two packs fill the bank: its first bank takes 100 points, the packs are a Gold and a
// Super.
class PiggyBankRoad : public PromotionOffersAgainstBackend {
protected:
    void ChangeContent() override {
        backend::Json piggyBank = content.Read("title/PiggyBank.json");
        piggyBank["PackPoints"]["Gold"] = 75;
        piggyBank["PackPoints"]["Super"] = 25;
        content.Write("title/PiggyBank.json", piggyBank.dump());
    }
    // The bank is for rank 5 on: the back end holds it before the sign-in that makes the bank.
    void BeforeSecondSignIn() override { StoreRankFive(); }
    static PiggyBankManager& Bank() { return *PiggyBankManager::Instance(); }
    // The manager's call to its end: true or false as the back end answered, false for a failed call.
    template <class Call>
    std::optional<bool> Answered(Call call) {
        std::optional<bool> answer;
        call([&answer](bool success) { answer = success; }, [&answer] { answer = false; });
        EXPECT_TRUE(FramesUntil([&] { return answer.has_value(); }));
        return answer;
    }
};

TEST_F(PiggyBankRoad, OpenedPacksFillItTheBackEndTakesItsPriceOnceAndOnlyAnExpiredBankIsForfeited) {
    ASSERT_TRUE(PiggyBankManager::IsEligible());
    ASSERT_TRUE(Bank().userConfiguration) << "the sign-in at rank 5 made the bank";
    const std::string first = Bank().userConfiguration->UID;
    ASSERT_EQ(ReadOnly("PiggyBank").value("UID", ""), first);
    ASSERT_EQ(Bank().GetPointsRequired(), 100);
    EXPECT_EQ(Bank().GetPoints(), 0);

    // Each opened pack adds its kind's points, on the back end and in the game's copy.
    ASSERT_NO_FATAL_FAILURE(PressOffer(kGold));
    ASSERT_TRUE(FramesUntil([&] { return ReadOnly("PiggyBank").value("Points", 0) == 75; }, 60));
    ASSERT_TRUE(FramesUntil([&] { return Bank().GetPoints() == 75; }, 60));
    ASSERT_TRUE(UntilPurchased(kGold));
    EXPECT_FALSE(Bank().CanRedeem());
    ASSERT_NO_FATAL_FAILURE(PressOffer(kSuper));
    ASSERT_TRUE(FramesUntil([&] { return Bank().GetPoints() == 100; }, 60))
        << ReadOnly("PiggyBank").dump() << " after " << calls.Count("ShopPurchase") << " purchases "
        << LastCharged().dump();
    EXPECT_EQ(ReadOnly("PiggyBank").value("Points", 0), 100);
    ASSERT_TRUE(FramesUntil([&] { return !popup->IsOpen(); }, 60));
    ASSERT_TRUE(Bank().CanRedeem()) << "full and priced";
    ASSERT_TRUE(Bank().GetPrice());

    // Broken in the shop: the back end takes its price once and the next bank follows.
    const int64_t gems = StoredBalance("GM");
    const courtrover::PiggyBankUserData full = *Bank().userConfiguration;
    EXPECT_EQ(Answered([&](auto done, auto error) {
                  Bank().Redeem(courtrover::PiggyBankRedeemContext::Shop, done, error);
              }),
              true);
    EXPECT_EQ(StoredBalance("GM"), gems - full.Price->Amount);
    const Json next = ReadOnly("PiggyBank");
    EXPECT_NE(next.value("UID", ""), first);
    EXPECT_EQ(next.value("Points", -1), 0);
    ASSERT_TRUE(Bank().userConfiguration);
    EXPECT_EQ(Bank().userConfiguration->UID, next.value("UID", "")) << "the game holds the next bank";

    // A bank that is not full and expired is not forfeited: nothing changes.
    const std::optional<bool> early = Answered([&](auto done, auto error) { Bank().Forfeit(done, error); });
    EXPECT_EQ(early, false);
    EXPECT_EQ(ReadOnly("PiggyBank"), next);

    // The back end's record full and past its date: forfeited, the next bank follows, nothing charged.
    Json expired = next;
    expired["Points"] = expired.value("PointsRequired", 100);
    expired["ExpireDate"] = backend::FormatUtc(backend::SystemClock().NowMilliseconds() - 60 * 1000);
    {
        auto store = server->GetStore().Begin();
        store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "PiggyBank", expired.dump());
        ASSERT_TRUE(store.Commit());
    }
    const int64_t gemsBefore = StoredBalance("GM");
    EXPECT_EQ(Answered([&](auto done, auto error) { Bank().Forfeit(done, error); }), true);
    EXPECT_NE(ReadOnly("PiggyBank").value("UID", ""), next.value("UID", ""));
    EXPECT_EQ(ReadOnly("PiggyBank").value("Points", -1), 0);
    EXPECT_EQ(StoredBalance("GM"), gemsBefore);
    EXPECT_EQ(Bank().userConfiguration->UID, ReadOnly("PiggyBank").value("UID", ""));
}

TEST_F(PiggyBankRoad, ARedeemWhoseAnswerIsLostIsSentAgainAndTheBankIsBrokenOnce) {
    // The back end holds the bank full: the game learns of it at the next sign-in.
    Json full = ReadOnly("PiggyBank");
    ASSERT_TRUE(full.is_object());
    full["Points"] = full.value("PointsRequired", 100);
    {
        auto store = server->GetStore().Begin();
        store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "PiggyBank", full.dump());
        ASSERT_TRUE(store.Commit());
    }
    ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
    ASSERT_TRUE(FramesUntil([&] { return Bank().CanRedeem(); })) << "the game holds the full bank";
    const int64_t price = full["Price"].value("Amount", int64_t{0});
    ASSERT_GT(price, 0);
    const int64_t gems = StoredBalance("GM");
    const int64_t openedBefore = OpenedPacks();
    calls.Record(server->Functions(), {"PiggyBankRedeem"});

    backend::Misbehaviour lost;
    lost.dropAfterCommitTimes = 1;
    server->Misbehave("PiggyBankRedeem", lost);
    EXPECT_EQ(Answered([&](auto done, auto error) {
                  Bank().Redeem(courtrover::PiggyBankRedeemContext::Shop, done, error);
              }),
              true);
    const auto sent = calls.Of("PiggyBankRedeem");
    ASSERT_EQ(sent.size(), 2u) << "sent again after the lost answer";
    EXPECT_FALSE(sent[0].value("ExecuteID", "").empty());
    EXPECT_EQ(sent[0].value("ExecuteID", ""), sent[1].value("ExecuteID", ""));
    EXPECT_EQ(StoredBalance("GM"), gems - price) << "the price taken once";
    const auto packs = testkit::DatabaseRows(
        database.string(), "SELECT uid FROM card_packs WHERE player_id = ?1 AND kind = 'PiggyBank'",
        PlayerID(), 1);
    EXPECT_EQ(packs.size() + static_cast<size_t>(OpenedPacks() - openedBefore), full["Rewards"].size())
        << "one pack a reward, held or opened, once";
    const Json next = ReadOnly("PiggyBank");
    EXPECT_NE(next.value("UID", ""), full.value("UID", ""));
    EXPECT_EQ(next.value("Points", -1), 0);
    ASSERT_TRUE(Bank().userConfiguration);
    EXPECT_EQ(Bank().userConfiguration->UID, next.value("UID", "")) << "the game holds the next bank";
}

}  // namespace
}  // namespace e2e
