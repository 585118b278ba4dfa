// The promotion popup at a full-HD window against the local back end: a new player's starter offer pops up
// by itself on the hub with its served picture behind it, its header and countdown at the top and its two
// offers side by side, each with its cards and its price, and the page's close button takes it away.

#include <gtest/gtest.h>

#include <string>

#include "WindowAgainstBackend.h"
#include "collection/screens/PopupPromotion.h"
#include "engine/ui/Text.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::PopupPromotion;

class PromotionPopupInAWindow : public WindowAgainstBackend {
protected:
    PromotionPopupInAWindow() : WindowAgainstBackend({1920, 1080}) { promotionsPopUp = true; }
    static PopupPromotion& Popup() { return *courtrover::MenuManager::Current()->PopupPromotion; }
};

TEST_F(PromotionPopupInAWindow, TheStarterOfferPopsUpWithItsHeaderItsOffersSideBySideAndItsPrices) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    ASSERT_TRUE(FramesUntil([] { return Opened(&Popup()); }, 60)) << "the starter offer did not pop up";
    ASSERT_EQ(Popup().pages.size(), 1u);
    courtrover::PopupPromotionNode& page = *Popup().pages[0];
    ASSERT_TRUE(FramesUntil([&] {
        return page._promotionTemplate && page._promotionTemplate->Owner().ActiveSelf();
    })) << "the page waits for its picture";
    Frames(20);
    Keep("promotion-popup");
    courtrover::PromotionTemplate& layout = *page._promotionTemplate;
    EXPECT_TRUE(Shows("STARTER OFFER", layout._labelHeader->Owner()));
    EXPECT_TRUE(layout._labelExpire->Owner().ActiveInHierarchy()) << "the offer ends";
    ASSERT_EQ(layout._items.size(), 2u);
    const courtrover::PromotionItem& gold = *layout._items[0];
    const courtrover::PromotionItem& super = *layout._items[1];
    EXPECT_TRUE(Shows("60", gold._buttonPurchase->Owner())) << "the back end's price in gems";
    EXPECT_LT(ScreenRect(gold.Owner()).XMax(), ScreenRect(super.Owner()).XMin()) << "side by side";
    EXPECT_EQ(gold.ShownCards(), 2);
    EXPECT_EQ(super.ShownCards(), 1);
    EXPECT_FALSE(Popup().buttonNext->Owner().ActiveInHierarchy()) << "one page, no arrows";

    ClickOn(Popup().GetTransform().Find("ScrollRect/PopupPromotionNode_Starter/ButtonClose")->Owner());
    ASSERT_TRUE(FramesUntil([] { return !Opened(&Popup()); }));
}

}  // namespace
}  // namespace e2e
