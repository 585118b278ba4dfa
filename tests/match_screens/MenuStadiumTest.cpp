// The arena choice in the menu scene, pressed through the interface's event system on the engine clock: the
// carousel's match card opens it, a locked arena reads the strength that opens it, play goes to match-making
// for the chosen arena or to the shop when the fee is short, and the rental-fee question answers the arena's
// rent. League arenas: their node's league bar and next league, the upgrade shown once, the pinnacle
// arena's explanation before play; and the chosen arena's background fading in.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "MatchMenusFixture.h"
#include "competition/LeagueManager.h"
#include "competition/SeasonsFixture.h"
#include "competition/StadiumManager.h"
#include "competition/screens/MenuStadium.h"
#include "competition/screens/MenuStadiumLeagueNode.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "framework/SceneTransitionManager.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/PanelGameModeNode.h"
#include "ui/Dialog.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::MenuStadium;
using courtrover::PanelStadiumNode;

// THE BLOCK (tier 1, 50 coins, no rent) and HARBOR COURT (tier 2, from strength 75, 200 coins, 10 % rent).
engine::Json Arenas() {
    return engine::Json::parse(R"({"Stadiums":[
        {"Name":"THE BLOCK","ID":"stadium_block","Stadium":"StadiumTheBlock","Duration":180,"Tier":1,
         "EntryFee":{"Currency":"CN","Amount":50},"Prize":{"Currency":"CN","Amount":100},"Leaderpoints":10},
        {"Name":"HARBOR COURT","ID":"stadium_harbor","Stadium":"StadiumTheBlock","Duration":180,"Tier":2,
         "MinTeamStrength":250,"RakePercentage":10,
         "EntryFee":{"Currency":"CN","Amount":200},"Prize":{"Currency":"CN","Amount":400},"Leaderpoints":20}]})");
}

class StadiumChoice : public matchmenustest::MatchMenusFixture {
protected:
    void SetUp() override {
        MatchMenusFixture::SetUp();
        account->titleData->Stadiums = Arenas();
        auto* stadiums = courtrover::StadiumManager::Instance();
        stadiums->stadiums.clear();
        stadiums->selectedStadium.reset();
        stadiums->OnTitleDataReceived();
        courtrover::TutorialManager::Instance()->MarkStepComplete("FirstMatch");
        courtrover::TutorialManager::Instance()->MarkStepComplete("SecondMatch");
        courtrover::CobaltTestTeamStrengthUnlock::SetUserTeamStrength([this] { return strength; });
        screen = manager->MenuStadium.Get();
        ASSERT_TRUE(screen);
    }
    void TearDown() override { courtrover::CobaltTestTeamStrengthUnlock::SetUserTeamStrength({}); }
    PanelStadiumNode* Node(const std::string& id) const {
        for (PanelStadiumNode* node : screen->Nodes())
            if (node->stadium && node->stadium->itemID == id) return node;
        return nullptr;
    }
    static void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button && button->Owner().ActiveInHierarchy());
        ASSERT_TRUE(engine::EventSystem::Click(button->Owner()));
    }
    bool OnMatchMaking() const { return manager->CurrentMenu.Get() == manager->MenuMatch.Get(); }

    int32_t strength = 74;
    MenuStadium* screen = nullptr;
};

TEST_F(StadiumChoice, TheCarouselsMatchCardOpensIt) {
    manager->ShowMenu(manager->MenuGameMode.Get());
    ASSERT_TRUE(harness.StepUntil(
        [this] { return manager->MenuGameMode->menuState == GameEngineMenu::MenuState::Opened; }, 120));
    courtrover::PanelGameModeNode* card = nullptr;
    for (engine::Transform* child : manager->MenuGameMode->rectTransformNodes->Children())
        if (auto* each = child->Owner().GetComponent<courtrover::PanelGameModeNode>();
            each && each->gameMode == "1vs1")
            card = each;
    ASSERT_TRUE(card);
    Tap(card->button);
    ASSERT_TRUE(
        harness.StepUntil([this] { return screen->menuState == GameEngineMenu::MenuState::Opened; }, 120));
    EXPECT_EQ(manager->CurrentMenu.Get(), screen);
}

