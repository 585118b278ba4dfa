// The piggy bank filled by play: a player of the bank's rank wins a match the device plays from the hub (the
// testers' result cheat settles it won: the device's play alone may go either way), and the victory pack it
// brings, opened once it unlocked, adds its kind's points to the bank on the back end and in the game, once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameAgainstBackend.h"
#include "ReceivedCalls.h"
#include "backend/BackendServer.h"
#include "collection/PiggyBankManager.h"
#include "engine/data/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "kit/BackendContentFolder.h"
#include "main_screens/screens/MenuMain.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "shop/screens/PanelVictoryPackSlot.h"
#include "shop/screens/PanelVictoryPacks.h"
#include "shop/screens/PopupCardPack.h"
#include "shop/screens/PopupPackOpen.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

namespace backend = courtrover::backend;
using courtrover::MenuManager;
using courtrover::PiggyBankManager;
using engine::Json;

class PiggyBankFromAMatch : public GameAgainstBackend {
protected:
    // The device plays both teams and clicks through the pack opening.
    PiggyBankFromAMatch() : GameAgainstBackend(1, {"AutoPlay", "AutoPlayHoldClicks"}) {}

    void SetUp() override {
        content.DisablePromotions();
        backendDataDirectory = content.DataDirectory();
        ASSERT_NO_FATAL_FAILURE(GameAgainstBackend::SetUp());
        calls.Record(server->Functions(), {"CardPackRedeem"});
        ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
        ASSERT_NO_FATAL_FAILURE(StoreRankFive());
        ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
        ASSERT_TRUE(Opened(Menus().MenuMain.Get()));
    }

    static MenuManager& Menus() { return *MenuManager::Current(); }
    static PiggyBankManager& Bank() { return *PiggyBankManager::Instance(); }

    // Back on the hub from the result screen.
    void BackToTheHub(courtrover::MenuMatchResult& result) {
        ASSERT_TRUE(FramesUntil(
            [&] {
                if (result.IsOpen() && result.buttonBack && result.buttonBack->Owner().ActiveInHierarchy() &&
                    result.buttonBack->IsInteractable())
                    engine::EventSystem::Click(result.buttonBack->Owner());
                return Opened(Menus().MenuMain.Get()) && Menus().CurrentMenu.Get() == Menus().MenuMain.Get();
            },
            120))
            << "the result screen does not lead to the hub";
    }
    // The back end's victory packs with that one unlocked, as its time running out would leave it.
    void UnlockedInTheBackEnd(const std::string& uid) {
        Json packs = ReadOnly("VictoryPacks");
        for (Json& pack : packs["CardPacks"])
            if (pack.value("UID", "") == uid) pack["State"] = "Unlocked";
        auto store = server->GetStore().Begin();
        store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "VictoryPacks", packs.dump());
        ASSERT_TRUE(store.Commit());
    }

    testkit::BackendContentFolder content;
    ReceivedCalls calls;
};

TEST_F(PiggyBankFromAMatch, TheVictoryPackOfAWonMatchOpenedAddsItsKindsPointsOnce) {
    ASSERT_TRUE(PiggyBankManager::IsEligible()) << "rank 5 has the bank";
    ASSERT_TRUE(Bank().userConfiguration);
    const Json bankBefore = ReadOnly("PiggyBank");
    ASSERT_EQ(bankBefore.value("Points", -1), 0);

    courtrover::MenuMatchResult* result = PlayMatchSettledAs(true);
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->IsWin()) << "the settled match is won";
    const Json won = ReadOnly("VictoryPacks")["CardPacks"];
    ASSERT_EQ(won.size(), 1u) << "the won match brings a victory pack";
    const std::string uid = won[0].value("UID", "");
    const std::string kind = won[0].value("SubType", "");
    const int64_t points = content.Read("title/PiggyBank.json")["PackPoints"].value(kind, int64_t{0});
    ASSERT_GT(points, 0) << "the shipped points give the " << kind << " pack some";
    EXPECT_EQ(ReadOnly("PiggyBank").value("Points", -1), 0) << "a pack only fills the bank once opened";
    ASSERT_NO_FATAL_FAILURE(BackToTheHub(*result));

    // Unlocked by its time, the pack is opened from its slot on the hub.
    ASSERT_NO_FATAL_FAILURE(UnlockedInTheBackEnd(uid));
    ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
    courtrover::MenuMain* hub = Menus().MenuMain.Get();
    courtrover::PanelVictoryPackSlot* slot = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        for (const auto& held : hub->panelVictoryPacks->slots)
            if (held && held->cardPack && held->cardPack->UID == uid) slot = held.Get();
        return slot != nullptr;
    }));
    ASSERT_TRUE(engine::EventSystem::Click(slot->Owner()));
    courtrover::PopupCardPack* details = Menus().PopupCardPack.Get();
    ASSERT_TRUE(FramesUntil([&] { return Opened(details); }));
    Press(details->buttonOpenNow);
    ASSERT_TRUE(FramesUntil([&] { return calls.Count("CardPackRedeem") == 1; }, 60));
    EXPECT_EQ(calls.Of("CardPackRedeem")[0].value("CardUID", ""), uid);

    // The bank holds the pack's points, on the back end and in the game; nothing adds them twice.
    ASSERT_TRUE(FramesUntil([&] { return Bank().GetPoints() == points; }, 60))
        << "the game's bank has " << Bank().GetPoints();
    const Json bankAfter = ReadOnly("PiggyBank");
    EXPECT_EQ(bankAfter.value("Points", -1), points);
    EXPECT_EQ(bankAfter.value("UID", ""), bankBefore.value("UID", "")) << "the same bank";
    FramesUntil([] { return false; }, 3);
    EXPECT_EQ(calls.Count("CardPackRedeem"), 1u);
    EXPECT_EQ(ReadOnly("PiggyBank").value("Points", -1), points);
}

}  // namespace
}  // namespace e2e
