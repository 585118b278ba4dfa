// A victory pack's popup in a window against the local back end: the first free pack's hints lead a new
// player from starting its unlocking to opening it, and a video takes its time off an unlocking pack, after
// which the popup says when the next video is allowed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecordingTransport.h"
#include "WindowAgainstBackend.h"
#include "engine/net/Net.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "main_screens/screens/MenuMain.h"
#include "match_presentation/FTUEMask.h"
#include "match_presentation/TutorialManager.h"
#include "services/GameEngineAds.h"
#include "shop/VictoryCardPack.h"
#include "shop/screens/PanelVictoryPackSlot.h"
#include "shop/screens/PanelVictoryPacks.h"
#include "shop/screens/PopupCardPack.h"
#include "shop/screens/PopupPackOpen.h"
#include "ui/screens/MenuManager.h"

namespace {

namespace backend = courtrover::backend;

// Drives a card pack's popup with real clicks in a window while a recording transport counts the
// calls to the back end. Each test seeds the player's tutorial steps and one pack in the store,
// clicks the first slot to open the popup, then checks the buttons, hints and drawn text before
// and after a click. The popup, the tutorial's steps and the request counts are read together, so
// a click has to show in all of them. The seeding must come before the popup is opened, because
// the slot needs its pack by then.
class VictoryPackPopupInAWindow : public e2e::WindowAgainstBackend {
protected:
    VictoryPackPopupInAWindow() : e2e::WindowAgainstBackend({1920, 1080}) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(e2e::WindowAgainstBackend::SetUp());
        // Saved before the swap: the recorder is built around this transport, so calls still reach
        // the back end while they are counted, and TearDown puts it back.
        previous = engine::Net::SharedTransport();
        transport = std::make_shared<e2e::RecordingTransport>(previous);
        engine::Net::SetTransport(transport);
    }
    void TearDown() override {
        // Null when the base SetUp failed before the transport was saved; googletest runs TearDown
        // even then, and there is nothing to restore.
        if (previous) engine::Net::SetTransport(previous);
        e2e::WindowAgainstBackend::TearDown();
    }

    // On the hub with that pack in the first slot and the tutorial's steps done but those of the pack popup.
    void OnTheHubWith(const std::string& victoryPacks) {
        // A fatal failure here leaves only this helper, so the tests wrap their call to it in the
        // same macro.
        ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub([&](backend::StoreTransaction& store) {
            // The two steps left out, OpenFirstVictoryPackStartUnlocking and
            // OpenFirstVictoryPackOpenNow, are the ones the first test expects its clicks to
            // complete.
            store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "Tutorial",
                              R"({"StepsCompleted":["GameTutorial","FirstMatch","SecondMatch",)"
                              R"("OpenFirstVictoryPack","TeamManagerEnter","OpenLeaderboard"]})");
            store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "VictoryPacks", victoryPacks);
        }));
    }
    // The first slot clicked: its popup open.
    courtrover::PopupCardPack* OpenThePopup() {
        courtrover::MenuManager& menus = *courtrover::MenuManager::Current();
        // Index 0 matches the "SlotIndex":0 of the seeded packs.
        courtrover::PanelVictoryPackSlot* slot = menus.MenuMain->panelVictoryPacks->slots[0].Get();
        // EXPECT rather than ASSERT, as googletest's fatal assertions need a function returning
        // void. The null return below stops the helper instead, and callers check the result
        // before using it.
        EXPECT_TRUE(slot && slot->cardPack);
        if (!slot) return nullptr;
        ClickOn(slot->Owner());
        courtrover::PopupCardPack* popup = menus.PopupCardPack.Get();
        EXPECT_TRUE(FramesUntil([&] { return Opened(popup); }))
            << "the click reached " << TopmostOver(slot->Owner());
        Frames(20);
        return popup;
    }
    // A mask that is not set counts as inactive, and one whose parent is hidden does too.
    static bool Active(const engine::Ref<courtrover::FTUEMask>& mask) {
        return mask && mask->Owner().ActiveInHierarchy();
    }

    std::shared_ptr<engine::HttpTransport> previous;
    std::shared_ptr<e2e::RecordingTransport> transport;
};