TEST_F(StadiumChoice, ALockedArenaReadsTheStrengthItsTierTakesAndCannotBePlayed) {
    account->SetLocalVirtualCurrencyBalance("CN", 1000);
    Open(screen);
    PanelStadiumNode* harbor = Node("stadium_harbor");
    ASSERT_TRUE(harbor);
    EXPECT_TRUE(harbor->panelLock->ActiveSelf());
    EXPECT_EQ(harbor->labelLock->GetText(), "<sprite name=\"Keylock\"> UNLOCK TEAM STRENGTH 75");
    EXPECT_FALSE(Node("stadium_block")->panelLock->ActiveSelf());
    // The first build opens on the last arena the team unlocks: THE BLOCK.
    EXPECT_EQ(screen->SelectedNode(), Node("stadium_block"));
    Tap(screen->buttonNext);
    EXPECT_EQ(screen->SelectedNode(), harbor);
    EXPECT_EQ(courtrover::StadiumManager::Instance()->selectedStadium, harbor->stadium);
    EXPECT_EQ(screen->labelHeader->GetText(), "HARBOR COURT");
    EXPECT_FALSE(screen->buttonPlay->IsInteractable());
    screen->OnPlayClicked();
    harness.StepFrames(30);
    EXPECT_FALSE(OnMatchMaking());

    // Strong enough now, the lock goes.
    strength = 75;
    screen->Select(harbor);
    harbor->UpdateLock();
    EXPECT_FALSE(harbor->panelLock->ActiveSelf());
    Open(screen);
    EXPECT_EQ(screen->SelectedNode(), Node("stadium_harbor")) << "the last unlocked arena the coins pay";
}

// The next arrow slides the row to the next arena over frames: as it nears the middle its frame takes the
// chosen colour, its preview grows to the whole and its node to its full height; the arena it leaves
// shrinks back, its preview leaning towards the middle.
TEST_F(StadiumChoice, TheCarouselSlidesToTheChosenArenaGrowingItAsItNearsTheMiddle) {
    Open(screen);
    PanelStadiumNode* block = Node("stadium_block");
    PanelStadiumNode* harbor = Node("stadium_harbor");
    ASSERT_EQ(screen->SelectedNode(), block);
    const auto scale = [](const PanelStadiumNode* node) {
        return node->imagePreview->GetTransform().LocalScale().x;
    };
    const auto height = [](const PanelStadiumNode* node) {
        return node->Owner().GetRectTransform()->SizeDelta().y;
    };
    const auto frame = [](const PanelStadiumNode* node) {
        return node->Owner().GetComponent<engine::Image>()->GetColor();
    };
    EXPECT_FLOAT_EQ(scale(block), 1);
    EXPECT_FLOAT_EQ(scale(harbor), harbor->previewScale);
    EXPECT_FLOAT_EQ(height(harbor), harbor->lowestMaskHeight);
    EXPECT_EQ(frame(block), block->colorSelected);

    Tap(screen->buttonNext);
    ASSERT_EQ(screen->SelectedNode(), harbor);
    harness.StepFrames(2);
    EXPECT_GT(scale(harbor), harbor->previewScale) << "on its way";
    EXPECT_LT(scale(harbor), 0.99f) << "not there at once";
    harness.Advance(1);
    EXPECT_NEAR(scale(harbor), 1, 1e-3);
    EXPECT_NEAR(height(harbor), harbor->highestMaskHeight, 0.1f);
    EXPECT_NEAR(scale(block), block->previewScale, 1e-3);
    EXPECT_NEAR(height(block), block->lowestMaskHeight, 0.1f);
    EXPECT_EQ(frame(block), block->colorNotSelected);
    const engine::Color chosen = frame(harbor);
    EXPECT_NEAR(chosen.b, harbor->colorSelected.b, 1e-3);
    EXPECT_GT(block->imagePreview->Owner().GetRectTransform()->AnchoredPosition().x, 0)
        << "left of the middle the preview leans right";
    const auto* row = screen->rowNodes->Owner().GetRectTransform();
    EXPECT_NEAR(row->AnchoredPosition().x, -harbor->GetTransform().LocalPosition().x, 0.5f) << "centred";
}

