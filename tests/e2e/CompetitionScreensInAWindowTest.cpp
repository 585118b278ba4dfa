// The arena choice and the win-streak screen as a person sees them at a full-HD window, against the local
// back end over loopback: opened from the game-mode carousel, each caption read where it is drawn, the
// parts placed where a person can tell them apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "WindowAgainstBackend.h"
#include "competition/LeagueManager.h"
#include "competition/StadiumManager.h"
#include "competition/WinStreakManager.h"
#include "competition/screens/MenuStadium.h"
#include "competition/screens/MenuStadiumLeagueNode.h"
#include "competition/screens/MenuWinStreak.h"
#include "engine/assets/Addressables.h"
#include "engine/text/DateTime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableAssetPack.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameEngineMisc.h"
#include "kit/BackendContentFolder.h"
#include "main_screens/screens/MenuMain.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/PanelGameModeNode.h"
#include "shop/PrizeNode.h"
#include "ui/PanelDownload.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::MenuManager;

// The shipped content with the win streak open from the first rank.
class WinStreakFromTheStart : public testkit::BackendContentFolder {
public:
    WinStreakFromTheStart() {
        courtrover::backend::Json winStreak = Read("title/WinStreak.json");
        winStreak["MinRank"] = 0;
        Write("title/WinStreak.json", winStreak.dump());
    }
};

class CompetitionScreensInAWindow : public WindowAgainstBackend {
protected:
    CompetitionScreensInAWindow() : WindowAgainstBackend({1920, 1080}) {}
    void SetUp() override {
        backendDataDirectory = content.DataDirectory();
        WindowAgainstBackend::SetUp();
    }

    static MenuManager& Menus() { return *MenuManager::Current(); }

    // The hub's play button, then the carousel's card of the mode, each clicked where it is drawn.
    void CardClicked(const std::string& mode) {
        ClickOn(Menus().MenuMain->buttonPlay->Owner());
        ASSERT_NO_FATAL_FAILURE(ModeCardClicked(mode));
    }
    // The card of the mode on the carousel, once it is open.
    void ModeCardClicked(const std::string& mode) {
        ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuGameMode.Get()); }));
        Frames(30);
        for (engine::Transform* child : Menus().MenuGameMode->rectTransformNodes->Children())
            if (auto* card = child->Owner().GetComponent<courtrover::PanelGameModeNode>();
                card && card->gameMode == mode)
                ClickOn(card->button->Owner());
    }

    // The last frame drew a label holding the words inside the object's place.
    bool DrawnOver(const std::string& words, const engine::SceneObject& where) const {
        const engine::Rect place = ScreenRect(where);
        for (const engine::DrawText& text : platform->Renderer().Frame().texts)
            if (Words(text).find(words) != std::string::npos && place.Contains(text.rect.Center()))
                return true;
        return false;
    }

    static constexpr int64_t kHour = 3'600'000;

    // The player's group in STREET on the back end, begun an hour ago and ending `endsInMs` from the store's
    // now: 39 members, of whom those ahead of the player at `position` score far more than his 500 leader
    // points and the others nothing.
    void StoreGroupOfForty(courtrover::backend::StoreTransaction& store, int32_t position, int64_t endsInMs) {
        const int64_t now = store.Now();
        const auto firstStart =
            engine::DateTime::ParseIso8601(content.Read("leagues.json")["CycleStart"].get<std::string>());
        ASSERT_TRUE(firstStart);
        const int64_t cycleMs =
            content.Read("title/Leagues.json")["LeagueCycleInDays"].get<int64_t>() * 24 * kHour;
        courtrover::backend::Json members = courtrover::backend::Json::array();
        for (int32_t i = 1; i < 40; ++i)
            members.push_back({{"PlayFabId", "M" + std::to_string(i)},
                               {"DisplayName", "ACE " + std::to_string(i)},
                               {"PointsPerHour", i < position ? 100'000 : 0},
                               {"XP", 0},
                               {"Rank", 1}});
        const courtrover::backend::Json group = {
            {"Cycle", (now - firstStart->ToUnixTimeMilliseconds()) / cycleMs},
            {"StartsMs", now - kHour},
            {"EndsMs", now + endsInMs},
            {"ActiveLeague", 0},
            {"Score", 500},
            {"Members", std::move(members)}};
        store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "League", group.dump());
    }

    WinStreakFromTheStart content;
};

