// The rewarded Facebook offer drawn in a window over the hub against the local back end: its title, the
// reward's tile with the pack's first prize between the title and the buttons, and a real click on BACK
// closing it.

#include <gtest/gtest.h>

#include "WindowAgainstBackend.h"
#include "services/screens/PopupFacebook.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using FacebookOfferInAWindow = WindowAgainstBackend;

TEST_F(FacebookOfferInAWindow, TheOfferShowsItsRewardTileAndABackClickClosesIt) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    courtrover::MenuManager& menus = *courtrover::MenuManager::Current();
    courtrover::PopupFacebook& popup = *menus.PopupFacebook;
    int told = 0;
    popup.ShowIncentivisedFacebookLogin(
        menus.MenuMain.Get(), [&](const courtrover::GameEnginePlayerAccountLoginResult&) { ++told; },
        [&](const courtrover::GameEnginePlayerAccountError&) { ++told; }, true);
    ASSERT_TRUE(FramesUntil([&] { return Opened(&popup); }));
    Frames(20);
    Keep("facebook-offer");
    EXPECT_TRUE(Shows("CONNECT WITH FACEBOOK", Part(popup, "Frame/LabelTitle")));
    EXPECT_TRUE(Shows("25", Part(popup, "Frame/ShopNodeRoot"))) << "the pack's first prize on its tile";
    EXPECT_TRUE(Shows("CONNECT", Part(popup, "Frame/ButtonLogin")));
    EXPECT_TRUE(Shows("BACK", Part(popup, "Frame/ButtonBack")));
    EXPECT_LT(ScreenRect(Part(popup, "Frame/ShopNodeRoot")).YMax(),
              ScreenRect(Part(popup, "Frame/LabelContent")).YMin());
    EXPECT_GT(ScreenRect(Part(popup, "Frame/ShopNodeRoot")).YMin(),
              ScreenRect(Part(popup, "Frame/ButtonBack")).YMax());

    ClickOn(Part(popup, "Frame/ButtonBack"));
    ASSERT_TRUE(FramesUntil([&] { return !popup.IsOpen(); }));
    Frames(5);
    EXPECT_EQ(told, 0);
}

}  // namespace
}  // namespace e2e
