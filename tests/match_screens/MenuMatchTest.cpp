// The match-making screen in the menu scene: what "StartMatch" is sent with and how often, what each kind of
// reply leads to, the countdown on the engine clock, and leaving.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/GameEngineAnalytics.h"
#include "collection/Avatar.h"
#include "collection/AvatarManager.h"
#include "collection/UserPics.h"
#include "competition/TournamentsManager.h"
#include "competition/WinStreakManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "engine/text/CaseMapping.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressables.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameProfile.h"
#include "framework/MainThreadDispatcher.h"
#include "kit/CaseNames.h"
#include "match/GameOpponentsManager.h"
#include "match/MatchManager.h"
#include "match_presentation/WeatherManager.h"
#include "match_screens/MatchMenusFixture.h"
#include "match_screens/screens/MatchMakingPlayerNode.h"
#include "sdk/firebase/LocalFirebaseSdk.h"
#include "services/GameEngineFirebase.h"
#include "shop/PrizeNode.h"
#include "shop/ResourceProvider.h"
#include "shop/screens/PopupShop.h"
#include "ui/CountingValue.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/ImpactEffect.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/PanelPlayerEntryFee.h"
#include "ui/StripeAnimation.h"

namespace matchmenustest {
namespace {

using courtrover::MenuMatch;

class MatchMaking : public MatchMenusFixture {
protected:
    void TearDown() override {
        ResetLineUp();
        courtrover::GameProfile::Instance()->applyBotRulePurchaseBeforeMatch = false;
        courtrover::GameProfile::Instance()->teamStrengthUpgradeBeforeMatch = 0;
    }
    void OpenMatchMaking() {
        manager->ShowMatchScreen(nullptr, true);
        menu = manager->MenuMatch.Get();
        ASSERT_TRUE(
            harness.StepUntil([this] { return menu->menuState == GameEngineMenu::MenuState::Opened; }));
    }
    std::string Countdown() const { return menu->labelCountdown->GetText(); }
    // The cup "t-1" in its final round (of three), played in the leader-point arena; extra fields of the
    // tournament (its prizes, its players) come as JSON.
    void RunTournament(const std::string& extraFields = "") {
        account->titleData->Tournaments = engine::Json::parse(
            R"({"Tournaments":[{"ID":"cup","Name":"CUP","StadiumID":"stadium_pinnacle","Rounds":3}]})");
        auto* tournaments = courtrover::TournamentsManager::Instance();
        tournaments->userConfiguration =
            engine::FromJson<courtrover::TournamentsConfiguration>(engine::Json::parse(
                R"({"Tournaments":[{"Name":"CUP","UID":"t-1","TitleID":"cup","Round":3,"Started":true)" +
                extraFields + "}]}"));
        tournaments->runningTournamentUID = "t-1";
    }
    static std::vector<std::string> Analytics() {
        return courtrover::GameEngineAnalytics::Instance()->reportedEvents;
    }

    MenuMatch* menu = nullptr;
};

TEST_F(MatchMaking, AsksOnceForTheSelectedStadiumWithThisOpeningsIdAndRevealsTheOpponent) {
    Answer("StartMatch", engine::Json{{"MatchConfiguration", Configuration()}});
    // Stamina is on, the player bought something and upgraded before the match; his line-up's last slot is
    // empty.
    LineUpAt({5, 0, 3, 5});
    courtrover::GameProfile::Instance()->applyBotRulePurchaseBeforeMatch = true;
    courtrover::GameProfile::Instance()->teamStrengthUpgradeBeforeMatch = 12.5f;
    OpenMatchMaking();
    // The content's intro schedules the request 1.5 to 4.5 s ahead.
    const std::vector<double> sends = SendTimes("StartMatch", 1, 6);
    ASSERT_EQ(sends.size(), 1u);
    ASSERT_TRUE(harness.StepUntil([this] { return menu->state == MenuMatch::State::StartingMatch; }, 60));

    const engine::Json sent = Sent("StartMatch").at(0);
    EXPECT_EQ(sent["TierID"], "stadium_block");
    EXPECT_TRUE(sent.value("TournamentInfo", engine::Json()).is_null()) << "no cup runs";
    EXPECT_EQ(sent["Debug"]["CreateRequestUID"], menu->debugMenuUID);
    // Each filled slot's skill with boosts, and their sum.
    EXPECT_EQ(sent["Meta"], engine::Json::parse(R"({"DidPurchaseBeforeMatch":true,
        "TeamStrengthUpgradeBeforeMatch":12.5,"StaminaEnabled":true,"PlayerTeamStrength":211,
        "PlayerPlayersStrengths":[52,52,55,52]})"));
    EXPECT_EQ(menu->debugMenuUID.size(), 36u);
    EXPECT_EQ(menu->executeResult, MenuMatch::ExecuteResult::Success);
    EXPECT_TRUE(menu->paidMatchFee);
    EXPECT_EQ(courtrover::MatchManager::Instance()->GetMatchID(), "match-1");
    // The opponent shows as the simulated player the device picks for him.
    const auto picture = courtrover::UserPics::Instance()->GetUserPicForMatchConfiguration(
        *courtrover::MatchManager::Instance()->GetMatchConfiguration());
    ASSERT_TRUE(picture);
    EXPECT_EQ(menu->labelOpponentName->GetText(), engine::ToUpperInvariant(picture->playerName));
    EXPECT_FALSE(menu->labelOpponentName->GetText().empty());
    EXPECT_EQ(DebugEvents("player_start_match_debug"),
              (std::vector<std::string>{"configure_match", "start_match_returned"}));
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"PaidMatchFee match-1 stadium_block 50 CN",
                                                     "MatchConfigured match-1 stadium_block"}));
    // Nothing asks again once the match is set up.
    harness.Advance(8);
    EXPECT_EQ(Sent("StartMatch").size(), 1u);
}