TEST_F(CompetitionScreensInAWindow,
       TheMatchCardOpensTheArenasWithTheChosenOneInTheMiddleAndItsLocksAndPrices) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    // A team of 100: the third tier's 125 and the league arenas' 250 are out of reach.
    courtrover::CobaltTestTeamStrengthUnlock::SetUserTeamStrength([] { return 100; });
    ASSERT_NO_FATAL_FAILURE(CardClicked("1vs1"));
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuStadium.Get()); }))
        << "the match card opens no arenas";
    courtrover::MenuStadium& arenas = *Menus().MenuStadium;
    Frames(20);
    Keep("stadium-choice");

    const std::vector<courtrover::PanelStadiumNode*> nodes = arenas.Nodes();
    ASSERT_EQ(nodes.size(), 6u) << "every offered arena but the slam-dunk court";
    ASSERT_EQ(arenas.SelectedNode(), nodes[0]) << "the last arena the player can pay for and play";
    const auto centred = [&](const courtrover::PanelStadiumNode& node) {
        return std::abs(ScreenRect(node.Owner()).Center().x - window.width / 2.0f) < 2;
    };
    EXPECT_TRUE(centred(*nodes[0]));
    EXPECT_TRUE(Shows("THE BLOCK", arenas.labelHeader->Owner()));
    EXPECT_TRUE(Shows("THE BLOCK", nodes[0]->Owner()));
    EXPECT_TRUE(Shows("HARBOR COURT", nodes[1]->Owner()));
    EXPECT_TRUE(Shows("PRIZE: 100 10 LP", arenas.labelPrize->Owner()));
    EXPECT_TRUE(Shows("ENTRY FEE: 50", arenas.labelEntryFee->Owner()));
    EXPECT_TRUE(Shows("SPECTATE", arenas.buttonSpectate->Owner()));
    // The arenas beyond the arrows are out of sight, not under them.
    const auto hits = engine::EventSystem::RaycastAll(ScreenRect(arenas.buttonNext->Owner()).Center());
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(Within(*hits.front().gameObject, arenas.buttonNext->Owner()))
        << "a finger on the arrow reaches " << TopmostOver(arenas.buttonNext->Owner());

    // The next arrow brings the third arena, locked, to the middle; play cannot be pressed there.
    ClickOn(arenas.buttonNext->Owner());
    ClickOn(arenas.buttonNext->Owner());
    ASSERT_EQ(arenas.SelectedNode(), nodes[2]);
    EXPECT_FALSE(centred(*nodes[2])) << "the row slides to it, it does not jump";
    EXPECT_TRUE(FramesUntil([&] { return centred(*nodes[2]); }, 60));
    Keep("stadium-locked");
    EXPECT_TRUE(Shows("SKYLINE ARENA", arenas.labelHeader->Owner()));
    EXPECT_TRUE(Shows("ENTRY FEE: 1,000", arenas.labelEntryFee->Owner()));
    ASSERT_TRUE(nodes[2]->labelLock && nodes[2]->labelLock->Owner().ActiveInHierarchy());
    EXPECT_EQ(nodes[2]->labelLock->GetText(), "<sprite name=\"Keylock\"> UNLOCK TEAM STRENGTH 125");
    EXPECT_TRUE(DrawnOver("UNLOCK TEAM STRENGTH 125", nodes[2]->Owner()))
        << "the lock is drawn over its arena";
    EXPECT_FALSE(arenas.buttonPlay->IsInteractable());
    EXPECT_FALSE(nodes[1]->panelLock->ActiveSelf()) << "the second tier's 75 is within reach";

    // Back on the first arena, a player short of its fee is sent to the shop, not to match-making.
    ClickOn(arenas.buttonPrevious->Owner());
    ClickOn(arenas.buttonPrevious->Owner());
    ASSERT_EQ(arenas.SelectedNode(), nodes[0]);
    courtrover::PlayerAccount::Instance()->SetLocalVirtualCurrencyBalance("CN", 20);
    ClickOn(arenas.buttonPlay->Owner());
    Frames(20);
    Keep("stadium-short");
    EXPECT_FALSE(Menus().MenuMatch->IsOpen());
    EXPECT_NE(Menus().CurrentMenu.Get(), &arenas) << "nothing came up for the missing 30 coins";
}

