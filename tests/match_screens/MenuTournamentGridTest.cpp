// The bracket in the menu scene on the engine clock: the first match starts by itself once its countdown is
// over, a won round's connector fills before the player's next match shows and its prize turns owned
// half-way, the connectors' skewed lines and leader-point badge are laid out by their geometry, the
// other matches' results come at once after a long stay on the result screen, and play opens match-making.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "MatchMenusFixture.h"
#include "competition/TournamentsManager.h"
#include "competition/TrophyManager.h"
#include "competition/screens/MenuTournamentGrid.h"
#include "competition/screens/TournamentMatchConnector.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "ui/EffectGrayscale.h"
#include "ui/LayoutStyle.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::MenuTournamentGrid;
using courtrover::TournamentMatchNode;
using courtrover::TournamentsManager;
using engine::Json;

// Eight slots, the player in slot 5; slot 1 beats 0, 3 beats 2 (a draw goes to the lower slot), 6 beats 7.
Json Cup(int round) {
    Json tournament = {{"UID", "t-cup"},           {"TitleID", "cup"},       {"Name", "ROOKIE CUP"},
                       {"Round", round},           {"Started", true},        {"Mode", "First"},
                       {"Players", Json::array()}, {"Prizes", Json::array()}};
    const std::vector<std::vector<int>> goals = {{1}, {2, 4}, {3}, {3, 1}, {0}, {5, 2}, {5}, {4}};
    for (size_t slot = 0; slot < goals.size(); ++slot)
        tournament["Players"].push_back(
            {{"Name", "P" + std::to_string(slot)}, {"IsPlayer", slot == 5}, {"Goals", goals[slot]}});
    for (int prize = 1; prize <= 3; ++prize)
        tournament["Prizes"].push_back(
            {{"UID", "r" + std::to_string(prize)}, {"DisplayName", "R" + std::to_string(prize)}});
    return tournament;
}

class TournamentGridScreen : public matchmenustest::MatchMenusFixture {
protected:
    void SetUp() override {
        MatchMenusFixture::SetUp();
        account->titleData->Trophies = Json::parse(R"({"Trophies":[{"ID":"TrophyRookie"}]})");
        courtrover::TrophyManager::Instance()->OnTitleDataReceived();
        tournaments = TournamentsManager::Instance();
        tournaments->Reset();
        screen = manager->MenuTournamentGrid.Get();
        ASSERT_TRUE(screen);
    }
    void Configure(bool animateWinner, int maxInProgress) {
        Json block = Json::parse(R"({"MinRank":0,"TimeAutoStart":3,"TimeAutoStartFirstMatch":5,"Tournaments":[
          {"ID":"cup","Enabled":true,"Rounds":3,"Trophy":"TrophyRookie","StadiumID":"stadium_block",
           "EntryFee":{"Currency":"CN","Amount":500},"Leaderpoints":20}]})");
        block["AnimateWinner"] = animateWinner;
        block["MaxMatchInProgressTime"] = maxInProgress;
        account->titleData->Tournaments = block;
    }
    // The tournament held, running and selected, and the bracket opened over it.
    void OpenOn(const Json& tournament) {
        tournaments->UpdateTournaments(engine::FromJson<courtrover::TournamentsConfiguration>(
                                           Json{{"Tournaments", Json::array({tournament})}}),
                                       true);
        tournaments->runningTournamentUID = tournament["UID"];
        tournaments->selectedTournamentUID = tournament["UID"];
        manager->ShowMenu(screen);
        ASSERT_TRUE(
            harness.StepUntil([this] { return screen->menuState == GameEngineMenu::MenuState::Opened; }));
    }
    // Steps until the bracket leaves for match-making; the seconds after its enter time, or -1.
    double SecondsToStart(float most) {
        for (int frame = 0; frame < static_cast<int>(most * 60) && !screen->isStarting; ++frame)
            harness.Step();
        return screen->isStarting ? engine::Time::ScaledTimeAsDouble() - screen->menuEnterTime : -1;
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    static std::string Text(const engine::Ref<engine::Text>& label) {
        return label && label->Owner().ActiveInHierarchy() ? label->GetText() : "(hidden)";
    }

    // How the connector draws its prize and its leader-point badge: grey while still to be won. The badge's
    // label is white while grey and in its own colour once won.
    static std::string Colours(const courtrover::TournamentMatchConnector& connector) {
        const engine::Transform* prize =
            connector.prizeHolder->ChildCount() > 0 ? connector.prizeHolder->GetChild(0) : nullptr;
        const auto* label = prize ? prize->Owner().GetComponent<engine::Text>() : nullptr;
        const engine::Color badge = connector.labelLP->GetColor();
        const std::string prizeShown = !label ? "no prize"
                                       : label->GetColor() == courtrover::EffectGrayscale::kTextGray
                                           ? "prize grey"
                                           : "prize in colour";
        const std::string badgeShown = badge == connector.colorLPLabel              ? "badge in colour"
                                       : badge == courtrover::layout::palette::kInk ? "badge grey"
                                                                                    : "badge unknown";
        return prizeShown + ", " + badgeShown;
    }

    TournamentsManager* tournaments = nullptr;
    MenuTournamentGrid* screen = nullptr;
};

