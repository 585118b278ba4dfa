// The card-pack service: the redeem interval the back end is told, the packs this client cannot show kept
// out of the pack opening (and reported), and every pack keeping its kind on the way into the opening.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEngineConnectivity.h"
#include "account/GameEngineItemPrice.h"
#include "account/ItemDefinition.h"
#include "account/Items.h"
#include "engine/ui/Canvas.h"
#include "shop/CardPackManager.h"
#include "shop/CardPackPackOpenExtension.h"
#include "shop/HoopPack.h"
#include "shop/PacksFixture.h"
#include "shop/VictoryCardPack.h"
#include "shop/screens/PopupPackOpen.h"
#include "ui/MenuFixture.h"
#include "ui/screens/MenuManager.h"

namespace {

using courtrover::CardPack;
using courtrover::CardPackContent;
using courtrover::CardPackManager;
using engine::Json;

CardPackContent Player(const std::string& itemID) {
    return CardPackContent("Player", itemID);
}

// Adds one known player to the packs fixture. Player07 can be shown, while ids such as Player99
// have no definition, which is what makes a pack invalid in these cases.
class CardPacks : public packstest::PacksFixture {
protected:
    void SetUp() override {
        PacksFixture::SetUp();
        auto known = std::make_shared<courtrover::ItemDefinition>();
        known->itemID = "Player07";
        courtrover::Items::Instance()->AddItem(known);
    }
    CardPackManager& Manager() { return *CardPackManager::Instance(); }
};

// P1 comes at 0 s, P2 at 60 s and the question at 120 s. The gap between the redeems and the time
// since the last one are both 60, so both values of the flag give the same average.
TEST_F(CardPacks, TheRedeemIntervalIsMeasuredOnTheServerClock) {
    Manager();  // made before the first redeem, as the game makes it
    courtrover::PlayerAccount::OnCardsRedeemed("P1");
    EXPECT_EQ(Manager().GetLastRedeemTimesAverage(true), -1) << "one redeem is not enough";
    PassSeconds(60);
    courtrover::PlayerAccount::OnCardsRedeemed("P2");
    PassSeconds(60);
    EXPECT_NEAR(Manager().GetLastRedeemTimesAverage(true), 60, 0.5);
    EXPECT_NEAR(Manager().GetLastRedeemTimesAverage(false), 60, 0.5);
    courtrover::PlayerAccount::OnCardsRedeemed("P3");
    ASSERT_EQ(Manager().redeemDates->size(), 2u) << "the oldest is dropped";
    // P3 at 120 s pushed out P1 at 0 s, which leaves P2 at 60 s in front.
    EXPECT_NEAR((Manager().redeemDates->front() - packstest::ServerStart()).TotalSeconds(), 60, 0.5);
}

TEST_F(CardPacks, APricesCurrencyIsItsOwnOrRealMoneyForAnInAppPurchase) {
    courtrover::GameEngineItemPrice price;
    EXPECT_EQ(CardPackManager::GetContextPriceCurrency(nullptr), "");
    EXPECT_EQ(CardPackManager::GetContextPriceCurrency(&price), "") << "free";
    price.purchaseWithInApp = true;
    EXPECT_EQ(CardPackManager::GetContextPriceCurrency(&price), "RM");
    // The in-app flag is still set, so this shows that a currency of the price's own goes before
    // "RM".
    price.purchaseCurrencyID = "GM";
    EXPECT_EQ(CardPackManager::GetContextPriceCurrency(&price), "GM");
}

// The third pack has two contents, an unknown player and a tier. The tier does not save it: it is
// removed and reported like the pack with the single unknown player.
TEST_F(CardPacks, PacksWithNothingToShowAreRemovedAndReportedOnce) {
    std::vector<CardPack> packs = {
        CardPack(Player("Player99")), CardPack(Player("Player07")),
        CardPack(std::vector{Player("Missing"), CardPackContent("Tier", "Stadium2")})};
    packs[0].UID = "gone-1";
    packs[1].UID = "kept";
    packs[2].UID = "gone-2";
    // Reads the events again at each call, because they are sent some frames after the removal.
    const auto invalidEvents = [&] {
        return accounttest::PlayerEventsNamed(*transport, "player_cardpack_invalid");
    };

    // The call erases from the vector it is given, and the second half of the test needs the three
    // packs again.
    std::vector<CardPack> quiet = packs;
    CardPackManager::RemoveInvalidCardPacks(quiet);
    ASSERT_EQ(quiet.size(), 1u);
    EXPECT_EQ(quiet[0].UID, "kept");
    harness.StepFrames(30);
    EXPECT_TRUE(invalidEvents().empty()) << "the title data does not ask for the event";

    account->titleData->Debugging.SendEventOnInvalidPacks = true;
    CardPackManager::RemoveInvalidCardPacks(packs);
    ASSERT_TRUE(harness.StepUntil([&] { return !invalidEvents().empty(); }, 300));
    // Further frames after the first event, so that a second one would have had time to arrive.
    harness.StepFrames(30);
    const auto events = invalidEvents();
    ASSERT_EQ(events.size(), 1u);
    // Both removed packs travel in one event, in the order they had in the list.
    ASSERT_EQ(events[0]["CardPacks"].size(), 2u);
    EXPECT_EQ(events[0]["CardPacks"][0]["UID"], "gone-1");
    EXPECT_EQ(events[0]["CardPacks"][1]["UID"], "gone-2");

    std::vector<CardPack> allShown = {CardPack(Player("Player07"))};
    CardPackManager::RemoveInvalidCardPacks(allShown);
    harness.StepFrames(30);
    // The one event is still that of the earlier removal; the transport has not been cleared.
    EXPECT_EQ(invalidEvents().size(), 1u) << "no event without an invalid pack";
}

// P1 appears twice in the result because two of its contents are marked: the list has an entry for
// each marked content and does not merge equal ids. The joined text takes every content, marked or
// not, and the currency's empty id leaves the comma at its end.
TEST_F(CardPacks, RepeatedPrizesAreSentOncePerPrizeAndClearedBeforeOpening) {
    CardPack pack(std::vector{Player("P1"), Player("P2"), Player("P1"), CardPackContent("Currency", "")});
    pack.Content[0].IsRepeated = true;
    pack.Content[2].IsRepeated = true;
    pack.Content[3].IsRepeated = true;  // no item id: nothing to send
    EXPECT_EQ(courtrover::CardPackPackOpenExtension::GetRepeatedItems(pack),
              (std::vector<std::string>{"P1", "P1"}));
    EXPECT_EQ(courtrover::CardPackPackOpenExtension::GetJoinedItems(pack), "P1,P2,P1,");
    courtrover::CardPackPackOpenExtension::ClearRepeatedItems(pack);
    EXPECT_TRUE(courtrover::CardPackPackOpenExtension::GetRepeatedItems(pack).empty());
}

TEST_F(CardPacks, EveryPackKeepsItsKindIntoThePackOpening) {
    auto& canvas = engine::SceneObject::CreateWithRect("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto* menus = &engine::SceneObject::Create("MenuManager").AddComponent<courtrover::MenuManager>();
    auto& popup = uitest::MakeScreenObject<courtrover::PopupPackOpen>(canvas.GetTransform(), "PopupPackOpen");
    menus->PopupPackOpen = &popup;
    courtrover::GameEngineConnectivity::Instance()->hasConnectivity = true;
    harness.Step();

    courtrover::VictoryCardPack victory;
    victory.UID = "V1";
    victory.UnlockTime = 10800;
    victory.Content = {Player("Player07")};
    courtrover::VictoryCardPack hidden = victory;
    hidden.UID = "V2";
    hidden.Content = {Player("Player99")};
    // The pack that cannot be shown stands first, so the one left has to be found behind it and
    // still keep its own fields.
    menus->ShowPopupPackOpen(std::vector{hidden, victory}, {}, true, -1, true);
    ASSERT_EQ(popup.cardPacks.size(), 1u);
    // The popup holds its packs through pointers to the base type. A pack copied as a plain
    // CardPack would have lost its unlock time, and this cast would give null.
    const auto* opened = dynamic_cast<const courtrover::VictoryCardPack*>(popup.cardPacks[0].get());
    ASSERT_NE(opened, nullptr) << "a victory pack is still one";
    EXPECT_EQ(opened->UID, "V1");
    EXPECT_EQ(opened->UnlockTime, 10800);
    // The popup is closed and given time to go before it is opened a second time.
    menus->PopMenu(&popup, true);
    harness.StepFrames(60);

    courtrover::HoopPack hoop;
    hoop.UID = "H1";
    hoop.SubType = "Hoop";
    hoop.HoopType = courtrover::HoopType::Pointer3;
    hoop.PlayerRank = 4;
    hoop.Content = {Player("Player07")};
    // This call passes a single pack instead of a list; the kind must survive that way in as well.
    menus->ShowPopupPackOpen(hoop, {}, true, -1, true);
    ASSERT_EQ(popup.cardPacks.size(), 1u);
    // Called through the base pointer, the name is built from the hoop's type and rank: Pointer3
    // and 4 give "3_point_4".
    EXPECT_EQ(popup.cardPacks[0]->ToString(), "3_point_4") << "its own analytics name";
}

}  // namespace
