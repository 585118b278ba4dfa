// The piggy bank's popups at a full-HD window over the local back end: the last chance of a full bank whose
// time ran out reads "FULL" on its gold ground with its price on the button; the points popup reads each
// pack kind's points beside its box; the burst shows the pink pig in its picture until it bursts, then its
// collect button.

#include <gtest/gtest.h>

#include <string>

#include "WindowAgainstBackend.h"
#include "account/PlayerAccount.h"
#include "collection/PiggyBankManager.h"
#include "collection/RenderVolumePig.h"
#include "collection/screens/PopupPiggyBankLastChance.h"
#include "collection/screens/PopupPiggyBankPoints.h"
#include "collection/screens/PopupPiggyExplode.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "shop/screens/PanelShopPiggyBankContent.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

class PiggyBankPopupsInAWindow : public WindowAgainstBackend {
protected:
    PiggyBankPopupsInAWindow() : WindowAgainstBackend({1920, 1080}) {}

    // A player on the hub with a full bank of 100 points priced 60 gems, past its end.
    void PlayerWithAnExpiredFullBank() {
        ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub([](courtrover::backend::StoreTransaction& store) {
            store.SetUserData(
                PlayerID(), courtrover::backend::DataScope::ReadOnly, "PiggyBank",
                R"({"Tier":1,"Grade":1,"Points":100,"PointsRequired":100,"UID":"bank-1",)"
                R"("ExpireDate":"2001-01-01T00:00:00.000Z","Price":{"Currency":"GM","Amount":60},)"
                R"("Rewards":[{"Type":"CardPack","ItemID":"Gold","Amount":1}]})");
        }));
        // The title data's bank starts at rank 5; this new player may have it here.
        courtrover::PlayerAccount::Instance()->titleData->PiggyBank->MinRank = 0;
    }
    static courtrover::MenuManager& Menus() { return *courtrover::MenuManager::Current(); }
    void Push(courtrover::GameEngineMenu* popup) {
        // The hub's own queue may have brought the last chance up already.
        if (!Opened(popup)) Menus().PushMenu(popup);
        ASSERT_TRUE(FramesUntil([popup] { return Opened(popup); }));
        Frames(20);
    }
    // The frame's pixel a tenth across the object's place, half-way up.
    engine::Color32 PixelNearTheLeftOf(const engine::SceneObject& object) const {
        const engine::Rect rect = ScreenRect(object);
        const auto& renderer = platform->Renderer();
        const int x = static_cast<int>(rect.XMin() + rect.width / 10);
        const int y = static_cast<int>(rect.YMin() + rect.height / 2);
        return renderer.CapturedPixels()[static_cast<size_t>(y * renderer.CapturedWidth() + x)];
    }
};

TEST_F(PiggyBankPopupsInAWindow, TheLastChanceReadsFullOnGoldThePointsPopupItsRowsAndTheBurstItsButton) {
    ASSERT_NO_FATAL_FAILURE(PlayerWithAnExpiredFullBank());
    courtrover::PopupPiggyBankLastChance* lastChance = Menus().PopupPiggyLastChance.Get();
    ASSERT_NO_FATAL_FAILURE(Push(lastChance));
    const courtrover::PiggyBankContent& content = *lastChance->piggyContent;
    EXPECT_TRUE(Shows("LAST CHANCE!", lastChance->Owner()));
    EXPECT_TRUE(Shows("FULL", content.labelProgress->Owner()));
    EXPECT_TRUE(Shows("60", content.buttonPurchase->Owner())) << "the price, before the gem's picture";
    ASSERT_TRUE(content.panelExpire);
    EXPECT_TRUE(Shows("EXPIRING", *content.panelExpire));
    // The gold ground: more red and green than blue, away from the rewards drawn over it.
    const engine::Color32 ground = PixelNearTheLeftOf(*content.backgroundGold);
    EXPECT_TRUE(Shows("X1", content.rewardArea->Owner())) << "the gold pack's node";
    EXPECT_GT(ground.r, 150);
    EXPECT_LT(ground.b, 120);
    Keep("piggy-last-chance");

    courtrover::PopupPiggyBankPoints* points = Menus().PopupPiggyBankPoints.Get();
    ASSERT_NO_FATAL_FAILURE(Push(points));
    ASSERT_FALSE(points->rows.empty());
    EXPECT_TRUE(Shows("X10", points->rows.front()->Owner())) << "Basic packs give 10";
    Keep("piggy-points");
    points->PopMenu();
    lastChance->PopMenu();
    Frames(30);

    courtrover::PopupPiggyExplode* burst = Menus().PopupPiggyExplode.Get();
    Menus().ShowPopupPiggyExplode({});
    // The pig stands in its picture until it bursts: pink in the picture's middle, then gone.
    ASSERT_TRUE(FramesUntil([&] {
        const engine::Color32 middle = PixelIn(burst->pigImage->Owner(), 0.5f, 0.5f);
        return middle.r > 90 && middle.r > middle.g + 30 && middle.r > middle.b && !burst->explosionHandled;
    })) << "no pig before the burst";
    Keep("piggy-before-burst");
    ASSERT_TRUE(FramesUntil([burst] { return burst->explosionHandled; }));
    Frames(2);
    const engine::Transform* pig = burst->pig->content->Find("Pig");
    ASSERT_NE(pig, nullptr);
    EXPECT_LT(pig->LocalScale().x, 0.01f) << "the pig burst";
    ASSERT_TRUE(FramesUntil(
        [burst] { return burst->collectFadeTime >= courtrover::PopupPiggyExplode::kCollectFadeSeconds; }));
    Frames(2);
    EXPECT_TRUE(Shows("COLLECT", burst->buttonCollect->Owner()));
    Keep("piggy-burst");
}

}  // namespace
}  // namespace e2e
