// The piggy bank against the local back end through the game: a player of the bank's rank fills it with the
// packs he opens, breaks it for its price, taken once by the back end, and gets the next bank; a full bank
// is forfeited only once the back end's own record of it has expired. A redeem whose answer is lost after
// the back end took it is sent again by the game and charged once. A player of the store's group buys the
// full bank in the store: its receipt is validated by the back end, the bought product opens the bank once,
// and the bank's store list of packs is held without a price taken.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "PromotionOffersAgainstBackend.h"
#include "backend/Clock.h"
#include "backend/Misbehaviour.h"
#include "collection/PiggyBankManager.h"
#include "debug/Autoplay.h"
#include "engine/ui/EventSystem.h"
#include "framework/GameEngineCobalt.h"
#include "kit/DatabaseRows.h"
#include "sdk/store/LocalBillingService.h"
#include "services/GameEngineInAppPurchase.h"
#include "shop/screens/PanelShopPiggyBank.h"
#include "shop/screens/PanelShopPiggyBankContent.h"
#include "shop/screens/PopupShop.h"
#include "ui/Dialog.h"
#include "ui/screens/MenuManager.h"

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
    // The back end holds the bank full: the game learns of it at the next sign-in.
    void FullBankAtTheNextSignIn(Json& full) {
        full = ReadOnly("PiggyBank");
        ASSERT_TRUE(full.is_object());
        full["Points"] = full.value("PointsRequired", 100);
        {
            auto store = server->GetStore().Begin();
            store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "PiggyBank", full.dump());
            ASSERT_TRUE(store.Commit());
        }
        ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
        ASSERT_TRUE(FramesUntil([&] { return Bank().CanRedeem(); })) << "the game holds the full bank";
    }
    // The redeem's next answer is lost once after the back end took it: the game sends the same request
    // again.
    void LoseTheNextRedeemAnswer() {
        backend::Misbehaviour lost;
        lost.dropAfterCommitTimes = 1;
        server->Misbehave("PiggyBankRedeem", lost);
    }
    // The held packs of the bank as the back end stores them, with the ones opened since `openedBefore`.
    size_t PacksGiven(int64_t openedBefore) const {
        const auto packs = testkit::DatabaseRows(
            database.string(), "SELECT uid FROM card_packs WHERE player_id = ?1 AND kind = 'PiggyBank'",
            PlayerID(), 1);
        return packs.size() + static_cast<size_t>(OpenedPacks() - openedBefore);
    }
};

// The store's products of the banks' three tiers, sold by the store stand-in whose receipts the back end
// trusts; the player is in the group whose bank the store sells.
class PiggyBankBoughtInTheStore : public PiggyBankRoad {
protected:
    void ChangeContent() override {
        PiggyBankRoad::ChangeContent();
        store::LocalBillingOptions options;
        for (const char* tier : {"1", "2", "3"})
            options.products.push_back(
                {std::string("courtrover.iap.piggybank.tier") + tier, "USD", "1.99", "$1.99"});
        billing = store::LocalBillingService::Create(options);
        ASSERT_NE(billing, nullptr);
        receiptPublicKeys = {billing->PublicKeyPem()};
    }
    void BeforeSecondSignIn() override {
        PiggyBankRoad::BeforeSecondSignIn();
        courtrover::GameEngineInAppPurchase::Instance()->SetBillingService(billing);
    }
    void TearDown() override {
        courtrover::GameEngineCobalt::Instance()->ReceivedValues({});
        PiggyBankRoad::TearDown();
    }
    // The shop opened on the bank's tab over whatever the hub shows.
    courtrover::PopupShop* ShopOnTheBank() {
        courtrover::MenuManager& menus = *courtrover::MenuManager::Current();
        courtrover::PopupShop* shop = menus.PopupShop.Get();
        menus.PushMenu(shop);
        EXPECT_TRUE(FramesUntil([&] { return Opened(shop); }));
        shop->Select(courtrover::PopupShop::Tab::PiggyBank, false);
        EXPECT_TRUE(
            FramesUntil([&] { return shop->_panelPiggyBank && shop->_panelPiggyBank->piggyContent; }));
        return shop;
    }

    std::shared_ptr<store::LocalBillingService> billing;
};