TEST_F(TournamentGridScreen, TheFirstMatchStartsByItselfAfterItsCountdownAndTheBracketShowsEveryPair) {
    Configure(false, 0);
    OpenOn(Cup(1));
    const std::vector<TournamentMatchNode*> first = screen->Nodes(1);
    ASSERT_EQ(first.size(), 4u);
    std::vector<std::string> pairs;
    for (const TournamentMatchNode* node : first)
        pairs.push_back(Text(node->labelUpper) + "-" + Text(node->labelLower));
    EXPECT_EQ(pairs, (std::vector<std::string>{"P0-P1", "P2-P3", "P4-YOU", "P6-P7"}));
    EXPECT_EQ(Text(first[0]->labelScoreUpper), "") << "round 1 is still to play";
    EXPECT_TRUE(screen->buttonPlay->IsInteractable());
    EXPECT_EQ(Text(screen->labelAutoStart), "AUTOSTART IN 5");
    const double started = SecondsToStart(8);
    EXPECT_NEAR(started, 5 + 0.9, 1.5 / 60);
    EXPECT_EQ(manager->CurrentMenu.Get(), manager->MenuMatch.Get());
}

TEST_F(TournamentGridScreen,
       AWonRoundsBarFillsBeforeThePlayerShowsInHisNextMatchAndItsPrizeTurnsOwnedHalfWay) {
    Configure(true, 0);
    tournaments->secondsInLastMatchResult = 10;
    OpenOn(Cup(2));
    TournamentMatchNode* won = screen->Nodes(1)[2];
    TournamentMatchNode* next = screen->Nodes(2)[1];
    courtrover::TournamentMatchConnector* connector = screen->PathConnector(1);
    ASSERT_TRUE(connector);
    ASSERT_EQ(connector->matchNodeLeftUp.Get(), won)
        << "the player's pair is the upper input of its connector";
    EXPECT_EQ(Text(won->labelScoreUpper), "0");
    EXPECT_EQ(Text(won->labelScoreLower), "5");
    // The player, slot 5, is the upper entry of his round-2 match against the winner of 6 and 7.
    EXPECT_EQ(Text(next->labelLower), "P6");
    EXPECT_EQ(Text(next->labelUpper), "(hidden)");
    // The fill begins as the screen has opened, which is now.
    const double opened = engine::Time::ScaledTimeAsDouble();
    const auto at = [&](double seconds) {
        while (engine::Time::ScaledTimeAsDouble() - opened < seconds)
            harness.Step();
    };
    at(0.3);
    EXPECT_FALSE(Shown(connector->markPrizeOwned));
    EXPECT_EQ(Colours(*connector), "prize grey, badge grey") << "the round just won starts grey";
    EXPECT_EQ(Text(next->labelUpper), "(hidden)");
    EXPECT_TRUE(connector->isAnimating);
    EXPECT_GT(connector->lineTop->FillAmount(), 0.5f) << "the upper path's own line fills first";
    EXPECT_EQ(connector->lineBottom->FillAmount(), 0.0f);
    EXPECT_EQ(connector->lineRight->FillAmount(), 0.0f);
    at(0.45);
    EXPECT_TRUE(Shown(connector->markPrizeOwned)) << "owned from the middle of the fill";
    EXPECT_EQ(Colours(*connector), "prize in colour, badge in colour");
    EXPECT_EQ(Colours(*screen->PathConnector(2)), "prize grey, badge grey") << "round 2 is still to win";
    at(0.7);
    EXPECT_EQ(Text(next->labelUpper), "(hidden)");
    EXPECT_GT(connector->lineRight->FillAmount(), 0.5f);
    at(0.8);
    EXPECT_NE(Text(next->labelUpper), "(hidden)") << "in once the 0.75 s fill has ended";
    EXPECT_NEAR(SecondsToStart(8), 3 + 0.75 + 0.9, 1.5 / 60);
}

