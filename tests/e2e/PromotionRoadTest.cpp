// A new player's promotion against the local back end: the sign-in brings the shipped starter offer, its
// pictures come from the back end's content address, it pops up by itself on the hub, and the back end keeps
// the next schedule it sent.

#include <gtest/gtest.h>

#include <string>

#include "OnTheMainMenuAgainstBackend.h"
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

TEST_F(PromotionRoad, TheStarterOfferPopsUpOnTheHubWithItsServedPicturesAndTheBackEndKeepsItsNextSchedule) {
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
}

}  // namespace
}  // namespace e2e