TEST_F(PiggyBankBoughtInTheStore, TheReceiptOpensTheBankOnceAndItsStoreListIsHeldWithoutAPrice) {
    courtrover::GameEngineCobalt::Instance()->ReceivedValues({{"piggy_bank_abtest", "B"}});
    Json full;
    ASSERT_NO_FATAL_FAILURE(FullBankAtTheNextSignIn(full));
    ASSERT_TRUE(full.contains("RewardsIap") && !full["RewardsIap"].empty());
    ASSERT_TRUE(FramesUntil([&] { return Bank().IsBoughtInStore(); }))
        << "the store sells the bank's tier to the player's group";
    calls.Record(server->Functions(), {"PiggyBankPurchase", "PiggyBankRedeem"});
    const int64_t gems = StoredBalance("GM");
    const int64_t openedBefore = OpenedPacks();
    const size_t confirmedBefore = billing->ConfirmedTokens().size();
    ASSERT_NO_FATAL_FAILURE(LoseTheNextRedeemAnswer());

    // A person buys: automated play would make the store's purchase up.
    courtrover::Autoplay::Instance()->DisableAutoplay();
    courtrover::PopupShop* shop = ShopOnTheBank();
    ASSERT_NE(shop, nullptr);
    const engine::Ref<engine::Button> buy = shop->_panelPiggyBank->piggyContent->buttonPurchase;
    ASSERT_TRUE(buy && buy->Owner().ActiveInHierarchy());
    ASSERT_TRUE(engine::EventSystem::Click(buy->Owner()));
    // The question first: nothing goes to the store or the back end before the answer.
    courtrover::Dialog* question = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        question = dynamic_cast<courtrover::Dialog*>(courtrover::MenuManager::Current()->CurrentMenu.Get());
        return Opened(question);
    }));
    EXPECT_TRUE(billing->Unconfirmed().empty());
    EXPECT_EQ(billing->ConfirmedTokens().size(), confirmedBefore);
    EXPECT_EQ(calls.Count("PiggyBankPurchase") + calls.Count("PiggyBankRedeem"), 0u);
    ASSERT_TRUE(question->panelButtonLeft);
    Press(question->panelButtonLeft->GetComponentInChildren<engine::Button>());
    ASSERT_TRUE(FramesUntil([&] {
        return calls.Count("PiggyBankRedeem") >= 2 && Bank().userConfiguration &&
               Bank().userConfiguration->UID != full.value("UID", "");
    })) << calls.Count("PiggyBankPurchase")
        << " purchases, " << calls.Count("PiggyBankRedeem") << " redeems";

    // The store's purchase: its receipt validated and confirmed, its product spent by the bank.
    EXPECT_EQ(billing->ConfirmedTokens().size(), confirmedBefore + 1);
    EXPECT_TRUE(billing->Unconfirmed().empty());
    const auto purchases = calls.Of("PiggyBankPurchase");
    ASSERT_EQ(purchases.size(), 1u);
    const std::string instance = purchases[0].value("ItemInstanceId", "");
    EXPECT_FALSE(instance.empty()) << purchases[0].dump();

    // The redeem names the store's list, is sent again under the same id and breaks the bank once: its store
    // list of packs is given, no price is taken, the next bank follows.
    const auto redeems = calls.Of("PiggyBankRedeem");
    ASSERT_EQ(redeems.size(), 2u);
    EXPECT_EQ(redeems[0].value("Rewards", ""), "Iap");
    EXPECT_EQ(redeems[0].value("ExecuteID", ""), redeems[1].value("ExecuteID", ""));
    EXPECT_EQ(StoredBalance("GM"), gems) << "a bank bought in the store costs no gems";
    EXPECT_EQ(PacksGiven(openedBefore), full["RewardsIap"].size()) << "the store's list, once";
    const Json next = ReadOnly("PiggyBank");
    EXPECT_NE(next.value("UID", ""), full.value("UID", ""));
    EXPECT_EQ(next.value("Points", -1), 0);
    EXPECT_FALSE(next.value("IsPurchaseOpen", true));

    // The same instance again opens nothing: the product was spent, and the next bank is not full.
    std::optional<bool> again;
    Bank().PiggyBankPurchase(instance, true, [&](bool success) { again = success; });
    ASSERT_TRUE(FramesUntil([&] { return again.has_value(); }));
    EXPECT_FALSE(*again);
    EXPECT_EQ(ReadOnly("PiggyBank"), next);
}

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
    Json full;
    ASSERT_NO_FATAL_FAILURE(FullBankAtTheNextSignIn(full));
    const int64_t price = full["Price"].value("Amount", int64_t{0});
    ASSERT_GT(price, 0);
    const int64_t gems = StoredBalance("GM");
    const int64_t openedBefore = OpenedPacks();
    calls.Record(server->Functions(), {"PiggyBankRedeem"});

    ASSERT_NO_FATAL_FAILURE(LoseTheNextRedeemAnswer());
    EXPECT_EQ(Answered([&](auto done, auto error) {
                  Bank().Redeem(courtrover::PiggyBankRedeemContext::Shop, done, error);
              }),
              true);
    const auto sent = calls.Of("PiggyBankRedeem");
    ASSERT_EQ(sent.size(), 2u) << "sent again after the lost answer";
    EXPECT_FALSE(sent[0].value("ExecuteID", "").empty());
    EXPECT_EQ(sent[0].value("ExecuteID", ""), sent[1].value("ExecuteID", ""));
    EXPECT_EQ(StoredBalance("GM"), gems - price) << "the price taken once";
    EXPECT_EQ(PacksGiven(openedBefore), full["Rewards"].size()) << "one pack a reward, held or opened, once";
    const Json next = ReadOnly("PiggyBank");
    EXPECT_NE(next.value("UID", ""), full.value("UID", ""));
    EXPECT_EQ(next.value("Points", -1), 0);
    ASSERT_TRUE(Bank().userConfiguration);
    EXPECT_EQ(Bank().userConfiguration->UID, next.value("UID", "")) << "the game holds the next bank";
}

}  // namespace
}  // namespace e2e