TEST_F(StadiumChoice, PlayShortOfTheFeeStaysOffMatchMaking) {
    account->SetLocalVirtualCurrencyBalance("CN", 49);
    Open(screen);
    ASSERT_EQ(screen->SelectedNode(), Node("stadium_block"));
    Tap(screen->buttonPlay);
    harness.StepFrames(30);
    EXPECT_FALSE(OnMatchMaking());
    EXPECT_TRUE(Sent("StartMatch").empty());
}

TEST_F(StadiumChoice, PlayGoesToMatchMakingForTheChosenArena) {
    account->SetLocalVirtualCurrencyBalance("CN", 50);
    Open(screen);
    ASSERT_EQ(screen->SelectedNode(), Node("stadium_block"));
    Answer("StartMatch", engine::Json{{"MatchConfiguration", matchmenustest::Configuration()}});
    Tap(screen->buttonPlay);
    ASSERT_TRUE(harness.StepUntil([this] { return OnMatchMaking(); }, 120));
    ASSERT_EQ(SendTimes("StartMatch", 1, 6).size(), 1u);
    EXPECT_EQ(Sent("StartMatch")[0]["TierID"], "stadium_block");
}

TEST_F(StadiumChoice, TheRentalFeeQuestionAnswersTheArenasRent) {
    strength = 75;
    account->SetLocalVirtualCurrencyBalance("CN", 0);
    Open(screen);
    const struct {
        const char* id;
        const char* text;
    } kRents[] = {{"stadium_block", "THERE IS NO RENTAL FEE FOR THIS STADIUM!"},
                  {"stadium_harbor", "WINNER GETS THE PRIZE AFTER DEDUCTING A 10% RENTAL FEE"}};
    for (const auto& rent : kRents) {
        screen->Select(Node(rent.id));
        Tap(screen->buttonInfo);
        courtrover::Dialog* dialog = nullptr;
        ASSERT_TRUE(harness.StepUntil(
            [&] {
                dialog = dynamic_cast<courtrover::Dialog*>(manager->CurrentMenu.Get());
                return dialog && dialog->menuState == GameEngineMenu::MenuState::Opened;
            },
            120))
            << rent.id;
        EXPECT_EQ(dialog->labelTitle->GetText(), rent.text);
        dialog->OnCloseClicked();
        ASSERT_TRUE(harness.StepUntil([&] { return manager->CurrentMenu.Get() == screen; }, 120));
    }
}

TEST_F(StadiumChoice, SpectateCoversTheScreenAndAsksForTheArenasSceneEightTenthsOfASecondLater) {
    Open(screen);
    screen->Select(Node("stadium_block"));
    courtrover::SceneTransitionManager& transitions = *courtrover::SceneTransitionManager::Instance();
    transitions.returnToMenu = "MenuMain";
    Tap(screen->buttonSpectate);
    const double tapped = engine::Time::ScaledTimeAsDouble();
    EXPECT_TRUE(screen->spectateLoading->ActiveInHierarchy());
    Tap(screen->buttonSpectate);
    ASSERT_TRUE(harness.StepUntil([&] { return transitions.returnToMenu == "MenuStadium"; }, 120))
        << "the arena's scene is never asked for";
    const double asked = engine::Time::ScaledTimeAsDouble();
    EXPECT_NEAR(asked - tapped, MenuStadium::kSpectateDelay, 2.0 / 60);
}

// The league bar of W = 990: a group under 100 places the marker by the share above the player, a larger
// one by the place itself; the zones are the league's percentages of the width.
TEST(StadiumLeagueBar, PlacesTheMarkerAndTheZones) {
    const struct {
        int32_t entries, position;
        float marker;
    } kCases[] = {
        {40, 10, 990.0f / 99 * 75 + 4},          // Q = 25
        {40, 1, 990.0f / 99 * (99 - 1.5f) + 4},  // Q = 2.5: in reals, not whole numbers
        {150, 10, 990.0f / 99 * 90 + 4},         // 100 entries or more: Q = P
        {1, 1, 4},                               // the only entry is the last share
        {0, 7, 990.0f / 99 * 93 + 4},            // no count: the place itself
    };
    for (const auto& each : kCases) {
        const courtrover::StadiumLeagueBar bar = courtrover::LeagueBarOf(
            990, {.position = each.position, .entries = each.entries, .demote = 20, .promote = 10});
        EXPECT_NEAR(bar.marker, each.marker, 1e-3) << each.entries << " entries, place " << each.position;
        EXPECT_FLOAT_EQ(bar.demoteFrom, 0);
        EXPECT_FLOAT_EQ(bar.demoteWidth, 198);
        EXPECT_FLOAT_EQ(bar.stayFrom, 198);
        EXPECT_FLOAT_EQ(bar.stayWidth, 693);
        EXPECT_FLOAT_EQ(bar.promoteFrom, 891);
        EXPECT_FLOAT_EQ(bar.promoteWidth, 99);
    }
}