TEST_F(VictoryPackPopupInAWindow, TheFirstFreePacksHintsLeadFromStartingItsUnlockingToOpeningIt) {
    // Locked and free together bring up the first hint. The hour of UnlockTime (3600 seconds)
    // outlasts the test, so the pack is still unlocking when it is opened.
    ASSERT_NO_FATAL_FAILURE(OnTheHubWith(
        R"({"CardPacks":[{"UID":"free-basic","Type":"VictoryCardPack","SubType":"Basic","Tier":1,)"
        R"("State":"Locked","SlotIndex":0,"UnlockTime":3600,"ReduceTime":900,"TimePerCost":60,"IsFree":true,)"
        R"("Content":[{"Type":"Currency","Currency":"CN","Amount":20}]}]})"));
    courtrover::PopupCardPack* popup = OpenThePopup();
    ASSERT_TRUE(popup && popup->cardPack);
    Keep("victory-pack-start-hint");
    ASSERT_TRUE(Active(popup->ftueMaskStartUnlocking)) << "a locked free pack: the hint over its start";
    EXPECT_FALSE(Active(popup->ftueMaskOpenNow));
    EXPECT_TRUE(Drawn("START UNLOCKING YOUR FIRST PACK!"));
    EXPECT_TRUE(Shows("START UNLOCK", popup->buttonStartUnlock->Owner()));
    EXPECT_FALSE(popup->buttonOpenNow->Owner().ActiveSelf()) << "a locked pack starts before it opens";

    // The tap goes through the hint's hole to the start.
    ClickOn(popup->buttonStartUnlock->Owner());
    // The pack's state changes only some frames after the click, so the checks below wait for it
    // and then for the popup to settle.
    ASSERT_TRUE(FramesUntil([&] { return popup->cardPack->IsUnlocking(); }));
    Frames(20);
    Keep("victory-pack-open-now-hint");
    EXPECT_EQ(transport->Count("CardPackStartUnlocking"), 1u);
    // The seeded steps lack this one, so finding it completed shows that this click did it.
    EXPECT_TRUE(
        courtrover::TutorialManager::Instance()->DidCompleteStep("OpenFirstVictoryPackStartUnlocking"));
    EXPECT_FALSE(Active(popup->ftueMaskStartUnlocking));
    ASSERT_TRUE(Active(popup->ftueMaskOpenNow)) << "unlocking and free: the hint over open now";
    EXPECT_TRUE(Drawn("THIS ONE IS FREE: OPEN IT NOW!"));
    EXPECT_TRUE(Shows("OPEN NOW", popup->buttonOpenNow->Owner()));
    EXPECT_FALSE(popup->buttonSpeedUp->Owner().ActiveSelf()) << "no video for a pack that costs nothing";

    ClickOn(popup->buttonOpenNow->Owner());
    courtrover::PopupPackOpen* opening = courtrover::MenuManager::Current()->PopupPackOpen.Get();
    // The opening screen is awaited first, so the purchase call and the tutorial step are checked
    // once the click has taken effect.
    ASSERT_TRUE(FramesUntil([&] { return opening->IsOpen(); }));
    EXPECT_EQ(transport->Count("CardPackPurchaseVictoryCardPack"), 1u);
    EXPECT_TRUE(courtrover::TutorialManager::Instance()->DidCompleteStep("OpenFirstVictoryPackOpenNow"));
}

TEST_F(VictoryPackPopupInAWindow, AVideoTakesItsTimeOffAnUnlockingPackAndThePopupSaysWhenTheNextOneComes) {
    // Unlocking for decades, so that no time left runs out during the test.
    ASSERT_NO_FATAL_FAILURE(OnTheHubWith(
        R"({"CardPacks":[{"UID":"slow-gold","Type":"VictoryCardPack","SubType":"Gold","Tier":1,)"
        R"("State":"Unlocking","StartUnlock":"2026-01-01T00:00:00Z","SlotIndex":0,"UnlockTime":1000000000,)"
        R"("ReduceTime":900,"TimePerCost":60,"IsFree":false,)"
        R"("Content":[{"Type":"Currency","Currency":"CN","Amount":20}]}]})"));
    courtrover::PopupCardPack* popup = OpenThePopup();
    ASSERT_TRUE(popup && popup->cardPack);
    Keep("victory-pack-speed-up");
    EXPECT_FALSE(Active(popup->ftueMaskStartUnlocking));
    EXPECT_FALSE(Active(popup->ftueMaskOpenNow)) << "only a free pack has hints";
    ASSERT_TRUE(popup->buttonSpeedUp->Owner().ActiveSelf());
    // ReduceTime is 900 seconds, and 900 / 60 gives the 15 minutes on the button.
    EXPECT_TRUE(Shows("15M", popup->buttonSpeedUp->Owner())) << "the video icon, then the time it takes off";
    EXPECT_FALSE(popup->buttonLockedSpeedUp->Owner().ActiveSelf());
    // Read before the click, since the video changes this same field.
    const auto startBefore = engine::DateTime::ParseIso8601(popup->cardPack->StartUnlock.value_or(""));
    ASSERT_TRUE(startBefore);

    // The ads stand-in reports the watched video to this back end, as the network would, server to server.
    courtrover::GameEngineAds::Instance()->networkReports =
        courtrover::GameEngineAds::NetworkReports{server->BaseUrl(), server->VideoReportKeyHex()};
    // The report target has to be in place before this click, which starts the video. The locked
    // button appearing then marks the end of the exchange.
    ClickOn(popup->buttonSpeedUp->Owner());
    ASSERT_TRUE(FramesUntil([&] { return popup->buttonLockedSpeedUp->Owner().ActiveSelf(); }));
    Frames(20);
    Keep("victory-pack-next-video");
    EXPECT_EQ(transport->Count("CardPackSpeedUp"), 1u);
    const auto startAfter = engine::DateTime::ParseIso8601(popup->cardPack->StartUnlock.value_or(""));
    ASSERT_TRUE(startAfter);
    // Time comes off by moving the start back, not by shortening UnlockTime: a start at 00:00:00
    // becomes 23:45:00 the day before, a difference of 900 seconds.
    EXPECT_DOUBLE_EQ((*startBefore - *startAfter).TotalSeconds(), 900) << "the back end took one video off";
    EXPECT_FALSE(popup->buttonSpeedUp->Owner().ActiveSelf());
    // With position 0, rfind can match only at the start, so this tests the prefix. The time after
    // it depends on when the test runs and is not compared.
    EXPECT_EQ(popup->labelLockedSpeedUp->GetText().rfind("AVAILABLE IN ", 0), 0u)
        << popup->labelLockedSpeedUp->GetText();
    EXPECT_TRUE(Shows(popup->labelLockedSpeedUp->GetText(), popup->buttonLockedSpeedUp->Owner()));
}

}  // namespace
