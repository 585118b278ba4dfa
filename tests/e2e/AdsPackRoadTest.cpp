// The ads pack against the local back end through the game: the videos a player watches to speed up his
// victory packs, reported by the ads stand-in as the network reports them, count toward the cycle the shop's
// ads panel shows; a video past the cycle's need is neither linked nor counted; the panel's button opens
// the pack, which the back end grants once, and then counts down to the next cycle.

#include <gtest/gtest.h>

#include <string>

#include "GameAgainstBackend.h"
#include "ReceivedCalls.h"
#include "collection/AdsPacksManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/BackendContentFolder.h"
#include "main_screens/screens/MenuMain.h"
#include "services/GameEngineAds.h"
#include "shop/screens/PanelShopAdsPack.h"
#include "shop/screens/PanelVictoryPackSlot.h"
#include "shop/screens/PanelVictoryPacks.h"
#include "shop/screens/PopupCardPack.h"
#include "shop/screens/PopupPackOpen.h"
#include "shop/screens/PopupShop.h"
#include "ui/GameEngineTabLayoutButton.h"

namespace e2e {
namespace {

namespace backend = courtrover::backend;
using courtrover::AdsPacksManager;
using courtrover::MenuManager;
using courtrover::PopupShop;
using engine::Json;

// Four victory packs unlocking for decades, each sped up by a video no sooner than a quarter of an hour
// after its last.
std::string FourUnlockingPacks() {
    std::string packs;
    for (int slot = 0; slot < 4; ++slot) {
        if (slot) packs += ",";
        packs += R"({"UID":"slow-)" + std::to_string(slot) +
                 R"(","Type":"VictoryCardPack","SubType":"Gold","Tier":1,"State":"Unlocking",)"
                 R"("StartUnlock":"2026-01-01T00:00:00Z","SlotIndex":)" +
                 std::to_string(slot) +
                 R"(,"UnlockTime":1000000000,"ReduceTime":900,"TimePerCost":60,"IsFree":false,)"
                 R"("Content":[{"Type":"Currency","Currency":"CN","Amount":20}]})";
    }
    return R"({"CardPacks":[)" + packs + "]}";
}

class AdsPackRoad : public GameAgainstBackend {
protected:
    // The videos play on the ads stand-in: under automated play they would only be simulated, unreported.
    AdsPackRoad() : GameAgainstBackend(1) {}

    void SetUp() override {
        content.DisablePromotions();
        backendDataDirectory = content.DataDirectory();
        ASSERT_NO_FATAL_FAILURE(GameAgainstBackend::SetUp());
        calls.Record(server->Functions(), {"CardPackSpeedUp", "CardPackRedeem"});
        ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
        // A player of an ads pack's rank, his slots full of unlocking packs.
        ASSERT_NO_FATAL_FAILURE(StoreRankFive([](backend::StoreTransaction& store) {
            store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "VictoryPacks", FourUnlockingPacks());
        }));
        ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
        ASSERT_TRUE(Opened(Menus().MenuMain.Get()));
        // The ads stand-in reports each watched video to this back end, server to server.
        courtrover::GameEngineAds::Instance()->networkReports =
            courtrover::GameEngineAds::NetworkReports{server->BaseUrl(), server->VideoReportKeyHex()};
    }

    static MenuManager& Menus() { return *MenuManager::Current(); }
    static AdsPacksManager& Ads() { return *AdsPacksManager::Instance(); }

    // The slot's popup opened by a tap, its speed-up video watched to its end and the popup closed: the
    // back end's answer to the speed-up it sent.
    void SpeedUpWithAVideo(size_t slot) {
        const size_t sent = calls.Count("CardPackSpeedUp");
        courtrover::PanelVictoryPackSlot* tapped = Menus().MenuMain->panelVictoryPacks->slots.at(slot).Get();
        ASSERT_TRUE(tapped && tapped->cardPack);
        ASSERT_TRUE(engine::EventSystem::Click(tapped->Owner()));
        courtrover::PopupCardPack* popup = Menus().PopupCardPack.Get();
        ASSERT_TRUE(FramesUntil([&] { return Opened(popup); }));
        Press(popup->buttonSpeedUp);
        ASSERT_TRUE(FramesUntil([&] { return popup->buttonLockedSpeedUp->Owner().ActiveSelf(); }))
            << "the video ended and the back end took its time off";
        EXPECT_EQ(calls.Count("CardPackSpeedUp"), sent + 1);
        popup->OnCloseClicked();
        ASSERT_TRUE(FramesUntil([&] { return !popup->IsOpen() && Opened(Menus().MenuMain.Get()); }));
    }
    static Json LinkedCycle(const Json& speedUp) {
        return speedUp.contains("AdsPacksUid") ? speedUp["AdsPacksUid"] : Json();
    }
    std::string ProgressShown(const PopupShop& shop) const {
        const auto& label = shop._panelAdsPack->labelProgress;
        return label ? label->GetText() : "";
    }
    size_t Openings(const std::string& packUid) const {
        size_t count = 0;
        for (const Json& redeem : calls.Of("CardPackRedeem"))
            count += redeem.value("CardUID", "") == packUid ? 1 : 0;
        return count;
    }

    testkit::BackendContentFolder content;
    ReceivedCalls calls;
};

