// The level-up popup as a person sees it at a full-HD window, against the local back end over loopback: a
// rank-up pack not yet opened brings the popup up over the main menu, whose star carries the rank reached
// above the collect button; a click on collect opens the pack.

#include <gtest/gtest.h>

#include <string>

#include "WindowAgainstBackend.h"
#include "backend/Statistics.h"
#include "competition/screens/PopUpLevelUp.h"
#include "engine/ui/Text.h"
#include "shop/screens/PopupPackOpen.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::MenuManager;

class LevelUpInAWindow : public WindowAgainstBackend {
protected:
    LevelUpInAWindow() : WindowAgainstBackend({1920, 1080}) {}
    static MenuManager& Menus() { return *MenuManager::Current(); }
};

TEST_F(LevelUpInAWindow, AWaitingRankUpPackBringsThePopupWithTheRankOverTheCollectButton) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub([this](courtrover::backend::StoreTransaction& store) {
        ASSERT_TRUE(courtrover::backend::WriteStatistic(store, server->GetStatisticSettings(), PlayerID(),
                                                        "XP", 420));
        store.SetUserData(
            PlayerID(), courtrover::backend::DataScope::ReadOnly, "RankUp",
            R"({"LastRankHandled":3,"CardPacks":[{"UID":"rank-3","Type":"RankUpCardPack",)"
            R"("PlayerRank":3,"Content":[{"Type":"Currency","Currency":"CN","Amount":300}]}]})");
    }));
    courtrover::PopUpLevelUp& popup = *Menus().PopupLevelUp;
    ASSERT_TRUE(FramesUntil([&] { return Opened(&popup) && popup.effects->labelRank->GetText() == "3"; }))
        << "the main menu celebrates the pack's rank";
    Frames(10);
    Keep("level-up");

    EXPECT_TRUE(Shows("LEVEL UP!", popup.content->Owner()));
    EXPECT_TRUE(Shows("3", popup.effects->labelRank->Owner()));
    EXPECT_TRUE(Shows("COLLECT", popup.buttonCollect->Owner()));
    EXPECT_GT(ScreenRect(popup.effects->labelRank->Owner()).YMin(),
              ScreenRect(popup.buttonCollect->Owner()).YMax())
        << "the rank stands above the button";

    ClickOn(popup.buttonCollect->Owner());
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().PopupPackOpen.Get()); }));
    ASSERT_EQ(Menus().PopupPackOpen->cardPacks.size(), 1u);
    EXPECT_EQ(Menus().PopupPackOpen->cardPacks.front()->UID, "rank-3");
    EXPECT_FALSE(popup.IsOpen());
}

}  // namespace
}  // namespace e2e