// A win-streak match is played in the streak's next arena, free of the arena's fee: the request names that
// arena, the header the streak, and analytics hears of the streak's play cost instead of a fee.
TEST_F(MatchMaking, AWinStreakMatchAsksForTheStreaksArenaAndReportsItsPlayCost) {
    auto* winStreak = courtrover::WinStreakManager::Instance();
    winStreak->userConfiguration = engine::FromJson<courtrover::WinStreakConfiguration>(engine::Json::parse(
        R"({"Event":{"ID":"streak-7","MaxWins":12,"NextMatch":{"StadiumID":"stadium_pinnacle","LeaderPoints":40}}})"));
    winStreak->IsWinStreakActive = true;
    account->titleData->WinStreak =
        engine::Json::parse(R"({"Prices":{"Play":{"Currency":"TK","Amount":1}}})");
    engine::Json configuration = Configuration();
    configuration["TierID"] = "stadium_pinnacle";
    configuration["IsWinStreak"] = true;
    Answer("StartMatch", engine::Json{{"MatchConfiguration", configuration}});
    OpenMatchMaking();
    EXPECT_EQ(menu->labelEventName->GetText(), "WIN STREAK - PINNACLE");
    EXPECT_FALSE(MenuMatch::IsPayingCoins());
    ASSERT_EQ(SendTimes("StartMatch", 1, 6).size(), 1u);
    const engine::Json sent = Sent("StartMatch").at(0);
    EXPECT_EQ(sent["TierID"], "stadium_pinnacle");
    EXPECT_EQ(sent["IsWinStreak"], true);
    EXPECT_EQ(sent["Meta"]["StaminaEnabled"], false) << "the stamina experiment is at its default";
    ASSERT_TRUE(harness.StepUntil([this] { return menu->state == MenuMatch::State::StartingMatch; }, 60));
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"PaidWinStreakFee streak-7 1 TK",
                                                     "MatchConfigured match-1 stadium_block"}));
    winStreak->IsWinStreakActive = false;
}

// The diagnostics of a match start carry the screen's state in a fixed order, then the event's own entries.
TEST_F(MatchMaking, TheDiagnosticEntriesComeInTheirOrder) {
    // Crash reports carry the match mode once crash reporting is ready.
    const auto crashReports = std::make_shared<firebase::LocalFirebaseSdk>();
    courtrover::GameEngineFirebase::SetSdk(crashReports);
    courtrover::GameEngineFirebase::Instance()->Init();
    crashReports->WaitIdle();
    Tallpine::Core::MainThreadDispatcher::Instance().Update();
    Answer("StartMatch", engine::Json{{"MatchConfiguration", Configuration()}});
    OpenMatchMaking();
    ASSERT_TRUE(harness.StepUntil([this] { return menu->state == MenuMatch::State::StartingMatch; }, 6 * 60));
    const auto bodies = accounttest::PlayerEventsNamed(*transport, "player_start_match_debug");
    ASSERT_EQ(bodies.size(), 2u);
    const std::vector<std::string> state = {"event",
                                            "state",
                                            "executeResult",
                                            "paidMatchFee",
                                            "executeStartTriesOnError",
                                            "spinnerActive",
                                            "hasConnectivity",
                                            "backButtonEnabled",
                                            "isTournament",
                                            "IsOpen",
                                            "IsClosing",
                                            "TicketExpireTime",
                                            "IsInvokingConfigureMatch",
                                            "GameVersion",
                                            "connectionIssueShown",
                                            "menuUID",
                                            "fromTutorialScene",
                                            "SessionID"};
    EXPECT_EQ(Keys(bodies[0]), state);
    std::vector<std::string> returned = state;
    returned.insert(returned.end(), {"insufficientFunds", "hasMatchConfiguration"});
    EXPECT_EQ(Keys(bodies[1]), returned);
    EXPECT_EQ(bodies[0]["event"], "configure_match");
    EXPECT_EQ(bodies[0]["state"], "Preparing");
    // Written as the reply arrives, before it is handled.
    EXPECT_EQ(bodies[1]["state"], "ServerCommunication");
    EXPECT_EQ(bodies[1]["hasMatchConfiguration"], true);
    EXPECT_EQ(bodies[0]["menuUID"], menu->debugMenuUID);
    EXPECT_EQ(bodies[0]["TicketExpireTime"], "2030-01-01T00:00:00Z");
    EXPECT_EQ(bodies[0]["GameVersion"], "1.4.2");
    EXPECT_EQ(crashReports->CustomKeys()["LastStartedMatchMode"], "1vs1");
    crashReports->WaitIdle();
    courtrover::GameEngineFirebase::SetSdk(nullptr);
}

