// A tournament end to end against the local back end over loopback, seeded, its match played by the device:
// the game-mode card fetches the player's tournaments, the list's play pays the fee once, the bracket starts
// the first match by itself, and the match's result leads on to the bracket of the next round after a win
// or back to the list after a loss, the back end holding what the round brought. A won cup's final ends at
// the award spot with the trophy held as new; after a loss the list offers the second chance at its own fee.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "GameAgainstBackend.h"
#include "ReceivedCalls.h"
#include "competition/TournamentsManager.h"
#include "competition/screens/MenuTournamentGrid.h"
#include "competition/screens/MenuTournaments.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "kit/BackendContentFolder.h"
#include "main_screens/screens/MenuMain.h"
#include "match/Game.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "match_screens/screens/PanelGameModeNode.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

namespace backend = courtrover::backend;
using courtrover::MenuManager;
using courtrover::TournamentsManager;
using engine::Json;

// The shipped tournaments, open from the first rank.
class OpenTournaments : public testkit::BackendContentFolder {
public:
    OpenTournaments() {
        Json tournaments = Read("title/Tournaments.json");
        tournaments["MinRank"] = 0;
        for (auto& definition : tournaments["Tournaments"])
            definition["MinRank"] = 0;
        Write("title/Tournaments.json", tournaments.dump());
    }
};

// Two seeds: the device's matches follow the frame times as well as the seed, so which of them wins the
// cup and which loses on the way is not fixed; each road checks what its outcome must bring.
class TournamentRoad : public GameAgainstBackend, public ::testing::WithParamInterface<uint32_t> {
protected:
    // The device plays both teams.
    TournamentRoad() : GameAgainstBackend(GetParam(), {"AutoPlay", "AutoPlayHoldClicks"}) {}
    void SetUp() override {
        backendDataDirectory = content.DataDirectory();
        GameAgainstBackend::SetUp();
        received.Record(server->Functions(), {"StartTournament", "StartMatch", "FinishMatch",
                                              "CardPackRedeem", "UpgradeTournaments"});
    }
    size_t Received(const std::string& function) const { return received.Count(function); }
    Json LastReceived(const std::string& function) const { return received.Last(function); }
    // The held tournament of that UID.
    Json Held(const std::string& uid) {
        const Json record = ReadOnly("Tournaments");
        for (const Json& tournament : record["Tournaments"])
            if (tournament.value("UID", "") == uid) return tournament;
        return Json();
    }
    static MenuManager& Menus() { return *MenuManager::Current(); }
    static int32_t Coins() { return courtrover::PlayerAccount::Instance()->GetVirtualCurrencyBalance("CN"); }
    void StoreReadOnly(const std::string& key, const std::string& value) {
        auto store = server->GetStore().Begin();
        store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, key, value);
        ASSERT_TRUE(store.Commit());
    }

    OpenTournaments content;
    e2e::ReceivedCalls received;
};