// THE BLOCK, a league arena and the pinnacle arena, each paying by league; three leagues, the player in the
// middle one.
engine::Json LeagueArenas() {
    engine::Json arenas = Arenas();
    const auto progression = engine::Json::parse(R"([
        {"EntryFee":{"Currency":"CN","Amount":10},"Prize":{"Currency":"CN","Amount":100},"Leaderpoints":5,
         "Stadium":"StadiumStreet"},
        {"EntryFee":{"Currency":"CN","Amount":20},"Prize":{"Currency":"CN","Amount":200},"Leaderpoints":10,
         "Stadium":"StadiumCollege"},
        {"EntryFee":{"Currency":"CN","Amount":30},"Prize":{"Currency":"CN","Amount":300},"Leaderpoints":15,
         "Stadium":"StadiumPro"}])");
    arenas["Stadiums"].erase(1);
    arenas["Stadiums"].push_back({{"Name", "LEAGUE"},
                                  {"ID", "stadium_league"},
                                  {"Stadium", "StadiumStreet"},
                                  {"Duration", 180},
                                  {"Tier", 1},
                                  {"IsLeagueStadium", true},
                                  {"LeagueProgression", progression}});
    arenas["Stadiums"].push_back({{"Name", "PINNACLE"},
                                  {"ID", "stadium_pinnacle"},
                                  {"Stadium", "StadiumStreet"},
                                  {"Duration", 180},
                                  {"Tier", 1},
                                  {"IsPinnacle", true},
                                  {"LeagueProgression", progression}});
    return arenas;
}