// The opponent's side searches with its rank hidden over fast stripes; the reply stops the search and the
// stripes' haste and shows his picture, frame, rank, the badge of his league (clamped into the configured
// leagues) and his stake.
TEST_F(MatchMaking, TheOpponentsSideSearchesThenShowsHisPictureFrameRankLeagueBadgeAndStake) {
    account->titleData->Leagues = engine::Json::parse(
        R"({"LeagueConfigurations":[{"Name":"B","Image":"Bronze"},{"Name":"S","Image":"Silver"},{"Name":"G","Image":"Gold"}]})");
    auto* resources = courtrover::ResourceProvider::Instance();
    courtrover::ResourceProvider::ResourceCollection badges{"LeagueBack", {}};
    for (const char* name : {"Bronze", "Silver", "Gold"}) {
        auto sprite = engine::Sprite::Create(nullptr, {0, 0, 4, 4});
        sprite->name = name;
        badges.sprites.emplace_back(name, sprite);
    }
    resources->collections.push_back(badges);
    // A season-pass opponent with a custom avatar: his frame turns golden and the avatar is his picture.
    auto avatar = std::make_shared<courtrover::Avatar>(nullptr);
    avatar->sprite = engine::Sprite::Create(nullptr, {0, 0, 4, 4});
    avatar->sprite->name = "AvatarOfTheOpponent";
    courtrover::AvatarManager::Instance()->avatarList = {std::make_shared<courtrover::Avatar>(nullptr),
                                                         avatar};
    engine::Json configuration = Configuration();
    configuration["Opponent"]["League"] = 9;
    configuration["Opponent"]["IsSeasonPremium"] = true;
    configuration["Opponent"]["UseCustomAvatar"] = true;
    configuration["Opponent"]["AvatarModulo"] = 3;
    Answer("StartMatch", engine::Json{{"MatchConfiguration", configuration}});
    OpenMatchMaking();
    const auto* profile = courtrover::GameProfile::Instance();
    EXPECT_EQ(menu->imageFrameOpponent->GetColor(), profile->colorProfileFrameDefault);
    EXPECT_EQ(menu->stripes->scrollSpeed, MenuMatch::kStripesSearchSpeed);
    courtrover::MatchMakingPlayerNode& right = *menu->playerRight;
    EXPECT_TRUE(right.scroll);
    EXPECT_FALSE(right.imageRank->Owner().ActiveSelf());
    EXPECT_FALSE(right.panelEntryFree->Owner().ActiveSelf());
    EXPECT_TRUE(menu->playerLeft->panelEntryFree->Owner().ActiveSelf()) << "the own stake of a coin match";
    EXPECT_EQ(menu->playerLeft->panelEntryFree->labelAmount->GetText(), "50");
    ASSERT_TRUE(harness.StepUntil([this] { return menu->state == MenuMatch::State::StartingMatch; }, 6 * 60));
    EXPECT_FALSE(right.scroll);
    EXPECT_EQ(menu->stripes->scrollSpeed, menu->stripes->defaultScrollSpeed);
    EXPECT_EQ(menu->imageFrameOpponent->GetColor(), profile->colorProfileFrameGolden);
    ASSERT_TRUE(right.imagePreview->GetSprite());
    EXPECT_EQ(right.imagePreview->GetSprite()->name, "AvatarOfTheOpponent");
    EXPECT_TRUE(right.imageRank->Owner().ActiveSelf());
    EXPECT_EQ(right.labelRank->GetText(), "4");
    ASSERT_TRUE(right.imageRank->GetSprite());
    EXPECT_EQ(right.imageRank->GetSprite()->name, "Gold");
    EXPECT_TRUE(right.panelEntryFree->Owner().ActiveSelf());
    EXPECT_EQ(right.panelEntryFree->labelAmount->GetText(), "50");
    for (const auto& [league, badge] :
         std::vector<std::pair<int, std::string>>{{-1, "Bronze"}, {1, "Silver"}}) {
        right.SetInfo(nullptr, 4, league, 0, false);
        EXPECT_EQ(right.imageRank->GetSprite()->name, badge) << league;
    }
}