// THE BLOCK's arena is not on the device: its node shows the download, "DOWNLOADING..." over a bar that
// fills as the pack comes, and play and spectate wait. A download that breaks off shows "DOWNLOAD FAILED"
// and keeps them waiting; the arenas opened again try once more, and once the pack is there the widget
// fades away and play can be pressed.
TEST_F(CompetitionScreensInAWindow, AnArenaNotOnTheDeviceIsDownloadedBeforeItCanBePlayed) {
    using Status = courtrover::GameEngineAddressableAssetPack::Status;
    engine::Addressables& assets = engine::Addressables::Current();
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    ASSERT_NE(assets.Pack("StadiumTheBlock")->state, engine::AssetPackState::Downloaded)
        << "the arena's pack is fetched on demand";
    // Its 8 MB at 128 KB a frame, broken off half way.
    assets.SetDownloadBytesPerFrame(1 << 17);
    assets.InjectDownloadFailure("StadiumTheBlock", "connection lost", 4 << 20);
    ASSERT_NO_FATAL_FAILURE(CardClicked("1vs1"));
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuStadium.Get()); }));
    courtrover::MenuStadium& arenas = *Menus().MenuStadium;
    const auto block = [&]() -> courtrover::PanelStadiumNode& { return *arenas.Nodes().at(0); };
    ASSERT_EQ(arenas.SelectedNode(), &block());
    ASSERT_TRUE(block().panelDownload && block().assetPack);
    Frames(10);
    const courtrover::PanelDownload& widget = *block().panelDownload;
    ASSERT_TRUE(widget.Owner().ActiveInHierarchy());
    Keep("stadium-downloading");
    EXPECT_TRUE(Shows("DOWNLOADING...", widget.Owner()));
    const float progress = widget.progressDownload->Value();
    EXPECT_GT(progress, 0.05f);
    EXPECT_LT(progress, 0.5f);
    const engine::SceneObject& bar = widget.progressDownload->Owner();
    EXPECT_NEAR(ScreenRect(Part(widget, "ProgressDownload/Fill")).width / ScreenRect(bar).width, progress,
                0.05f)
        << "the bar is drawn filled as far as the pack has come";
    EXPECT_FALSE(arenas.buttonPlay->IsInteractable());
    EXPECT_FALSE(arenas.buttonSpectate->IsInteractable());

    ASSERT_TRUE(FramesUntil([&] { return block().assetPack->downloadStatus == Status::Failed; }, 20));
    Frames(3);
    Keep("stadium-download-failed");
    EXPECT_TRUE(Shows("DOWNLOAD FAILED", widget.Owner()));
    EXPECT_FALSE(arenas.buttonPlay->IsInteractable());
    ClickOn(block().Owner());
    Frames(5);
    EXPECT_EQ(Menus().CurrentMenu.Get(), &arenas) << "a tap on the arena plays only once it is there";

    assets.ClearInjectedFailures();
    PressKey(SDLK_ESCAPE);
    ASSERT_NO_FATAL_FAILURE(ModeCardClicked("1vs1"));
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuStadium.Get()); }));
    ASSERT_TRUE(FramesUntil([&] { return block().assetPack->downloadStatus == Status::Success; }, 20))
        << "the arenas opened again fetch the pack once more";
    EXPECT_TRUE(block().panelDownload->Owner().ActiveSelf()) << "fading out over a second";
    ASSERT_TRUE(FramesUntil([&] { return !block().panelDownload->Owner().ActiveSelf(); }, 15));
    EXPECT_TRUE(arenas.buttonPlay->IsInteractable());
    EXPECT_TRUE(arenas.buttonSpectate->IsInteractable());
}