class LeagueArenaChoice : public StadiumChoice {
protected:
    static constexpr int32_t kGroupSize = 40;
    void SetUp() override {
        StadiumChoice::SetUp();
        account->titleData->Leagues = engine::Json::parse(R"({"LeagueConfigurations":[
            {"Name":"STREET","Image":"Street"},{"Name":"COLLEGE","Image":"College","Demote":20,"Promote":10},
            {"Name":"PRO","Image":"Pro"}]})");
        account->titleData->Stadiums = LeagueArenas();
        auto* stadiums = courtrover::StadiumManager::Instance();
        stadiums->stadiums.clear();
        stadiums->selectedStadium.reset();
        stadiums->OnTitleDataReceived();
        account->userProfile.userStatistics["League"] = 1;
        // Groups of 40 are full ones: a running group the test holds is the player's cached league, which
        // the arena's node does not ask for again.
        account->titleData->GameSettings_->LeagueSize = kGroupSize;
        account->SetLocalVirtualCurrencyBalance("CN", 1000);
        strength = 1000;
        auto& saved = courtrover::GameEngineStorage::Instance()->plist;
        for (const char* id : {"stadium_league", "stadium_pinnacle"})
            saved.Remove(std::string(MenuStadium::kLastLeague) + id);
        saved.Remove(MenuStadium::kHidePinnacleInfo);
        // The hub beneath asked for the league as it opened, and its answer (a failure: nothing is scripted
        // yet) would replace a group a test holds. Queries are answered in the order asked: once one asked
        // after it is answered, so is the hub's.
        bool answered = false;
        courtrover::LeagueManager::Instance()->QueryLeague(
            {}, [&answered](const std::optional<courtrover::League>&) { answered = true; });
        ASSERT_TRUE(harness.StepUntil([&answered] { return answered; }, 60 * 60));
        transport->ClearRequests();
    }
    void TearDown() override {
        courtrover::LeagueManager::Instance()->Reset();
        StadiumChoice::TearDown();
    }
    // The league manager holds a group of `entries`, the player's own entry at `position`, its cycle
    // ending `secondsLeft` from now.
    static void HoldGroup(int32_t entries, int32_t position, double secondsLeft = 3600) {
        courtrover::League group;
        group.leagueEntries.emplace(static_cast<size_t>(entries));
        for (int32_t i = 0; i < entries; ++i)
            (*group.leagueEntries)[static_cast<size_t>(i)].Position = i + 1;
        group.leagueEntrySelf = (*group.leagueEntries)[static_cast<size_t>(position - 1)];
        group.leagueActive = courtrover::LeagueActive{
            .Current = 1, .LeagueEnds = engine::Time::UtcNow() + engine::TimeSpan::FromSeconds(secondsLeft)};
        courtrover::LeagueManager::Instance()->league = std::move(group);
    }
    // "QueryLeague"'s answer: a group of `entries` running for a day, the player's own entry first and
    // `position`th by score.
    static engine::Json GroupReply(int32_t entries, int32_t position) {
        courtrover::League group;
        group.leagueActive = courtrover::LeagueActive{
            .Current = 1, .LeagueEnds = engine::Time::UtcNow() + engine::TimeSpan::FromSeconds(86400)};
        group.leagueEntries.emplace(static_cast<size_t>(entries));
        for (int32_t i = 0; i < entries; ++i) {
            courtrover::LeaderboardEntry& entry = (*group.leagueEntries)[static_cast<size_t>(i)];
            entry.PlayFabId = i == 0 ? "PLAYER1" : "P" + std::to_string(i);
            entry.Score = i == 0 ? 1000 : i < position ? 1000 + i : i;
        }
        return engine::Json{{"League", engine::ToJson(group)}};
    }
    courtrover::PanelStadiumLeagueNode* LeagueNode(const std::string& id) const {
        return dynamic_cast<courtrover::PanelStadiumLeagueNode*>(Node(id));
    }
    // Away to the main menu and back: the carousel is built again.
    void Reopen() {
        Open(manager->MenuMain.Get());
        Open(screen);
    }
    courtrover::Dialog* OpenDialog() {
        courtrover::Dialog* dialog = nullptr;
        harness.StepUntil(
            [&] {
                dialog = dynamic_cast<courtrover::Dialog*>(manager->CurrentMenu.Get());
                return dialog && dialog->menuState == GameEngineMenu::MenuState::Opened;
            },
            120);
        return dialog;
    }
};

// The player's own picture rides the marker, framed in gold only while his pass gives the golden frame.
TEST_F(LeagueArenaChoice, TheLeagueNodeShowsThePlayersPictureInTheFrameHisPassGives) {
    const auto picture = std::make_shared<engine::Sprite>();
    account->userProfile.userProfilePicture = picture;
    const courtrover::GameProfile* profile = courtrover::GameProfile::InstanceIfAwake();
    ASSERT_TRUE(profile);
    ASSERT_NE(profile->colorProfileFrameGolden, profile->colorProfileFrameDefault);
    courtrover::SeasonConfiguration running = seasonstest::SeasonAt("S7", -1, 24);
    running.SeasonPerks = std::vector<courtrover::SeasonPerk>{{"GoldenFrame", 0}};
    seasonstest::Configure({running});
    seasonstest::Join("S7", false);
    HoldGroup(40, 10);
    Open(screen);
    courtrover::PanelStadiumLeagueNode* node = LeagueNode("stadium_league");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->imagePlayerProfile->GetSprite(), picture);
    EXPECT_EQ(node->imageProfileFrame->GetColor(), profile->colorProfileFrameDefault) << "without the pass";

    seasonstest::Join("S7", true);
    Reopen();
    node = LeagueNode("stadium_league");
    EXPECT_EQ(node->imageProfileFrame->GetColor(), profile->colorProfileFrameGolden) << "with the pass";
}