TEST_F(TournamentGridScreen, WithoutTheWinAnimationAWonRoundsPrizeAndPointsShowInColourAtOnce) {
    Configure(false, 0);
    OpenOn(Cup(2));
    EXPECT_EQ(Colours(*screen->PathConnector(1)), "prize in colour, badge in colour");
    EXPECT_EQ(Colours(*screen->PathConnector(2)), "prize grey, badge grey");
}

TEST_F(TournamentGridScreen, AfterALongStayOnTheResultScreenEveryOtherResultShowsAtOnce) {
    Configure(false, 30);
    tournaments->secondsInLastMatchResult = 45;
    OpenOn(Cup(2));
    for (const TournamentMatchNode* node : screen->Nodes(1))
        EXPECT_FALSE(node->inProgress);
    EXPECT_EQ(Text(screen->Nodes(1)[3]->labelScoreUpper), "5");
    EXPECT_TRUE(screen->buttonPlay->IsInteractable());
}

TEST_F(TournamentGridScreen, AfterAShortStayTheOtherResultsComeAfterTheirWaits) {
    Configure(false, 30);
    tournaments->secondsInLastMatchResult = 10;
    OpenOn(Cup(2));
    int running = 0;
    for (const TournamentMatchNode* node : screen->Nodes(1))
        running += node->inProgress ? 1 : 0;
    // Three other matches, each waiting a random time in -30..30 s: all three at once are over with a chance
    // of one in eight; the seeded draw of this run has one running at least.
    ASSERT_GE(running, 1);
    ASSERT_TRUE(harness.StepUntil(
        [this] {
            for (const TournamentMatchNode* node : screen->Nodes(1))
                if (node->inProgress) return false;
            return true;
        },
        31 * 60));
    EXPECT_EQ(Text(screen->Nodes(1)[0]->labelScoreLower), "2");
}

TEST_F(TournamentGridScreen, ARunningTournamentOtherThanTheSelectedOneIsReportedAndShown) {
    Configure(false, 0);
    tournaments->UpdateTournaments(
        engine::FromJson<courtrover::TournamentsConfiguration>(Json{{"Tournaments", Json::array({Cup(1)})}}),
        true);
    tournaments->runningTournamentUID = "t-cup";
    tournaments->selectedTournamentUID.clear();
    manager->ShowMenu(screen);
    ASSERT_TRUE(harness.StepUntil([this] { return screen->menuState == GameEngineMenu::MenuState::Opened; }));
    EXPECT_EQ(screen->labelHeader->GetText(), "ROOKIE CUP");
    harness.StepFrames(5);
    std::vector<Json> reported;
    for (const Json& event : accounttest::PlayerEventsNamed(*transport, "player_client_error"))
        if (event["Error"] == "Inconsistent tournament in MenuGrid") reported.push_back(event);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0]["tournamentUID"], "t-cup");
    EXPECT_TRUE(reported[0]["selectedUID"].is_null());
}

}  // namespace

namespace {

using courtrover::ConnectorLines;
using courtrover::TournamentMatchConnector;

TEST(ConnectorGeometry, TheSkewedLineSpansTheHeightAtItsAngleAndTheOtherLinesMeetItsEnds) {
    struct Case {
        float width, height, skew;
        float length, run;
    };
    // L = h / sin(90° − skew); x = √(L² − h²).
    const Case cases[] = {
        {130, 220, 0, 220, 0},
        {300, 220, 30, 254.034f, 127.017f},
        {200, 440, 10, 446.786f, 77.584f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skew) + " degrees");
        const ConnectorLines lines = ConnectorLines::For(c.width, c.height, c.skew, 8);
        EXPECT_NEAR(lines.run, c.run, 0.01f);
        EXPECT_NEAR(lines.skewedScale, (c.length + 8) * 0.01f, 0.0001f) << "its thickness closes the corners";
        EXPECT_FLOAT_EQ(lines.skewedRotation, 90 - c.skew);
        EXPECT_NEAR(lines.bottomScale, (c.width / 2 - c.run) * 0.01f, 0.0001f);
        EXPECT_NEAR(lines.rightWidth, c.width / 2 + c.run / 2, 0.01f);
    }
}