TEST_F(CompetitionScreensInAWindow, TheRentalFeeQuestionIsAnsweredInADialogItsButtonCloses) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    ASSERT_NO_FATAL_FAILURE(CardClicked("1vs1"));
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuStadium.Get()); }));
    courtrover::MenuStadium& arenas = *Menus().MenuStadium;
    Frames(10);
    ClickOn(arenas.buttonInfo->Owner());
    ASSERT_TRUE(FramesUntil([] { return TopDialog() && Opened(TopDialog()); }));
    Frames(5);
    Keep("stadium-rental-fee");
    courtrover::Dialog& dialog = *TopDialog();
    ASSERT_EQ(courtrover::StadiumManager::GetStadiumRake(arenas.SelectedNode()->stadium.get()), 10);
    EXPECT_EQ(dialog.labelTitle->GetText(), "WINNER GETS THE PRIZE AFTER DEDUCTING A 10% RENTAL FEE");
    EXPECT_TRUE(DrawnOver("WINNER GETS THE PRIZE", dialog.Owner()));
    ASSERT_TRUE(dialog.panelButtonLeft && dialog.panelButtonLeft->ActiveInHierarchy())
        << "no way to close it";
    ClickOn(*dialog.panelButtonLeft);
    ASSERT_TRUE(FramesUntil([&] { return Menus().CurrentMenu.Get() == &arenas; }));
}

TEST_F(CompetitionScreensInAWindow, ALeagueArenaShowsWhatTheNextLeaguePaysAndThePinnacleExplainsItselfFirst) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub(
        [this](courtrover::backend::StoreTransaction& store) { StoreGroupOfForty(store, 10, 2 * kHour); }));
    courtrover::CobaltTestTeamStrengthUnlock::SetUserTeamStrength([] { return 300; });
    ASSERT_NO_FATAL_FAILURE(CardClicked("1vs1"));
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuStadium.Get()); }));
    courtrover::MenuStadium& arenas = *Menus().MenuStadium;
    Frames(10);
    // The arrows step to the league arena from wherever the choice opened.
    const std::vector<courtrover::PanelStadiumNode*> nodes = arenas.Nodes();
    const auto indexOf = [&](const courtrover::PanelStadiumNode* node) {
        return static_cast<int>(std::find(nodes.begin(), nodes.end(), node) - nodes.begin());
    };
    int leagueIndex = -1;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i]->stadium->itemID == "stadium_league") leagueIndex = static_cast<int>(i);
    ASSERT_GE(leagueIndex, 0);
    for (int step = 0; step < 8 && indexOf(arenas.SelectedNode()) != leagueIndex; ++step)
        ClickOn((indexOf(arenas.SelectedNode()) < leagueIndex ? arenas.buttonNext : arenas.buttonPrevious)
                    ->Owner());
    Frames(20);
    Keep("stadium-league-node");
    auto* league = dynamic_cast<courtrover::PanelStadiumLeagueNode*>(arenas.SelectedNode());
    ASSERT_TRUE(league) << "the league arena has its league node";
    EXPECT_TRUE(Shows("STREET LEAGUE ARENA", arenas.labelHeader->Owner()));
    ASSERT_TRUE(league->panelNextLeague->ActiveInHierarchy());
    EXPECT_TRUE(DrawnOver("COLLEGE", *league->panelNextLeague)) << "the next league's name on its panel";
    EXPECT_TRUE(DrawnOver("LP", *league->panelNextLeague)) << "what its arena pays there";
    EXPECT_FALSE(arenas.panelLeagueArenaUpgraded->ActiveInHierarchy()) << "a new player's first league";
    EXPECT_TRUE(DrawnOver("ENDS IN: 1H, 59M", *arenas.panelLeagueEnds))
        << "the league's time left: " << arenas.panelLeagueEnds->ActiveInHierarchy() << " "
        << arenas.labelLeagueEnds->GetText();

    // The bar: the player's disc where 10th of 40 stands (Q = 25), on the bar in the staying zone's
    // colour, and STREET's 5 % promotion zone in green at the bar's right end.
    ASSERT_TRUE(league->marker->Owner().ActiveInHierarchy());
    const engine::Rect bar = ScreenRect(league->rectSlider->Owner());
    const float scale = bar.width / league->rectSlider->GetRect().width;
    const float w = league->rectSlider->GetRect().width;
    EXPECT_NEAR(ScreenRect(league->marker->Owner()).XMin(), bar.XMin() + (w / 99 * 75 + 4) * scale, 1.5f);
    const engine::Color32 disc = PixelIn(league->marker->Owner(), 0.15f, 0.5f);
    EXPECT_GT(disc.r, 230) << "the marker's disc is drawn";
    EXPECT_GT(disc.b, 230);
    const engine::Color32 staying = PixelIn(league->rectSlider->Owner(), 0.2f, 0.5f);
    EXPECT_GT(staying.r, 200) << "the bar takes the staying colour";
    EXPECT_LT(staying.b, 90);
    const engine::Color32 promoting = PixelIn(league->areaPromote->Owner(), 0.5f, 0.5f);
    EXPECT_GT(promoting.g, 180) << "the promotion zone";
    EXPECT_LT(promoting.r, 130);
    EXPECT_NEAR(ScreenRect(league->areaPromote->Owner()).XMax(), bar.XMax(), 1.5f);

    ClickOn(arenas.buttonNext->Owner());
    Frames(10);
    ASSERT_TRUE(Shows("STREET PINNACLE ARENA", arenas.labelHeader->Owner()));
    ClickOn(arenas.buttonPlay->Owner());
    ASSERT_TRUE(FramesUntil([] { return TopDialog() && Opened(TopDialog()); }));
    Frames(5);
    Keep("stadium-pinnacle-dialog");
    courtrover::Dialog& dialog = *TopDialog();
    EXPECT_TRUE(DrawnOver("PINNACLE ARENA", dialog.Owner()));
    EXPECT_TRUE(DrawnOver("DON'T SHOW", dialog.Owner()));
    EXPECT_FALSE(Menus().MenuMatch->IsOpen()) << "no match-making before the explanation is answered";
}