TEST_F(LeagueArenaChoice, ALeagueNodeShowsTheLeaguesAroundThePlayersTheBarAndWhatTheNextLeaguePays) {
    HoldGroup(40, 10);
    Open(screen);
    ASSERT_FALSE(LeagueNode("stadium_block")) << "an arena that does not pay by league has the plain node";
    courtrover::PanelStadiumLeagueNode* node = LeagueNode("stadium_league");
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->imageLeaguePrevious->Owner().ActiveSelf());
    EXPECT_TRUE(node->imageLeagueNext->Owner().ActiveSelf());
    ASSERT_TRUE(node->panelNextLeague->ActiveSelf());
    EXPECT_EQ(node->labelNextLeague->GetText(), "PRO");
    EXPECT_NE(node->labelNextPrize->GetText().find("15 LP"), std::string::npos)
        << node->labelNextPrize->GetText();
    EXPECT_EQ(node->labelPosition->GetText(), "10");
    const float width = node->rectSlider->GetRect().width;
    EXPECT_NEAR(node->marker->AnchoredPosition().x, width / 99 * 75 + 4, 1e-3);
    EXPECT_EQ(node->imageProgress->GetColor(), node->colorStay) << "10th of 40 neither goes up nor down";
    EXPECT_NEAR(node->areaDemote->SizeDelta().x, width / 100 * 20, 1e-3) << "the player's league's zones";
    EXPECT_NEAR(node->areaPromote->AnchoredPosition().x, width / 100 * 90, 1e-3);

    Tap(screen->buttonPrevious);
    ASSERT_EQ(screen->SelectedNode(), node);
    EXPECT_EQ(screen->labelHeader->GetText(), "COLLEGE LEAGUE ARENA");
    EXPECT_NE(screen->labelPrize->GetText().find("10 LP"), std::string::npos) << "the player's league pays";
    EXPECT_TRUE(screen->buttonPlay->IsInteractable());

    // In the last league there is no league above and nothing more to win.
    account->userProfile.userStatistics["League"] = 2;
    Reopen();
    node = LeagueNode("stadium_league");
    EXPECT_TRUE(node->imageLeaguePrevious->Owner().ActiveSelf());
    EXPECT_FALSE(node->imageLeagueNext->Owner().ActiveSelf());
    EXPECT_FALSE(node->panelNextLeague->ActiveSelf());
}

// The bar's colour follows where the player's place falls in the player's league (COLLEGE: the top 10 %
// go up, the bottom 20 % down); without a group of the player there is no marker.
TEST_F(LeagueArenaChoice, TheBarsColourIsThatOfTheZoneThePlayersPlaceFallsIn) {
    const struct {
        int32_t position;
        engine::Color courtrover::PanelStadiumLeagueNode::*color;
    } kCases[] = {
        {4, &courtrover::PanelStadiumLeagueNode::colorPromote},  // 10 % of 40: the first four
        {5, &courtrover::PanelStadiumLeagueNode::colorStay},
        {32, &courtrover::PanelStadiumLeagueNode::colorStay},
        {33, &courtrover::PanelStadiumLeagueNode::colorDemote},  // 20 % of 40: the last eight
    };
    for (const auto& each : kCases) {
        HoldGroup(40, each.position);
        Reopen();
        const courtrover::PanelStadiumLeagueNode* node = LeagueNode("stadium_league");
        ASSERT_TRUE(node);
        EXPECT_TRUE(node->marker->Owner().ActiveSelf());
        EXPECT_EQ(node->labelPosition->GetText(), std::to_string(each.position));
        EXPECT_EQ(node->imageProgress->GetColor(), (*node).*each.color) << "place " << each.position;
    }
    courtrover::LeagueManager::Instance()->league.reset();
    Reopen();
    EXPECT_FALSE(LeagueNode("stadium_league")->marker->Owner().ActiveSelf()) << "no group, no place";
}

