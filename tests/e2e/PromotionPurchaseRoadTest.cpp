// The starter offer bought through its popup against the local back end: the back end charges its own price
// once, keeps the item taken, and refuses a price the game's copy was forged to and an offer bought
// already, each changing nothing; the page leaves once both its offers are taken. A purchase whose answer is
// lost after the back end took it is sent again by the game and answered as the first send, paid once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "PromotionOffersAgainstBackend.h"
#include "backend/Misbehaviour.h"
#include "engine/ui/Text.h"

namespace e2e {
namespace {

using engine::Json;

class PromotionPurchaseRoad : public PromotionOffersAgainstBackend {};

TEST_F(PromotionPurchaseRoad, TheBackEndsPriceIsChargedOnceAForgedPriceOrARepeatChangesNothing) {
    ASSERT_EQ(StoredBalance("GM"), 200);
    ASSERT_NE(Offer(kGold), nullptr);

    // Bought for gems: the back end's 60 taken once, the item kept taken, the purchase reported once its
    // pack was opened.
    ASSERT_NO_FATAL_FAILURE(PressOffer(kGold));
    ASSERT_TRUE(FramesUntil([&] { return StoredRedeemed() == Json::array({kGold}); }, 60));
    EXPECT_EQ(calls.Last("ShopPurchase").value("UID", ""), kGold);
    EXPECT_EQ(Charge(), (std::pair<std::string, int64_t>{"GM", 60})) << LastCharged().dump();
    ASSERT_TRUE(UntilPurchased(kGold)) << "the purchase is recorded as the promotion's event";
    ASSERT_TRUE(FramesUntil([&] { return Opened(popup) && Held() && Held()->IsRedeemed(kGold); }, 60));
    EXPECT_EQ(popup->pages.size(), 1u) << "the other offer keeps the page";
    // What the pack opened may have added: the balances from here on.
    const int64_t gems = StoredBalance("GM");
    const int64_t coins = StoredBalance("CN");

    // Pressed again, the taken offer sends nothing.
    ASSERT_TRUE(Offer(kGold)->_buttonPurchase->labelPrice);
    EXPECT_EQ(Offer(kGold)->_buttonPurchase->labelPrice->GetText(), "YOURS");
    Press(Offer(kGold)->_buttonPurchase->button);
    harness.StepFrames(30);
    EXPECT_EQ(calls.Count("ShopPurchase"), 1u);

    // The game's copy forgets it was bought: the back end refuses the repeat and charges nothing.
    auto& redeemed = Held()->RedeemedItems;
    redeemed.erase(std::remove(redeemed.begin(), redeemed.end(), kGold), redeemed.end());
    popup->pages[0]->UpdatePromotion();
    ASSERT_NO_FATAL_FAILURE(PressOffer(kGold));
    ASSERT_NO_FATAL_FAILURE(UntilAnswered(2));
    EXPECT_TRUE(LastCharged().is_null()) << LastCharged().dump();
    EXPECT_EQ(StoredBalance("GM"), gems);
    EXPECT_EQ(StoredRedeemed(), Json::array({kGold}));

    // The game's copy of the coins' price forged down to 1: refused, nothing charged or taken.
    ASSERT_TRUE(FramesUntil([&] { return Opened(popup) && Offer(kSuper); }, 30));
    courtrover::ShopItem& offer = *Offer(kSuper)->_shopItem;
    ASSERT_TRUE(offer.price && offer.price->purchasePrice == 1500);
    offer.price->purchasePrice = 1;
    ASSERT_NO_FATAL_FAILURE(PressOffer(kSuper));
    ASSERT_NO_FATAL_FAILURE(UntilAnswered(3));
    EXPECT_EQ(calls.Last("ShopPurchase")["Price"].value("purchasePrice", -1), 1)
        << "the forged price was sent";
    EXPECT_TRUE(LastCharged().is_null()) << LastCharged().dump();
    EXPECT_EQ(StoredBalance("CN"), coins);
    EXPECT_EQ(StoredRedeemed(), Json::array({kGold}));

    // At its price the last offer is bought: the page leaves, and with it the popup.
    offer.price->purchasePrice = 1500;
    ASSERT_NO_FATAL_FAILURE(PressOffer(kSuper));
    ASSERT_TRUE(FramesUntil([&] { return StoredRedeemed().size() == 2; }, 60));
    EXPECT_EQ(Charge(), (std::pair<std::string, int64_t>{"CN", 1500})) << LastCharged().dump();
    EXPECT_TRUE(FramesUntil([&] { return !popup->IsOpen(); }, 60)) << "the bought-out page leaves";
}

TEST_F(PromotionPurchaseRoad, AnOfferWhoseAnswerIsLostIsSentAgainAnsweredAsBeforeAndPaidOnce) {
    courtrover::backend::Misbehaviour lost;
    lost.dropAfterCommitTimes = 1;
    server->Misbehave("ShopPurchase", lost);
    ASSERT_NO_FATAL_FAILURE(PressOffer(kGold));
    ASSERT_TRUE(UntilPurchased(kGold)) << "the purchase ends as bought once the game hears the answer";

    // The same request twice: the back end answered the second send with the first's stored reply.
    const auto sent = calls.Of("ShopPurchase");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value("ExecuteID", ""), sent[1].value("ExecuteID", ""));
    EXPECT_FALSE(sent[0].value("ExecuteID", "").empty());
    {
        const std::lock_guard lock(charged->mutex);
        ASSERT_EQ(charged->balances.size(), 2u);
        EXPECT_EQ(charged->balances[0], charged->balances[1]);
    }
    EXPECT_EQ(Charge(), (std::pair<std::string, int64_t>{"GM", 60})) << LastCharged().dump();
    // One pack granted and opened, the item taken once.
    EXPECT_EQ(OpenedPacks(), 1);
    EXPECT_EQ(StoredRedeemed(), Json::array({kGold}));
    EXPECT_EQ(calls.Count("ShopPurchase"), 2u);
}

}  // namespace
}  // namespace e2e