// The face-off's event shakes the content under the impact effect and puts it back under the screen once
// the shake's frames are over; it starts the search loop, which the found opponent stops. A rematch has no
// search: no loop.
TEST_F(MatchMaking, TheImpactShakesTheContentThenPutsItBackAndStartsTheSearchLoopUnlessARematch) {
    for (const bool rematch : {false, true}) {
        SCOPED_TRACE(rematch ? "rematch" : "new match");
        OpenMainMenu();
        courtrover::MatchManager::Instance()->DoRematch = rematch;
        Answer("StartMatch", engine::Json{{"MatchConfiguration", Configuration()}});
        OpenMatchMaking();
        engine::Transform& content = menu->animatorContent->GetTransform();
        engine::Transform& shake = menu->impactEffect->GetTransform();
        ASSERT_EQ(content.Parent(), &menu->GetTransform());
        content.Owner().GetComponent<courtrover::MatchMakerAnimationEvents>()->OnEvent("ImpactEffect");
        EXPECT_EQ(content.Parent(), &shake);
        EXPECT_EQ(menu->audioSourceSearchLoop->IsPlaying(), !rematch);
        bool moved = false;
        int frames = 0;
        for (; frames < 60 && content.Parent() == &shake; ++frames) {
            harness.Step();
            moved = moved || shake.LocalPosition() != engine::Vector3{};
        }
        EXPECT_TRUE(moved) << "the content shook";
        // Fifteen keys at most 0.03 s apart: the shake is over within half a second.
        EXPECT_LE(frames, 30);
        EXPECT_EQ(content.Parent(), &menu->GetTransform());
        EXPECT_EQ(shake.LocalPosition(), engine::Vector3{});
        if (rematch) continue;
        ASSERT_TRUE(
            harness.StepUntil([this] { return menu->state == MenuMatch::State::StartingMatch; }, 6 * 60));
        EXPECT_FALSE(menu->audioSourceSearchLoop->IsPlaying());
    }
}

// Opening the screen loads the next simulated opponents' pictures of both genders, keeps each picture's
// sprite and gives the shared cache's use of it back at once; a picture that has its sprite stays as it is.
TEST_F(MatchMaking, OpeningPreloadsTheNextOpponentsPicturesAndKeepsNoCacheUse) {
    auto* opponents = courtrover::GameOpponentsManager::Instance();
    opponents->OnUserDataReceived(std::nullopt,
                                  courtrover::GameOpponentsManager::UserDataTexts{
                                      {"GameOpponents", R"({"SequentialOpponents":{"Male":0,"Female":0}})"}});
    const auto male = opponents->GetNextOpponentUserPic("Male");
    const auto female = opponents->GetNextOpponentUserPic("Female");
    ASSERT_TRUE(male && female);
    ASSERT_NE(male, female);
    male->sprite = nullptr;
    const auto kept = engine::Sprite::Create(nullptr, {0, 0, 4, 4});
    female->sprite = kept;
    engine::Addressables& assets = engine::Addressables::Current();
    engine::AssetCatalog catalog = assets.Catalog();
    for (const auto& picture : {male, female})
        catalog.Add({picture->assetReference.RuntimeKey(), "Sprite", "Menu", {}});
    assets.SetCatalog(std::move(catalog));
    OpenMatchMaking();
    ASSERT_TRUE(harness.StepUntil([&] { return male->sprite != nullptr; }, 60));
    auto* cache = courtrover::GameEngineAddressables::Instance();
    EXPECT_EQ(cache->ReferenceCount(male->assetReference), 0);
    EXPECT_EQ(assets.UseCount(male->assetReference), 0) << "the asset went back at once";
    EXPECT_EQ(female->sprite, kept);
    EXPECT_EQ(cache->ReferenceCount(female->assetReference), 0);
}

// A tournament match is played in the cup's arena, whatever arena is selected, and is named by its round.
TEST_F(MatchMaking, ATournamentMatchAsksForTheCupsArenaAndNamesItsRound) {
    SelectStadium("stadium_block");
    RunTournament();
    Answer("StartMatch", engine::Json{{"MatchConfiguration", Configuration()}});
    OpenMatchMaking();
    EXPECT_EQ(menu->labelEventName->GetText(), "CUP - FINAL");
    EXPECT_EQ(Countdown(), "WAITING FOR OPPONENT...");
    EXPECT_FALSE(menu->buttonBack->Owner().ActiveSelf());
    ASSERT_EQ(SendTimes("StartMatch", 1, 8).size(), 1u);
    EXPECT_EQ(Sent("StartMatch").at(0)["TierID"], "stadium_pinnacle");
    courtrover::TournamentsManager::Instance()->runningTournamentUID.clear();
}