// While a league arena is chosen the screen counts its league down every half second; once the cycle is
// over the count goes and the node asks for the league again, drawing what it then holds.
TEST_F(LeagueArenaChoice, TheChosenLeagueArenaCountsTheLeagueDownAndRefreshesItOnceOver) {
    HoldGroup(40, 10, 2 * 3600 + 30 * 60 + 0.4);
    Open(screen);
    screen->Select(Node("stadium_block"));
    EXPECT_FALSE(screen->panelLeagueEnds->ActiveSelf()) << "an arena that does not pay by league";
    courtrover::PanelStadiumLeagueNode* node = LeagueNode("stadium_league");
    screen->Select(node);
    ASSERT_TRUE(screen->panelLeagueEnds->ActiveSelf());
    EXPECT_EQ(screen->labelLeagueEnds->GetText(), "ENDS IN: 2H, 30M");

    // Up to 0.4 s before the end, in minutes and then in seconds; the back end then places the player 5th.
    Answer("QueryLeague", GroupReply(kGroupSize, 5));
    harness.Advance(2 * 3600 + 29 * 60, 60);
    harness.Advance(29, 1);
    harness.Advance(1);
    EXPECT_EQ(screen->labelLeagueEnds->GetText(), "ENDS IN: 30S") << "redrawn as it runs";
    harness.Advance(30, 1);
    EXPECT_TRUE(screen->panelLeagueEnds->ActiveSelf());
    EXPECT_EQ(node->labelPosition->GetText(), "10");
    EXPECT_TRUE(Sent("QueryLeague").empty()) << "nothing asked for before the end";
    harness.Advance(0.4f + MenuStadium::kLeagueTimePeriod + 0.05f);
    harness.StepFrames(5);
    EXPECT_EQ(Sent("QueryLeague").size(), 1u) << "the league asked for again once over";
    EXPECT_EQ(node->labelPosition->GetText(), "5") << "and drawn as answered";
    EXPECT_EQ(screen->labelLeagueEnds->GetText(), "ENDS IN: 21H, 29M") << "the next cycle counted down";
    harness.Advance(2 * MenuStadium::kLeagueTimePeriod);
    EXPECT_EQ(Sent("QueryLeague").size(), 1u) << "a running group is not asked for again";
}

TEST_F(LeagueArenaChoice, WithoutLeaguesTheLeagueArenasAreNotOffered) {
    account->titleData->Leagues.reset();
    Open(screen);
    EXPECT_TRUE(Node("stadium_block"));
    EXPECT_FALSE(Node("stadium_league"));
    EXPECT_FALSE(Node("stadium_pinnacle"));
}

TEST_F(LeagueArenaChoice, ALeagueArenaChosenInAHigherLeagueShowsItsUpgradeOnce) {
    // The first build opens on the last arena the team unlocks: the pinnacle arena, first seen in league 1.
    Open(screen);
    ASSERT_EQ(screen->SelectedNode(), LeagueNode("stadium_pinnacle"));
    ASSERT_TRUE(screen->panelLeagueArenaUpgraded->ActiveSelf());
    EXPECT_EQ(screen->labelUpgradedLeague->GetText(), "COLLEGE PINNACLE ARENA");
    screen->OnUpgradedCloseClicked();
    screen->Select(Node("stadium_block"));
    EXPECT_FALSE(screen->panelLeagueArenaUpgraded->ActiveSelf()) << "THE BLOCK does not pay by league";
    Tap(screen->buttonNext);
    ASSERT_EQ(screen->SelectedNode(), LeagueNode("stadium_league"));
    ASSERT_TRUE(screen->panelLeagueArenaUpgraded->ActiveSelf()) << "each arena keeps its own league";
    EXPECT_EQ(screen->labelUpgradedLeague->GetText(), "COLLEGE LEAGUE ARENA");
    EXPECT_NE(screen->labelUpgradedPrize->GetText().find("10 LP"), std::string::npos)
        << screen->labelUpgradedPrize->GetText();
    screen->OnUpgradedCloseClicked();
    Tap(screen->buttonPrevious);
    Tap(screen->buttonNext);
    EXPECT_FALSE(screen->panelLeagueArenaUpgraded->ActiveSelf()) << "the same league again";
    Reopen();
    EXPECT_FALSE(screen->panelLeagueArenaUpgraded->ActiveSelf()) << "reopened in the same league";

    account->userProfile.userStatistics["League"] = 2;
    Reopen();
    EXPECT_TRUE(screen->panelLeagueArenaUpgraded->ActiveSelf()) << "promoted since";
    account->userProfile.userStatistics["League"] = 0;
    Reopen();
    EXPECT_FALSE(screen->panelLeagueArenaUpgraded->ActiveSelf()) << "demoted";
}