TEST(ConnectorGeometry, ASkewSteeperThanTheConnectorHoldsLeansNoFurtherThanTheBottomLinesStart) {
    // At 25 degrees a run of h · tan 25° passes half of a 130 wide connector at both rounds' heights: the
    // skewed line's lower end would stand left of the connector, over the lower match, with the bottom line
    // drawn backwards to meet it.
    for (const float height : {220.0f, 440.0f}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(height)) + " high");
        const ConnectorLines lines = ConnectorLines::For(130, height, 25, 8);
        const float length = std::hypot(65.0f, height);
        EXPECT_NEAR(lines.run, 65, 0.01f) << "its lower end at the bottom line's start";
        EXPECT_NEAR(lines.bottomScale, 0, 0.0001f);
        EXPECT_NEAR(lines.skewedScale, (length + 8) * 0.01f, 0.0001f);
        EXPECT_NEAR(lines.skewedRotation, 90 - std::atan(65 / height) * 180 / std::numbers::pi_v<float>,
                    0.001f)
            << "turned to the angle it is drawn at";
        EXPECT_NEAR(lines.rightWidth, 65 + 65.0f / 2, 0.01f) << "from the skewed line's middle";
    }
}

TEST_F(TournamentGridScreen, TheConnectorsLieOverTheMatchesTheyJoinAndTheBadgeMovesDownForTwoPrizes) {
    Configure(false, 0);
    OpenOn(Cup(3));
    harness.StepFrames(2);
    const std::vector<TournamentMatchNode*> first = screen->Nodes(1);
    const std::vector<TournamentMatchNode*> second = screen->Nodes(2);
    TournamentMatchConnector* connector = screen->PathConnector(1);
    ASSERT_TRUE(connector);
    // The pair 4/5 leads into the second match of round 2.
    EXPECT_EQ(connector->matchNodeLeftUp.Get(), first[2]);
    EXPECT_EQ(connector->matchNodeLeftBottom.Get(), first[3]);
    EXPECT_EQ(connector->matchNodeRight.Get(), second[1]);
    EXPECT_NEAR(connector->GetTransform().PositionY(), second[1]->connectLeft->PositionY(), 0.5f);
    EXPECT_NEAR(connector->Owner().GetRectTransform()->SizeDelta().y, 880.0f / 4, 0.01f)
        << "two connectors in 880";
    // The marks of the nodes it joins stand at its lines' heights.
    EXPECT_NEAR(first[2]->imageOutput->GetTransform().PositionY(), connector->lineTop->GetPositionY(), 0.5f);
    EXPECT_NEAR(first[3]->imageOutput->GetTransform().PositionY(), connector->lineBottom->GetPositionY(),
                0.5f);
    EXPECT_GT(connector->lineTop->GetPositionY(), connector->lineBottom->GetPositionY());
    EXPECT_NEAR(screen->PathConnector(2)->Owner().GetRectTransform()->SizeDelta().y, 880.0f / 2, 0.01f);
    // In both rounds the skewed line stays in the gap it joins across, and the bottom line runs forwards to
    // meet its lower end.
    for (const int32_t round : {1, 2}) {
        SCOPED_TRACE("round " + std::to_string(round));
        const TournamentMatchConnector& each = *screen->PathConnector(round);
        engine::Vector3 gap[4];
        each.Owner().GetRectTransform()->GetWorldCorners(gap);
        engine::Vector3 skewed[4];
        each.lineSkewed->Owner().GetRectTransform()->GetWorldCorners(skewed);
        const float slack = each.lineSkewed->GetWidth();
        for (const engine::Vector3& corner : skewed) {
            EXPECT_GE(corner.x, gap[0].x - slack);
            EXPECT_LE(corner.x, gap[2].x + slack);
        }
        EXPECT_GE(each.lineBottom->GetTransform().LocalScale().x, 0.0f);
    }

    // Two rounds won: their connectors are lit along the player's path (upper, then lower input).
    EXPECT_EQ(connector->lineTop->FillAmount(), 1.0f);
    EXPECT_EQ(connector->lineBottom->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(connector->lineSkewed->FillAmount(), 0.5f);
    EXPECT_EQ(screen->PathConnector(2)->lineBottom->FillAmount(), 1.0f);
    EXPECT_TRUE(Shown(connector->markPrizeOwned));

    // The badge keeps its place for one or three prizes and stands at -238 for two.
    const float start = connector->badgeLP->Owner().GetRectTransform()->AnchoredPosition().y;
    for (const auto& [prizes, y] : std::vector<std::pair<size_t, float>>{{2, -238}, {1, start}, {3, start}}) {
        connector->SetPrizes(std::vector<std::string>(prizes, "PRIZE"), false, true);
        EXPECT_EQ(connector->badgeLP->Owner().GetRectTransform()->AnchoredPosition().y, y)
            << prizes << " prizes";
        EXPECT_EQ(connector->prizeHolder->ChildCount(), static_cast<int>(prizes));
    }
}

}  // namespace
