// The win streak end to end against the local back end over loopback, seeded, its matches played by the
// device: the event fetched on the back end's clock as the game-mode card shows, the first match paying the
// play price once and the next free, the won slot filling when the screen comes back, the milestone's pack
// held by the back end and opened once, and the streak kept for its price once it is out of losses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameAgainstBackend.h"
#include "ReceivedCalls.h"
#include "competition/WinStreakManager.h"
#include "competition/screens/MenuWinStreak.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "kit/BackendContentFolder.h"
#include "main_screens/screens/MenuMain.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "match_screens/screens/PanelGameModeNode.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

namespace backend = courtrover::backend;
using courtrover::MenuManager;
using courtrover::MenuWinStreak;
using courtrover::WinStreakManager;
using engine::Json;

// The shipped win streak, open from the first rank, its first milestone paid at the first win and its
// streak out of losses after one.
class ShortWinStreak : public testkit::BackendContentFolder {
public:
    ShortWinStreak() {
        Json winStreak = Read("title/WinStreak.json");
        winStreak["MinRank"] = 0;
        winStreak["Events"][0]["MaxLosses"] = 1;
        winStreak["Events"][0]["MileStones"][0]["Wins"] = 1;
        Write("title/WinStreak.json", winStreak.dump());
        DisablePromotions();
    }
};

class WinStreakRoad : public GameAgainstBackend {
protected:
    // The device plays both teams.
    WinStreakRoad() : GameAgainstBackend(1, {"AutoPlay", "AutoPlayHoldClicks"}) {}
    void SetUp() override {
        backendDataDirectory = content.DataDirectory();
        GameAgainstBackend::SetUp();
        received.Record(server->Functions(),
                        {"StartMatch", "FinishMatch", "CardPackRedeem", "WinStreakKeep"});
    }
    size_t Received(const std::string& function) const { return received.Count(function); }
    Json LastReceived(const std::string& function) const { return received.Last(function); }
    static MenuManager& Menus() { return *MenuManager::Current(); }
    static MenuWinStreak& Screen() { return *Menus().MenuWinStreak; }
    static WinStreakManager& Streak() { return *WinStreakManager::Instance(); }

    // The hub's play button, then the carousel's win-streak card.
    void WinStreakFromTheHub() {
        Press(Menus().MenuMain->buttonPlay);
        ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuGameMode.Get()); }));
        // The card fetches a due event as it shows; the screen opened before the answer would draw none.
        ASSERT_TRUE(FramesUntil([] { return !Streak().NeedsRefresh() && !Streak().isUpdating; }));
        for (engine::Transform* child : Menus().MenuGameMode->rectTransformNodes->Children())
            if (auto* card = child->Owner().GetComponent<courtrover::PanelGameModeNode>();
                card && card->gameMode == "WinStreak")
                Press(card->button);
        ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuWinStreak.Get()); }));
    }
    // The shown button pressed; the match it starts played by the device up to its result, and the result
    // screen left for the win-streak screen, which opens again.
    void PlayFrom(const engine::Ref<engine::Button>& button) {
        const size_t finished = Received("FinishMatch");
        Press(button);
        ASSERT_TRUE(FramesUntil([&] { return Received("FinishMatch") > finished; }, 600))
            << "the match never finished";
        ASSERT_TRUE(FramesUntil(
            [&] {
                courtrover::MenuMatchResult* result = Menus().MenuMatchResult.Get();
                if (result && result->IsOpen() && result->buttonBack &&
                    result->buttonBack->Owner().ActiveInHierarchy() && result->buttonBack->IsInteractable())
                    engine::EventSystem::Click(result->buttonBack->Owner());
                return Opened(Menus().MenuWinStreak.Get());
            },
            120))
            << "the result screen does not lead back to the win streak";
    }
    static int32_t Coins() { return courtrover::PlayerAccount::Instance()->GetVirtualCurrencyBalance("CN"); }
    static int32_t Gems() { return courtrover::PlayerAccount::Instance()->GetVirtualCurrencyBalance("GM"); }
    static courtrover::PanelWinStreakWinEntry* WinSlot(int32_t winNr) {
        for (engine::Transform* child : Screen().rowWins->Children())
            if (auto* slot = child->Owner().GetComponent<courtrover::PanelWinStreakWinEntry>();
                slot && slot->WinNr == winNr)
                return slot;
        return nullptr;
    }
    void StoreReadOnly(const std::string& key, const std::string& value) {
        auto store = server->GetStore().Begin();
        store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, key, value);
        ASSERT_TRUE(store.Commit());
    }

    ShortWinStreak content;
    e2e::ReceivedCalls received;
};