TEST_F(AdsPackRoad, ThreeVideosFillTheCycleAFourthCountsNothingAndThePanelOpensThePackOnce) {
    const Json cycle = ReadOnly("AdsPacks");
    ASSERT_TRUE(cycle.is_object()) << "the sign-in made the first cycle";
    ASSERT_EQ(cycle.value("AdsRequired", 0), 3);
    const std::string uid = cycle.value("Uid", "");
    const std::string packUid = cycle["CardPacks"][0].value("UID", "");
    ASSERT_TRUE(Ads().GetUid() == uid) << "the game holds the back end's cycle";

    // Each video names the cycle and counts once, on the back end and in the game's copy.
    for (size_t video = 1; video <= 3; ++video) {
        ASSERT_NO_FATAL_FAILURE(SpeedUpWithAVideo(video - 1));
        EXPECT_EQ(LinkedCycle(calls.Last("CardPackSpeedUp")), uid) << "video " << video;
        EXPECT_EQ(ReadOnly("AdsPacks")["WatchedIds"].size(), video);
        EXPECT_TRUE(FramesUntil([&] { return Ads().GetAdsWatched() == static_cast<int32_t>(video); }))
            << "video " << video;
    }
    ASSERT_TRUE(Ads().CanRedeem());

    // The fourth video still speeds its pack up, but goes without the cycle and counts nothing.
    ASSERT_NO_FATAL_FAILURE(SpeedUpWithAVideo(3));
    EXPECT_TRUE(LinkedCycle(calls.Last("CardPackSpeedUp")).is_null()) << calls.Last("CardPackSpeedUp").dump();
    EXPECT_EQ(ReadOnly("AdsPacks")["WatchedIds"].size(), 3u);
    EXPECT_EQ(Ads().GetAdsWatched(), 3);

    // The shop's ads panel shows the full cycle; its button opens the pack, which the back end grants once.
    Press(Menus().MenuMain->buttonShop);
    PopupShop* shop = Menus().PopupShop.Get();
    ASSERT_TRUE(FramesUntil([&] { return Opened(shop); }));
    ASSERT_TRUE(engine::EventSystem::Click(shop->TabOf(PopupShop::Tab::AdsPack)->Owner()));
    ASSERT_TRUE(FramesUntil([&] { return shop->_panelAdsPack->Owner().ActiveInHierarchy(); }));
    harness.StepFrames(30);
    courtrover::PanelShopAdsPack& panel = *shop->_panelAdsPack;
    EXPECT_EQ(ProgressShown(*shop), "Ad Views: <color=#68F3CE>3</color>/3");
    ASSERT_TRUE(panel.buttonOpen->IsInteractable());
    EXPECT_EQ(Openings(packUid), 0u);
    Press(panel.buttonOpen);
    courtrover::PopupPackOpen& opening = *Menus().PopupPackOpen;
    ASSERT_TRUE(FramesUntil([&] { return opening.IsOpen(); }));
    ASSERT_FALSE(opening.cardPacks.empty());
    EXPECT_EQ(opening.cardPacks.front()->UID, packUid);
    // Tapped through, card after card, as the player does.
    const auto tapThrough = [&] {
        if (opening.IsOpen()) opening.OnScreenClicked();
    };
    ASSERT_TRUE(FramesUntil(
        [&] {
            tapThrough();
            return ReadOnly("AdsPacks").value("Redeemed", false);
        },
        60));
    EXPECT_EQ(Openings(packUid), 1u);
    EXPECT_FALSE(ReadOnly("AdsPacks").value("EndTime", "").empty());

    // The opening clicked through, the panel counts down to the next cycle, and opens nothing again.
    ASSERT_TRUE(FramesUntil([&] {
        tapThrough();
        return !opening.IsOpen() && Ads().IsRedeemed() &&
               panel.labelOpen->GetText().rfind("Next in ", 0) == 0;
    })) << panel.labelOpen->GetText();
    EXPECT_FALSE(panel.buttonOpen->IsInteractable());
    engine::EventSystem::Click(panel.buttonOpen->Owner());
    harness.StepFrames(30);
    EXPECT_EQ(Openings(packUid), 1u) << "the opened pack is not sent again";
    EXPECT_EQ(ReadOnly("AdsPacks").value("Uid", ""), uid) << "the next cycle waits for the cool-down";
}

}  // namespace
}  // namespace e2e