TEST_F(CompetitionScreensInAWindow, TheWinStreakCardFetchesAnEventAndItsScreenShowsTheSlotsPrizesAndPrice) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    ASSERT_NO_FATAL_FAILURE(CardClicked("WinStreak"));
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuWinStreak.Get()); }))
        << "the card of a fetched event opens no screen";
    courtrover::MenuWinStreak& screen = *Menus().MenuWinStreak;
    Frames(20);
    Keep("win-streak");
    EXPECT_EQ(ReadOnly("WinStreak")["Event"]["TitleID"], "winstreak_weekend") << "fetched from the back end";

    std::vector<courtrover::PanelWinStreakWinEntry*> slots;
    for (engine::Transform* child : screen.rowWins->Children())
        slots.push_back(child->Owner().GetComponent<courtrover::PanelWinStreakWinEntry>());
    ASSERT_EQ(slots.size(), 12u);
    EXPECT_TRUE(slots[0]->background->ActiveSelf());
    const float plain = ScreenRect(slots[0]->Owner()).width;
    for (size_t i = 1; i < slots.size(); ++i) {
        EXPECT_TRUE(slots[i]->backgroundSkewed->ActiveSelf()) << i;
        EXPECT_NEAR(ScreenRect(slots[i]->Owner()).width, plain * (105.0f / 112.0f), 0.5f) << i;
        EXPECT_LT(ScreenRect(slots[i - 1]->Owner()).XMax(), ScreenRect(slots[i]->Owner()).XMin()) << i;
    }
    // Each milestone's prizes stand in the panel above its slot, as nodes of their kinds.
    for (size_t slot : {2u, 5u, 11u}) {
        ASSERT_TRUE(slots[slot]->panelPrizes->ActiveInHierarchy()) << slot;
        const engine::Rect panel = ScreenRect(*slots[slot]->panelPrizes);
        const auto nodes = slots[slot]->panelPrizes->GetComponentsInChildren<courtrover::PrizeNode>();
        EXPECT_EQ(nodes.size(), slot == 2 ? 1u : slot == 5 ? 2u : 3u) << slot;
        for (const courtrover::PrizeNode* node : nodes) {
            const engine::Rect place = ScreenRect(node->Owner());
            EXPECT_TRUE(panel.Contains(place.Center())) << slot;
            EXPECT_LE(place.width, panel.width) << slot;
        }
    }
    EXPECT_TRUE(DrawnOver("500", *slots[2]->panelPrizes));
    EXPECT_TRUE(DrawnOver("1,000", *slots[5]->panelPrizes));
    EXPECT_TRUE(Shows("0 / 12", screen.labelWins->Owner()));
    EXPECT_TRUE(Shows("TOP PRIZES", screen.labelPrizeInfo->Owner()));
    EXPECT_EQ(screen.rowPrizes->Children().size(), 3u) << "the top milestone's three prizes";
    EXPECT_TRUE(DrawnOver("3,000", screen.rowPrizes->Owner()));
    EXPECT_TRUE(Shows("START STREAK", screen.buttonStartStreak->Owner()));
    EXPECT_TRUE(Shows("300", screen.labelPriceStartStreak->Owner()));
    EXPECT_FALSE(screen.buttonPlay->Owner().ActiveSelf());
    // The event's time left as the manager counts it on the server's clock (the back end's tests check the
    // event's three days), within the second the label last drew.
    const std::string left = screen.labelTime->GetText();
    const int32_t remaining = courtrover::WinStreakManager::Instance()->GetEventTimeRemaining(true);
    EXPECT_GT(remaining, 2 * 24 * 3600) << left;
    EXPECT_TRUE(left == courtrover::GameEngineMisc::SecondsToRemainingTimeStringShort(remaining, "NOW") ||
                left == courtrover::GameEngineMisc::SecondsToRemainingTimeStringShort(remaining + 1, "NOW"))
        << left;
    EXPECT_TRUE(Shows(left, screen.labelTime->Owner()));

    // The prizes button shows the top milestone's prizes full size, over the screen, until OK.
    ClickOn(screen.buttonPrizes->Owner());
    Frames(10);
    Keep("win-streak-prizes");
    courtrover::PanelWinStreakPrizes& prizes = *screen.panelWinStreakPrizes;
    ASSERT_TRUE(prizes.Owner().ActiveInHierarchy());
    EXPECT_TRUE(Shows("TOP PRIZES", prizes.labelHeader->Owner()));
    EXPECT_TRUE(Shows("WIN ALL WIN STREAK MATCHES TO WIN THESE PRIZES", prizes.labelDescription->Owner()));
    EXPECT_EQ(prizes.rewards->Children().size(), 3u);
    EXPECT_TRUE(DrawnOver("3,000", prizes.rewards->Owner()));
    EXPECT_NE(TopmostOver(screen.buttonStartStreak->Owner()), "ButtonStartStreak")
        << "the popup takes the taps";
    ClickOn(prizes.GetTransform().Find("Panel/ButtonOk")->Owner());
    EXPECT_FALSE(prizes.Owner().ActiveSelf());

    // The info button explains the streak in a dialog that only closes.
    ClickOn(screen.buttonInfo->Owner());
    ASSERT_TRUE(FramesUntil([] { return TopDialog() && Opened(TopDialog()); }));
    Frames(5);
    Keep("win-streak-info");
    courtrover::Dialog& info = *TopDialog();
    EXPECT_TRUE(DrawnOver("WIN MATCHES IN A ROW", info.Owner()));
    ASSERT_TRUE(info.panelButtonLeft && info.panelButtonLeft->ActiveInHierarchy()) << "no way to close it";
    EXPECT_TRUE(DrawnOver("OK", *info.panelButtonLeft));
    ClickOn(*info.panelButtonLeft);
    ASSERT_TRUE(FramesUntil([&] { return Menus().CurrentMenu.Get() == &screen; }));
}

}  // namespace
}  // namespace e2e