TEST_P(TournamentRoad, TheListsPlayPaysOnceTheBracketStartsTheMatchAndItsResultLeadsOn) {
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    ASSERT_NO_FATAL_FAILURE(
        StoreReadOnly("Tutorial", R"({"StepsCompleted":["GameTutorial","FirstMatch","SecondMatch",)"
                                  R"("OpenFirstVictoryPack","TeamManagerEnter","OpenLeaderboard"]})"));
    ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());

    Press(Menus().MenuMain->buttonPlay);
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuGameMode.Get()); }));
    courtrover::PanelGameModeNode* card = nullptr;
    for (engine::Transform* child : Menus().MenuGameMode->rectTransformNodes->Children())
        if (auto* each = child->Owner().GetComponent<courtrover::PanelGameModeNode>();
            each && each->gameMode == "Tournament")
            card = each;
    ASSERT_TRUE(card);
    ASSERT_TRUE(FramesUntil([card] { return !card->IsLocked; })) << "the card fetched no tournaments";
    Press(card->button);
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuTournaments.Get()); }));
    courtrover::MenuTournaments& list = *Menus().MenuTournaments;
    ASSERT_TRUE(list.SelectedNode());
    const std::string uid = list.SelectedNode()->tournamentUID;
    ASSERT_EQ(list.SelectedNode()->titleID, "RookieCup");
    EXPECT_EQ(list.SelectedNode()->labelName->GetText(), "ROOKIE CUP") << "its words, not a content key";
    const int32_t coins = Coins();
    ASSERT_GE(coins, 500) << "a new player pays the cup's fee";

    Press(list.buttonPlay);
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuTournamentGrid.Get()); }, 12))
        << "the start leads to no bracket";
    EXPECT_EQ(Received("StartTournament"), 1u);
    EXPECT_EQ(Coins(), coins - 500) << "the fee once";
    EXPECT_EQ(Held(uid)["Started"], true);

    // Each round: the bracket starts the match by itself, the device plays it, and the result screen leads on
    // to the next round's bracket after a win or to the list after a loss.
    bool awardShown = false;
    beforeFrame = [&awardShown] {
        const courtrover::Game* game = courtrover::Game::FirstActive();
        awardShown = awardShown || (game && game->isTrophyAwardVisible);
    };
    int32_t round = 1;
    for (; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(FramesUntil([&] { return Received("FinishMatch") == static_cast<size_t>(round); }, 240))
            << "the match never finished";
        const Json start = LastReceived("StartMatch");
        EXPECT_EQ(start["TournamentInfo"]["UID"], uid);
        EXPECT_EQ(start["TournamentInfo"]["TitleID"], "RookieCup");
        ASSERT_TRUE(FramesUntil(
            [] {
                courtrover::MenuMatchResult* result = Menus().MenuMatchResult.Get();
                if (result && result->IsOpen() && result->buttonBack &&
                    result->buttonBack->Owner().ActiveInHierarchy() && result->buttonBack->IsInteractable())
                    engine::EventSystem::Click(result->buttonBack->Owner());
                return Opened(Menus().MenuTournamentGrid.Get()) || Opened(Menus().MenuTournaments.Get());
            },
            120))
            << "the result screen leads neither to the bracket nor to the list";
        // A loss leads to the list, which upgrades the lost tournament as it opens.
        if (Opened(Menus().MenuTournaments.Get())) break;
        const Json held = Held(uid);
        if (held.value("Won", false)) break;
        EXPECT_EQ(held["Round"], round + 1) << held.dump();
        EXPECT_EQ(Received("CardPackRedeem"), static_cast<size_t>(round)) << "each round's prize opened once";
        EXPECT_EQ(Menus().MenuTournamentGrid->GetTournament()->Round, round + 1)
            << "the bracket after the win";
    }
    // The rounds' prizes may bring coins; no match took an arena fee.
    EXPECT_GE(Coins(), coins - 500);
    EXPECT_EQ(Received("StartTournament"), 1u);
    const Json held = Held(uid);
    if (held.value("Won", false)) {
        const Json trophies = ReadOnly("Trophies")["Trophies"];
        ASSERT_EQ(trophies.size(), 1u) << trophies;
        EXPECT_EQ(trophies[0]["Amount"], 1);
        EXPECT_EQ(trophies[0]["IsNew"], true);
        EXPECT_TRUE(awardShown) << "the won final ends at the award spot";
    } else {
        EXPECT_FALSE(awardShown);
        // The list upgrades the lost tournament as it opens: its second chance at the second-chance fee.
        ASSERT_TRUE(Opened(Menus().MenuTournaments.Get())) << "a loss returns to the list";
        ASSERT_TRUE(FramesUntil(
            [this] {
                return Received("UpgradeTournaments") == 1 && !TournamentsManager::Instance()->isUpdating;
            },
            10));
        const Json upgraded = Held(uid);
        EXPECT_EQ(upgraded["Mode"], "Second") << upgraded;
        EXPECT_EQ(upgraded["Started"], false);
        EXPECT_NE(Menus().MenuTournaments->labelEntryFee->GetText().find("10"), std::string::npos)
            << Menus().MenuTournaments->labelEntryFee->GetText();
    }
    std::cout << "road ended in round " << round << (held.value("Won", false) ? ", won" : ", lost") << "\n";
    EXPECT_EQ(Received("UpgradeTournaments"), held.value("Won", false) ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TournamentRoad, ::testing::Values(1u, 3u),
                         [](const ::testing::TestParamInfo<uint32_t>& seed) {
                             return "Seed" + std::to_string(seed.param);
                         });

}  // namespace
}  // namespace e2e