// In a cup the opponent is known before the match is asked for: the final's partner in the bracket (slot 7,
// who won his earlier rounds) shows at once with his picture, rank and golden frame and no stake, and the
// request names him by his slot. A bracket without the player reports the missing opponent.
TEST_F(MatchMaking, ATournamentShowsTheBracketsNextOpponentAtOnceAndNamesHisSlotInTheRequest) {
    std::string players;
    for (int slot = 0; slot < 8; ++slot) {
        const bool opponent = slot == 7;
        players += std::string(slot ? "," : "") + R"({"Gender":"Male","AvatarModulo":)" +
                   std::to_string(opponent ? 2 : 0) + R"(,"Rank":)" + std::to_string(opponent ? 7 : 1) +
                   R"(,"IsSeasonPremium":)" + (opponent ? "true" : "false") + R"(,"IsPlayer":)" +
                   (slot == 0 ? "true" : "false") + "}";
    }
    RunTournament(R"(,"Players":[)" + players + "]");
    Answer("StartMatch", engine::Json{{"MatchConfiguration", Configuration()}});
    OpenMatchMaking();
    const auto picture = courtrover::UserPics::Instance()->GetUserPicForModulo(2, "Male");
    ASSERT_TRUE(picture);
    EXPECT_EQ(menu->labelOpponentName->GetText(), engine::ToUpperInvariant(picture->playerName));
    courtrover::MatchMakingPlayerNode& right = *menu->playerRight;
    EXPECT_FALSE(right.scroll);
    EXPECT_TRUE(right.imageRank->Owner().ActiveSelf());
    EXPECT_EQ(right.labelRank->GetText(), "7");
    EXPECT_FALSE(right.panelEntryFree->Owner().ActiveSelf());
    EXPECT_EQ(menu->imageFrameOpponent->GetColor(),
              courtrover::GameProfile::Instance()->colorProfileFrameGolden);
    ASSERT_EQ(SendTimes("StartMatch", 1, 8).size(), 1u);
    EXPECT_EQ(Sent("StartMatch").at(0)["TournamentInfo"],
              engine::Json::parse(R"({"UID":"t-1","TitleID":"cup","OpponentIndex":7})"));
    EXPECT_TRUE(accounttest::PlayerEventsNamed(*transport, "player_client_error").empty());

    OpenMainMenu();
    RunTournament();
    OpenMatchMaking();
    const auto errors = accounttest::PlayerEventsNamed(*transport, "player_client_error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]["Error"], "SetOpponentInfo, no tournamentPlayer");
    courtrover::TournamentsManager::Instance()->runningTournamentUID.clear();
}

// The cup's panel shows the final's prize (the third of its prizes) in a node made from the template of the
// prize's content type, where the panel's own node stood, borderless and counted "3X"; a content type
// without template leaves the panel without node.
TEST_F(MatchMaking, ATournamentsPrizePanelShowsTheRoundsPrizeFromItsContentTypesTemplate) {
    static const bool registered = [] {
        courtrover::LayoutBuilder::RegisterTemplate(
            "TestPrizeNodeCurrency", []() -> const courtrover::layout::Node& {
                using namespace courtrover::layout;
                using courtrover::PrizeNode;
                using courtrover::PrizeNodeCurrency;
                static const Node node =
                    Node("TestPrizeNodeCurrency", At(Anchor::TopLeft, {}, {200, 200}))
                        .With<PrizeNodeCurrency>([](PrizeNodeCurrency& prize) { prize.CenterOffset = -12; })
                        .Children({
                            Node("Background", Fill()).Picture({}).Bind(&PrizeNode::imageBackground),
                            Node("PanelFree", BottomBand(40)).Bind(&PrizeNode::panelFree),
                            Node("Content", Fill({0, 40, 0, 0}))
                                .Bind(&PrizeNode::CenterContent)
                                .Children({
                                    Label("LabelAmount", TopBand(60)).Bind(&PrizeNodeCurrency::labelAmount),
                                    Node("ImageCurrency", BottomBand(100))
                                        .Picture({})
                                        .Bind(&PrizeNodeCurrency::imageCurrency),
                                }),
                        });
                return node;
            });
        return true;
    }();
    ASSERT_TRUE(registered);
    auto* resources = courtrover::ResourceProvider::Instance();
    courtrover::ResourceProvider::ResourceCollection prefabs{"PrizeNodePrefabs", {}};
    prefabs.templates.emplace_back("Currency", engine::Templates::Find("TestPrizeNodeCurrency"));
    // Ahead of the build's own collections of those names: the first of a name is the one looked in.
    resources->collections.insert(resources->collections.begin(), prefabs);
    courtrover::ResourceProvider::ResourceCollection piles{"CurrencyPiles", {}};
    auto coins = engine::Sprite::Create(nullptr, {0, 0, 4, 4});
    coins->name = "Coins1";
    piles.sprites.emplace_back("Coins1", coins);
    resources->collections.insert(resources->collections.begin(), piles);
    const auto pack = [](const std::string& type, int amount) {
        return R"({"UID":"p","Content":[{"Type":")" + type + R"(","Currency":"CN","Amount":)" +
               std::to_string(amount) + "}]}";
    };
    const engine::Vector3 placedScale{0.5f, 0.5f, 1};
    const engine::Vector3 placedPosition{10, 20, 0};
    for (const auto& [finalPrize, built] :
         std::vector<std::pair<std::string, bool>>{{pack("Currency", 3), true}, {pack("Kit", 3), false}}) {
        SCOPED_TRACE(finalPrize);
        // The main menu forgets the running cup as it opens.
        OpenMainMenu();
        RunTournament(R"(,"Prizes":[)" + pack("Currency", 1) + "," + pack("Currency", 2) + "," + finalPrize +
                      "]");
        engine::Transform& placed =
            manager->MenuMatch->panelPrizeTournament->GetComponentInChildren<courtrover::PrizeNode>(true)
                ->GetTransform();
        placed.SetLocalScale(placedScale);
        placed.SetLocalPosition(placedPosition);
        OpenMatchMaking();
        harness.Step();
        EXPECT_TRUE(menu->panelPrizeTournament->ActiveSelf());
        EXPECT_FALSE(menu->panelPrize1vs1->ActiveSelf());
        EXPECT_FALSE(menu->panelPrizeEmpty->ActiveSelf());
        const auto nodes = menu->panelPrizeTournament->GetComponentsInChildren<courtrover::PrizeNode>(true);
        if (!built) {
            EXPECT_TRUE(nodes.empty()) << "the panel's own node is gone";
            continue;
        }
        ASSERT_EQ(nodes.size(), 1u);
        auto* node = dynamic_cast<courtrover::PrizeNodeCurrency*>(nodes.front());
        ASSERT_NE(node, nullptr) << "the template's node replaced the panel's own";
        EXPECT_EQ(menu->labelTournamentPrizeAmount->GetText(), "3X");
        EXPECT_EQ(node->labelAmount->GetText(), "3");
        EXPECT_EQ(node->imageCurrency->GetSprite(), coins);
        EXPECT_FALSE(node->imageBackground->Owner().ActiveSelf());
        EXPECT_FALSE(node->panelFree->ActiveSelf());
        EXPECT_EQ(node->CenterContent->AnchoredPosition().y, -12);
        EXPECT_EQ(node->GetTransform().LocalScale(), placedScale);
        EXPECT_EQ(node->GetTransform().LocalPosition(), placedPosition);
    }
    courtrover::TournamentsManager::Instance()->runningTournamentUID.clear();
}

// The search has its own music; three seconds after the fee's coins set off the game-intro music takes over
// and the stadium's picture fades in over two seconds while the header fades out over one.
TEST_F(MatchMaking, TheStadiumsPictureFadesInWithTheGameIntroMusic) {
    Answer("StartMatch", engine::Json{{"MatchConfiguration", Configuration()}});
    OpenMatchMaking();
    auto* audio = courtrover::GameEngineAudio::Instance();
    const auto clip = [audio] {
        const auto& source = audio->audioBackgroundSecondary.audioSource;
        return source && source->Clip() ? source->Clip()->name : std::string();
    };
    EXPECT_EQ(clip(), "MatchMakingMusic");
    EXPECT_FALSE(menu->imagePreview->Owner().ActiveSelf());
    ASSERT_TRUE(harness.StepUntil([&] { return clip() == "GameIntro"; }, 20 * 60));
    EXPECT_TRUE(menu->imagePreview->Owner().ActiveSelf());
    ASSERT_NE(menu->imagePreview->GetSprite(), nullptr) << "a picture without art is a white sheet";
    EXPECT_EQ(menu->imagePreview->GetSprite(),
              courtrover::StadiumManager::Instance()->selectedStadium->spriteBackground);
    EXPECT_NEAR(menu->imagePreview->GetColor().a, 0.0f, 0.05f);
    harness.Advance(1.0f);
    // Halfway through the fade in, by the tween's default ease.
    EXPECT_GT(menu->imagePreview->GetColor().a, 0.3f);
    EXPECT_LT(menu->imagePreview->GetColor().a, 0.9f);
    EXPECT_NEAR(menu->canvasGroupHeader->Alpha(), 0.0f, 0.02f);
    harness.Advance(1.1f);
    EXPECT_FLOAT_EQ(menu->imagePreview->GetColor().a, 1.0f);
}

TEST_F(MatchMaking, TheSetUpsWeatherBecomesTheComingMatchsWeather) {
    using courtrover::WeatherManager;
    engine::Json configuration = Configuration();
    configuration["WeatherConfiguration"] = {{"DayTime", "Night"}, {"Weather", "HeavyRain"}};
    Answer("StartMatch", engine::Json{{"MatchConfiguration", configuration}});
    WeatherManager* weather = WeatherManager::Instance();
    weather->ResetWeather();
    OpenMatchMaking();
    ASSERT_EQ(SendTimes("StartMatch", 1, 6).size(), 1u);
    ASSERT_TRUE(harness.StepUntil([this] { return menu->state == MenuMatch::State::StartingMatch; }, 60));
    EXPECT_EQ(weather->isRaining, WeatherManager::WeatherStrength::Heavy);
    EXPECT_EQ(weather->isSnowing, WeatherManager::WeatherStrength::No);
    EXPECT_EQ(weather->daytime, WeatherManager::DayTime::Night);
    weather->ResetWeather();
}

TEST_F(MatchMaking, AlwaysFailingWithTwoTriesSendsThreeRequestsTwoDelaysApartThenOneConnectionMessage) {
    OpenMatchMaking();
    const std::vector<double> sends = SendTimes("StartMatch", 3, 20);
    ASSERT_EQ(sends.size(), 3u);
    // The retry delay of the title data, to the frame.
    EXPECT_NEAR(sends[1] - sends[0], 2.0, 2.0 / 60);
    EXPECT_NEAR(sends[2] - sends[1], 2.0, 2.0 / 60);
    ASSERT_TRUE(
        harness.StepUntil([this] { return menu->executeResult == MenuMatch::ExecuteResult::Error; }, 60));
    EXPECT_EQ(menu->executeStartTriesOnError, 3);
    ASSERT_TRUE(menu->IsSpinnerActive());
    EXPECT_EQ(menu->spinnerCanvas->spinnerPanel->labelText->GetText(), "NO CONNECTION TO SERVER!");
    EXPECT_TRUE(menu->buttonBack->Owner().ActiveSelf());

    // The message hides itself after 4 s and the screen goes back where it came from; nothing more is sent.
    ASSERT_TRUE(harness.StepUntil([this] { return manager->MenuMain->IsOpen(); }, 6 * 60));
    harness.Advance(5);
    EXPECT_EQ(Sent("StartMatch").size(), 3u);
    const auto events = DebugEvents("player_start_match_debug");
    EXPECT_EQ(std::count(events.begin(), events.end(), "show_connection_issue"), 1);
}

TEST_F(MatchMaking, AShortfallOpensTheShopOnItWithoutAnotherTry) {
    Answer("StartMatch", engine::Json{{"InsufficientFunds", true},
                                      {"InsufficentFundsCurrency", "CN"},
                                      {"InsufficientFundsAmount", 50}});
    OpenMatchMaking();
    ASSERT_EQ(SendTimes("StartMatch", 1, 6).size(), 1u);
    auto* shop = manager->PopupShop.Get();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(harness.StepUntil([shop] { return shop->IsOpen(); }, 120));
    ASSERT_TRUE(shop->insufficientFunds);
    EXPECT_EQ(shop->insufficientFunds->currency, "CN");
    EXPECT_EQ(shop->insufficientFunds->amountRequired, 50);
    EXPECT_EQ(menu->state, MenuMatch::State::ServerCommunication);
    harness.Advance(6);
    EXPECT_EQ(Sent("StartMatch").size(), 1u);
}

TEST_F(MatchMaking, AReplyWithoutSetUpCountsAsPaidAndIsTriedAgain) {
    Answer("StartMatch", engine::Json::object());
    Answer("StartMatch", engine::Json{{"MatchConfiguration", Configuration()}});
    OpenMatchMaking();
    const std::vector<double> sends = SendTimes("StartMatch", 2, 10);
    ASSERT_EQ(sends.size(), 2u);
    EXPECT_NEAR(sends[1] - sends[0], 2.0, 2.0 / 60);
    ASSERT_TRUE(harness.StepUntil([this] { return menu->state == MenuMatch::State::StartingMatch; }, 60));
    EXPECT_EQ(menu->executeStartTriesOnError, 1);
}

// A second ConfigureMatch while the first request is out counts as a failure and schedules a retry; once
// the first reply is accepted, that retry must not ask for a second match.
TEST_F(MatchMaking, ARetryDueAfterTheSetUpWasAcceptedSendsNothing) {
    Answer("StartMatch",
           ScriptedAnswer::Ok(engine::Json{{"MatchConfiguration", Configuration("match-1")}}.dump())
               .AfterSeconds(0.5));
    Answer("StartMatch", engine::Json{{"MatchConfiguration", Configuration("match-2")}});
    OpenMatchMaking();
    ASSERT_EQ(SendTimes("StartMatch", 1, 6).size(), 1u);
    menu->ConfigureMatch();
    EXPECT_EQ(menu->state, MenuMatch::State::Retry);
    ASSERT_TRUE(
        harness.StepUntil([this] { return menu->executeResult == MenuMatch::ExecuteResult::Success; }, 60));
    harness.Advance(4);
    EXPECT_EQ(Sent("StartMatch").size(), 1u);
    EXPECT_EQ(courtrover::MatchManager::Instance()->GetMatchID(), "match-1");
}

TEST_F(MatchMaking, ARequestWithoutStadiumSendsNothingAndGoesToTheMainMenu) {
    courtrover::StadiumManager::Instance()->selectedStadium.reset();
    OpenMatchMaking();
    ASSERT_TRUE(harness.StepUntil([this] { return manager->MenuMain->IsOpen(); }, 8 * 60));
    EXPECT_TRUE(Sent("StartMatch").empty());
    const auto errors = accounttest::PlayerEventsNamed(*transport, "player_client_error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]["Error"], "Invalid start match request");
    EXPECT_EQ(errors[0]["MatchMode"], "1vs1");
}

// The countdown runs on the frame time: from 4 it shows 3, 2 and 1, never 0, and the outro starts once
// 3 s have passed, whatever the frames' lengths.
TEST_F(MatchMaking, TheCountdownShowsThreeTwoOneAndStartsTheOutroAfterThreeSecondsOfUnevenFrames) {
    Answer("StartMatch", engine::Json{{"MatchConfiguration", Configuration()}});
    OpenMatchMaking();
    ASSERT_TRUE(harness.StepUntil([this] { return menu->state == MenuMatch::State::StartingMatch; }, 8 * 60));
    // Hold the content where it is, so that only the countdown runs.
    menu->animatorContent->SetEnabled(false);
    menu->StartCountDown();
    const double start = engine::Time::ScaledTimeAsDouble();
    std::vector<std::string> shown;
    const float frames[] = {0.011f, 0.05f, 0.023f, 0.1f, 0.017f};
    double outroAt = 0;
    for (int i = 0; i < 400 && outroAt == 0; ++i) {
        harness.Step(frames[i % 5]);
        if (shown.empty() || shown.back() != Countdown()) shown.push_back(Countdown());
        if (menu->state == MenuMatch::State::LoadingScene)
            outroAt = engine::Time::ScaledTimeAsDouble() - start;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"MATCH WILL START IN 3...", "MATCH WILL START IN 2...",
                                               "MATCH WILL START IN 1..."}));
    EXPECT_GE(outroAt, 3.0 - 1e-3);
    EXPECT_LE(outroAt, 3.0 + 0.1 + 1e-3);
}

