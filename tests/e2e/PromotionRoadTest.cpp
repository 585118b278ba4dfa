// A new player's promotion against the local back end: the sign-in brings the shipped starter offer, its
// pictures come from the back end's content address, it pops up by itself on the hub, the back end stores the
// next schedule it sent, and its first offer is bought in the popup for gems at the back end's own price.

#include <gtest/gtest.h>

#include <string>

#include "OnTheMainMenuAgainstBackend.h"
#include "account/PlayerAccount.h"
#include "collection/PromotionManager.h"
#include "collection/screens/PopupPromotion.h"
#include "engine/data/Json.h"
#include "kit/TestFilesFolder.h"

namespace e2e {
namespace {

using courtrover::PromotionManager;
using engine::Json;

class PromotionRoad : public OnTheMainMenuAgainstBackend {
protected:
    Json StoredPromotion() {
        const Json record = ReadOnly("Promotions");
        return record.contains("PromotionsActive") && !record["PromotionsActive"].empty()
                   ? record["PromotionsActive"][0]
                   : Json();
    }

    testkit::TestFilesFolder files{"promotion-road"};
};

TEST_F(PromotionRoad, TheStarterOfferPopsUpOnTheHubAndIsBoughtForGemsAtTheBackEndsPrice) {
    courtrover::PopupPromotion* popup = manager->PopupPromotion.Get();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Opened(popup); }, 60))
        << "the hub shows the promotion once its pictures arrived";
    const auto* promotions = PromotionManager::Instance();
    const courtrover::Promotion* held = promotions->GetPromotionWithStore("PromoStarter");
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->texturePreview && held->textureBadge) << "the pictures from the content address";
    ASSERT_EQ(popup->pages.size(), 1u);
    EXPECT_EQ(popup->pages[0]->Owner().Name(), "PopupPromotionNode_Starter");

    // The page seen: the back end keeps the next schedule it answered.
    ASSERT_TRUE(FramesUntil([&] { return StoredPromotion().value("DidPopup", false); }));
    const Json schedule = StoredPromotion()["CustomData"]["Popup"];
    EXPECT_TRUE(schedule.contains("NextUnlockTime")) << schedule.dump();
    ASSERT_TRUE(FramesUntil([&] { return popup->markAsPopedUpInProgress == 0; }));
    EXPECT_FALSE(held->ShouldPopupNow()) << "the new schedule keeps it from popping up again";

    // Its first offer, 60 gems at the back end's price.
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    const int32_t gems = account->GetVirtualCurrencyBalance("GM");
    ASSERT_GE(gems, 60) << "a new player holds the gems";
    courtrover::PopupPromotionNode& page = *popup->pages[0];
    ASSERT_TRUE(page._promotionTemplate && !page._promotionTemplate->_items.empty());
    courtrover::PromotionItem& gold = *page._promotionTemplate->_items[0];
    ASSERT_TRUE(gold.Owner().ActiveInHierarchy()) << "the layout's offers show";
    Press(gold._buttonPurchase->button);
    ASSERT_TRUE(FramesUntil([&] {
        const Json stored = StoredPromotion();
        return stored.contains("RedeemedItems") && !stored["RedeemedItems"].empty();
    }));
    EXPECT_EQ(StoredPromotion()["RedeemedItems"], Json::array({"promo-starter-gold"}));
    ASSERT_TRUE(FramesUntil([&] { return account->GetVirtualCurrencyBalance("GM") != gems; }));
    EXPECT_EQ(account->GetVirtualCurrencyBalance("GM"), gems - 60);
}

}  // namespace
}  // namespace e2e