TEST_F(LeagueArenaChoice, ThePinnacleArenaExplainsItselfBeforePlayUntilToldNotTo) {
    Open(screen);
    screen->Select(LeagueNode("stadium_pinnacle"));
    Tap(screen->buttonPlay);
    courtrover::Dialog* dialog = OpenDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->labelHeader->GetText(), "PINNACLE ARENA");
    ASSERT_TRUE(dialog->image);
    EXPECT_FALSE(dialog->image->Owner().ActiveSelf());
    EXPECT_TRUE(Sent("StartMatch").empty());

    // The right button ticks "do not show again" and keeps the dialog; ticked twice it is clear again.
    auto& saved = courtrover::GameEngineStorage::Instance()->plist;
    for (const bool ticked : {true, false, true}) {
        dialog->OnRightButtonClicked();
        harness.StepFrames(3);
        EXPECT_EQ(manager->CurrentMenu.Get(), dialog);
        EXPECT_EQ(dialog->image->Owner().ActiveSelf(), ticked);
        EXPECT_EQ(saved.getBool(MenuStadium::kHidePinnacleInfo), ticked);
    }
    Answer("StartMatch", engine::Json{{"MatchConfiguration", matchmenustest::Configuration()}});
    dialog->OnLeftButtonClicked();
    ASSERT_TRUE(harness.StepUntil([this] { return OnMatchMaking(); }, 120));

    // Told not to, play goes on at once.
    Reopen();
    screen->Select(LeagueNode("stadium_pinnacle"));
    Tap(screen->buttonPlay);
    harness.StepFrames(3);
    EXPECT_FALSE(dynamic_cast<courtrover::Dialog*>(manager->CurrentMenu.Get()));
}

TEST_F(LeagueArenaChoice, ClosingThePinnacleExplanationShowsItAgainNextTime) {
    courtrover::GameEngineStorage::Instance()->plist.setBool(MenuStadium::kHidePinnacleInfo, false);
    Open(screen);
    screen->Select(LeagueNode("stadium_pinnacle"));
    Tap(screen->buttonPlay);
    courtrover::Dialog* dialog = OpenDialog();
    ASSERT_TRUE(dialog);
    dialog->OnRightButtonClicked();
    dialog->OnCloseClicked();
    ASSERT_TRUE(harness.StepUntil([&] { return manager->CurrentMenu.Get() == screen; }, 120));
    EXPECT_FALSE(courtrover::GameEngineStorage::Instance()->plist.getBool(MenuStadium::kHidePinnacleInfo));
    EXPECT_FALSE(OnMatchMaking());
}

// Each arena's background fades in over the one before: over a second on the first choice after opening,
// over half a second afterwards.
TEST_F(StadiumChoice, TheChosenArenasBackgroundFadesInOverThePreviousOne) {
    auto* stadiums = courtrover::StadiumManager::Instance();
    const auto block = std::make_shared<engine::Sprite>();
    const auto street = std::make_shared<engine::Sprite>();
    stadiums->stadiumResources = {{"StadiumTheBlock", nullptr, block}, {"StadiumStreet", nullptr, street}};
    account->titleData->Stadiums = Arenas();
    account->titleData->Stadiums->at("Stadiums")[1]["Stadium"] = "StadiumStreet";
    stadiums->stadiums.clear();
    stadiums->OnTitleDataReceived();
    account->SetLocalVirtualCurrencyBalance("CN", 0);
    Open(screen);
    ASSERT_EQ(screen->SelectedNode(), Node("stadium_block"));
    engine::Image& fading = *screen->imageBackgroundFading;
    EXPECT_EQ(fading.GetSprite(), block);
    const auto alpha = [&] { return fading.GetColor().a; };
    // The opening took some frames of the fade already.
    const float opened = alpha();
    ASSERT_LT(opened, 0.6f);
    harness.Advance(0.25f);
    EXPECT_NEAR(alpha() - opened, 0.25f, 0.04f) << "a quarter of the first selection's second";
    harness.Advance(0.8f);
    EXPECT_FLOAT_EQ(alpha(), 1);

    Tap(screen->buttonNext);
    EXPECT_EQ(fading.GetSprite(), street);
    EXPECT_EQ(screen->imageBackground->GetSprite(), block) << "the arena before stays underneath";
    EXPECT_LT(alpha(), 0.05f);
    harness.Advance(0.25f);
    EXPECT_NEAR(alpha(), 0.5f, 0.04f) << "half of half a second";
    harness.Advance(0.3f);
    EXPECT_FLOAT_EQ(alpha(), 1);
}

}  // namespace