// An arena that pays leader points only: the pot of both fees turns into its leader points ("CN2LP") once
// the last fee coin has landed, and only then does the countdown start.
TEST_F(MatchMaking, OnALeaderPointArenaTheCountdownWaitsForTheLastFeeCoinThenExchangesThePot) {
    SelectStadium("stadium_pinnacle");
    Answer("StartMatch", engine::Json{{"MatchConfiguration", Configuration()}});
    OpenMatchMaking();
    ASSERT_TRUE(harness.StepUntil([this] { return menu->state == MenuMatch::State::StartingMatch; }, 8 * 60));
    menu->animatorContent->SetEnabled(false);
    menu->SpawnCoins();
    menu->StartCountDown();
    bool sawPot = false;
    int framesUntilLastCoin = 0;
    while (!menu->canExchangeToPinnaclePrize && framesUntilLastCoin < 10 * 60) {
        harness.Step();
        ++framesUntilLastCoin;
        EXPECT_EQ(menu->lastCountdownShown, -1) << "no countdown before the last coin";
        sawPot = sawPot || menu->countingValuePrize->targetValue == 2 * 500;
    }
    ASSERT_TRUE(menu->canExchangeToPinnaclePrize);
    EXPECT_GT(framesUntilLastCoin, 60) << "six coins take their flight";
    EXPECT_TRUE(sawPot) << "the pot shows both fees";
    // The routine looks every 0.1 s, then waits 0.15 s after the exchange.
    ASSERT_TRUE(harness.StepUntil([this] { return menu->lastCountdownShown == 4; }, 30));
    EXPECT_EQ(menu->countingValuePrize->targetValue, 60);
}