// Which side wins a device-played match follows every draw its frames make while they wait for the back
// end, so the road takes each match as it comes and checks what that outcome pays: the first match the play
// price and nothing more, the others nothing; a win fills its slot (the first also brings the milestone's
// pack, opened once), a loss leaves the streak out of losses until it is kept for its price.
TEST_F(WinStreakRoad, EachMatchPaysWhatItsOutcomeEarnsAndALossIsKeptForItsPrice) {
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    ASSERT_NO_FATAL_FAILURE(
        StoreReadOnly("Tutorial", R"({"StepsCompleted":["GameTutorial","FirstMatch","SecondMatch",)"
                                  R"("OpenFirstVictoryPack","TeamManagerEnter","OpenLeaderboard"]})"));
    ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());

    // The card fetches the event on the back end's clock; the screen offers the paid start.
    ASSERT_NO_FATAL_FAILURE(WinStreakFromTheHub());
    const Json opened = ReadOnly("WinStreak");
    ASSERT_EQ(opened["Event"]["TitleID"], "winstreak_weekend");
    EXPECT_EQ(opened["Event"]["EndDate"], opened["RefreshTime"]) << "the next event waits for this one's end";
    ASSERT_TRUE(Screen().buttonStartStreak->Owner().ActiveSelf());
    EXPECT_FALSE(Screen().buttonPlay->Owner().ActiveSelf());

    int32_t wins = 0;
    bool kept = false;
    // Until a win and a kept loss were both seen; a second loss after the keep ends the streak's road.
    for (int match = 0; match < 4 && !(wins > 0 && kept); ++match) {
        const bool first = match == 0;
        const engine::Ref<engine::Button>& button = first ? Screen().buttonStartStreak : Screen().buttonPlay;
        ASSERT_TRUE(FramesUntil([&] { return button->Owner().ActiveInHierarchy(); }, 30))
            << "no match offered before match " << match;
        const int32_t coins = Coins();
        const size_t redeemed = Received("CardPackRedeem");
        ASSERT_NO_FATAL_FAILURE(PlayFrom(button));
        const Json start = LastReceived("StartMatch");
        EXPECT_EQ(start["IsWinStreak"], true);
        if (first) {
            // The play price once, in the event's next arena, and no arena fee.
            EXPECT_EQ(start["TierID"], "stadium_block");
            EXPECT_EQ(Coins(), coins - 300) << "the play price and nothing more";
        } else {
            EXPECT_GE(Coins(), coins) << "a free match costs nothing";
        }
        ASSERT_TRUE(FramesUntil([] { return Streak().ResultToHandle == courtrover::WinStreakResult::None; }));

        if (Streak().GetWins() > wins) {
            ++wins;
            courtrover::PanelWinStreakWinEntry* slot = WinSlot(wins);
            ASSERT_NE(slot, nullptr);
            // Every slot after the first leans, and fills with its leaning fill.
            EXPECT_EQ(slot->skewed, wins > 1);
            EXPECT_TRUE((slot->skewed ? slot->fillSkewed : slot->fill)->ActiveSelf())
                << "the won slot is filling";
            EXPECT_EQ(ReadOnly("WinStreak")["Event"]["Wins"], wins);
            if (wins == 1) {
                // The first milestone's pack, held by the back end, opens and is redeemed once.
                ASSERT_TRUE(FramesUntil([&] { return Received("CardPackRedeem") == redeemed + 1; }, 60))
                    << "the milestone's pack is never opened";
                ASSERT_TRUE(FramesUntil([&] { return ReadOnly("WinStreak")["CardPacks"].empty(); }, 30));
                ASSERT_TRUE(FramesUntil(
                    [] {
                        return Opened(Menus().MenuWinStreak.Get()) &&
                               Menus().CurrentMenu.Get() == Menus().MenuWinStreak.Get();
                    },
                    60));
                EXPECT_TRUE(slot->checkmark->ActiveInHierarchy()) << "the milestone reads received";
                EXPECT_EQ(Screen().labelWins->GetText(), "<color=#57D627>1</color> / 12");
                EXPECT_EQ(Received("CardPackRedeem"), redeemed + 1) << "opened once";
            }
            continue;
        }

        // A loss: the streak allows one, so only the keeps are offered.
        FramesUntil([] { return Menus().CurrentMenu.Get() == Menus().MenuWinStreak.Get(); }, 30);
        ASSERT_TRUE(Streak().MaxLossesReached());
        EXPECT_EQ(ReadOnly("WinStreak")["Event"]["Losses"], 1);
        EXPECT_EQ(Received("CardPackRedeem"), redeemed) << "a loss opens no pack";
        if (kept) break;
        ASSERT_TRUE(FramesUntil([] { return Screen().buttonKeepStreak->Owner().ActiveInHierarchy(); }, 30));
        EXPECT_FALSE(Screen().buttonPlay->Owner().ActiveSelf());
        EXPECT_TRUE(Screen().buttonKeepStreakWithoutLosses->Owner().ActiveSelf());
        // The plain keep gives the one loss back for its gems.
        const int32_t gems = Gems();
        Press(Screen().buttonKeepStreak);
        ASSERT_TRUE(
            FramesUntil([&] { return Received("WinStreakKeep") == 1 && !Screen().IsSpinnerActive(); }));
        EXPECT_EQ(LastReceived("WinStreakKeep")["ResetLosses"], false);
        EXPECT_EQ(ReadOnly("WinStreak")["Event"]["Losses"], 0);
        EXPECT_EQ(Gems(), gems - 10);
        ASSERT_TRUE(FramesUntil([] { return Screen().buttonPlay->Owner().ActiveInHierarchy(); }))
            << "the kept streak plays on";
        EXPECT_FALSE(Screen().buttonKeepStreak->Owner().ActiveSelf());
        kept = true;
    }
    EXPECT_EQ(Received("StartMatch"), Received("FinishMatch")) << "every started match finished";
}

}  // namespace
}  // namespace e2e