TEST_F(MatchMaking, OnACoinArenaTheCountdownStartsAtOnce) {
    Answer("StartMatch", engine::Json{{"MatchConfiguration", Configuration()}});
    OpenMatchMaking();
    ASSERT_TRUE(harness.StepUntil([this] { return menu->state == MenuMatch::State::StartingMatch; }, 8 * 60));
    menu->animatorContent->SetEnabled(false);
    menu->StartCountDown();
    EXPECT_EQ(menu->lastCountdownShown, 4);
}

struct ReloginCase {
    const char* name;
    bool afterReply;
    bool staysOpen;
};

const ReloginCase kRelogins[] = {
    {"before any reply the loading screen logs in again", false, false},
    {"after a reply the match start goes on", true, true},
};

class MatchMakingRelogin : public MatchMaking, public testing::WithParamInterface<ReloginCase> {};

TEST_P(MatchMakingRelogin, FollowsTheReloginOnlyWhileNoFeeCanHaveBeenTaken) {
    Answer("StartMatch", engine::Json{{"MatchConfiguration", Configuration()}});
    OpenMatchMaking();
    if (GetParam().afterReply) {
        ASSERT_TRUE(harness.StepUntil([this] { return menu->paidMatchFee; }, 8 * 60));
    }
    menu->OnReloginRequested();
    harness.StepFrames(30);
    EXPECT_EQ(menu->IsOpen(), GetParam().staysOpen);
    EXPECT_EQ(manager->MenuLoading->IsOpen(), !GetParam().staysOpen);
}

INSTANTIATE_TEST_SUITE_P(Table, MatchMakingRelogin, testing::ValuesIn(kRelogins), testkit::CaseIndex());

}  // namespace
}  // namespace matchmenustest
