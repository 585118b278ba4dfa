// The tournament list and the bracket as a person sees them at a full-HD window, against the local back end
// over loopback: the game-mode carousel's card opens the list, play pays the fee, and the bracket shows the
// player's first match with its countdown, each caption read where it is drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "WindowAgainstBackend.h"
#include "competition/TournamentsManager.h"
#include "competition/screens/MenuTournamentGrid.h"
#include "competition/screens/MenuTournaments.h"
#include "competition/screens/TournamentMatchConnector.h"
#include "engine/ui/Text.h"
#include "kit/BackendContentFolder.h"
#include "main_screens/screens/MenuMain.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/PanelGameModeNode.h"
#include "ui/LayoutStyle.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::MenuManager;

// The shipped content with the tournaments open from the first rank.
class TournamentsFromTheStart : public testkit::BackendContentFolder {
public:
    TournamentsFromTheStart() {
        courtrover::backend::Json tournaments = Read("title/Tournaments.json");
        tournaments["MinRank"] = 0;
        for (auto& definition : tournaments["Tournaments"])
            definition["MinRank"] = 0;
        Write("title/Tournaments.json", tournaments.dump());
    }
};

class TournamentScreensInAWindow : public WindowAgainstBackend {
protected:
    TournamentScreensInAWindow() : WindowAgainstBackend({1920, 1080}) {}
    void SetUp() override {
        backendDataDirectory = content.DataDirectory();
        WindowAgainstBackend::SetUp();
    }
    static MenuManager& Menus() { return *MenuManager::Current(); }

    TournamentsFromTheStart content;
};

TEST_F(TournamentScreensInAWindow, TheCardOpensTheListAndPlayLeadsToTheBracketOfTheFirstMatch) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    courtrover::PlayerAccount::Instance()->SetLocalVirtualCurrencyBalance("CN", 5000);
    ClickOn(Menus().MenuMain->buttonPlay->Owner());
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuGameMode.Get()); }));
    courtrover::PanelGameModeNode* card = nullptr;
    for (engine::Transform* child : Menus().MenuGameMode->rectTransformNodes->Children())
        if (auto* each = child->Owner().GetComponent<courtrover::PanelGameModeNode>();
            each && each->gameMode == "Tournament")
            card = each;
    ASSERT_TRUE(card);
    // The card fetches the player's first tournaments and opens once they are in.
    ASSERT_TRUE(FramesUntil([card] { return !card->IsLocked; })) << "no tournament came";
    Frames(30);
    ClickOn(card->button->Owner());
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuTournaments.Get()); }))
        << "the card opens no list";
    courtrover::MenuTournaments& list = *Menus().MenuTournaments;
    Frames(20);
    Keep("tournament-list");
    ASSERT_FALSE(list.Nodes().empty());
    ASSERT_TRUE(list.SelectedNode());
    EXPECT_TRUE(Shows("PLAY", list.buttonPlay->Owner()));
    EXPECT_TRUE(Shows("ENTRY FEE: 500", list.labelEntryFee->Owner())) << list.labelEntryFee->GetText();
    // The first round's prize with its leader points, drawn on its panel.
    ASSERT_FALSE(list.rowPrizes->Children().empty());
    engine::Transform& firstPrize = *list.rowPrizes->Children().front();
    EXPECT_TRUE(Shows("TOURNAMENT PRIZE", firstPrize.Owner()));
    const auto* points = firstPrize.Find("LabelLeaderPoints")->Owner().GetComponent<engine::Text>();
    ASSERT_TRUE(points);
    EXPECT_EQ(points->GetText(), "20 <sprite=\"Currency\" name=\"Leaderpoints\">");

    ClickOn(list.buttonPlay->Owner());
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuTournamentGrid.Get()); }, 9 * 60))
        << "the start leads to no bracket";
    courtrover::MenuTournamentGrid& grid = *Menus().MenuTournamentGrid;
    Frames(10);
    Keep("tournament-bracket");
    EXPECT_EQ(grid.labelAutoStart->GetText().rfind("AUTOSTART IN ", 0), 0u);
    EXPECT_TRUE(Shows(grid.labelAutoStart->GetText(), grid.labelAutoStart->Owner()));
    EXPECT_TRUE(Shows("PLAY", grid.buttonPlay->Owner()));
    // Every first-round match shows both of its players; the player's own match names him.
    const std::vector<courtrover::TournamentMatchNode*> first = grid.Nodes(1);
    ASSERT_EQ(first.size(), 4u);
    bool playerShown = false;
    for (const courtrover::TournamentMatchNode* node : first) {
        EXPECT_FALSE(node->labelUpper->GetText().empty());
        EXPECT_FALSE(node->labelLower->GetText().empty());
        const courtrover::Tournament* tournament = grid.GetTournament();
        ASSERT_TRUE(tournament);
        if (!node->HoldsPlayer(*tournament)) continue;
        playerShown = true;
        const bool upper = tournament->Players[*node->upper].IsPlayer;
        const engine::Ref<engine::Text>& own = upper ? node->labelUpper : node->labelLower;
        EXPECT_TRUE(Shows(own->GetText(), own->Owner()));
    }
    EXPECT_TRUE(playerShown);

    // The first round's prize stands on the player's path connector over its exit: no pixel of the caption's
    // place is of the lines' colour, which the skewed line's own middle shows.
    const courtrover::TournamentMatchConnector* path = nullptr;
    for (const courtrover::TournamentMatchConnector* each : grid.Connectors(1))
        if (each->ShowsPrize()) path = each;
    ASSERT_NE(path, nullptr) << "no first-round connector shows a prize";
    const engine::SceneObject& caption = path->prizeHolder->GetChild(0)->Owner();
    EXPECT_TRUE(Shows("TOURNAMENT PRIZE", caption));
    const engine::Color32 line(courtrover::layout::palette::kPanelLight);
    const auto lineColoured = [&line](engine::Color32 pixel) {
        return std::abs(pixel.r - line.r) <= 12 && std::abs(pixel.g - line.g) <= 12 &&
               std::abs(pixel.b - line.b) <= 12;
    };
    ASSERT_TRUE(lineColoured(PixelIn(path->lineSkewed->Owner(), 0.5f, 0.5f)));
    const engine::Rect place = ScreenRect(caption);
    const auto& renderer = platform->Renderer();
    int crossed = 0;
    for (int y = static_cast<int>(place.YMin()); y < static_cast<int>(place.YMax()); ++y)
        for (int x = static_cast<int>(place.XMin()); x < static_cast<int>(place.XMax()); ++x)
            if (lineColoured(
                    renderer.CapturedPixels()[static_cast<size_t>(y * renderer.CapturedWidth() + x)]))
                ++crossed;
    EXPECT_EQ(crossed, 0) << "pixels of a line (or a match's row) under the caption";
    // The rounds stand left to right.
    EXPECT_LT(ScreenRect(first[0]->Owner()).Center().x, ScreenRect(grid.Nodes(2)[0]->Owner()).Center().x);
    EXPECT_LT(ScreenRect(grid.Nodes(2)[0]->Owner()).Center().x,
              ScreenRect(grid.Nodes(3)[0]->Owner()).Center().x);

    // Each pair's connector stands in the gap between its matches and the next round's, its upper and lower
    // lines at the two matches' marks and its right line at the next match's mark, the skewed line between.
    for (int32_t round = 1; round <= 2; ++round)
        for (size_t pair = 0; pair < grid.Nodes(round + 1).size(); ++pair) {
            SCOPED_TRACE("round " + std::to_string(round) + ", pair " + std::to_string(pair));
            courtrover::TournamentMatchNode& upper = *grid.Nodes(round)[2 * pair];
            courtrover::TournamentMatchNode& lower = *grid.Nodes(round)[2 * pair + 1];
            courtrover::TournamentMatchNode& next = *grid.Nodes(round + 1)[pair];
            const courtrover::TournamentMatchConnector* connector = nullptr;
            for (const courtrover::TournamentMatchConnector* each : grid.Connectors(round))
                if (each->matchNodeRight == &next) connector = each;
            ASSERT_NE(connector, nullptr);
            const engine::Rect top = ScreenRect(upper.imageOutput->Owner());
            const engine::Rect bottom = ScreenRect(lower.imageOutput->Owner());
            const engine::Rect input = ScreenRect(next.imageInput->Owner());
            EXPECT_GT(top.Center().y, input.Center().y);
            EXPECT_LT(bottom.Center().y, input.Center().y);
            EXPECT_NEAR(input.Center().y, (top.Center().y + bottom.Center().y) / 2, 3)
                << "the next match's mark halfway between the pair's";
            const engine::Rect lineTop = ScreenRect(connector->lineTop->Owner());
            const engine::Rect lineBottom = ScreenRect(connector->lineBottom->Owner());
            const engine::Rect lineRight = ScreenRect(connector->lineRight->Owner());
            const engine::Rect skewed = ScreenRect(connector->lineSkewed->Owner());
            EXPECT_NEAR(lineTop.Center().y, top.Center().y, 2);
            EXPECT_NEAR(lineBottom.Center().y, bottom.Center().y, 2);
            EXPECT_NEAR(lineRight.Center().y, input.Center().y, 2);
            EXPECT_GE(lineTop.XMin(), top.XMin() - 2) << "from the upper match on";
            EXPECT_LE(lineRight.XMax(), input.XMax() + 2) << "up to the next match";
            EXPECT_GT(skewed.height, (top.Center().y - bottom.Center().y) * 0.95f) << "spans the pair";
            EXPECT_GT(skewed.Center().x, lineBottom.XMin())
                << "the skewed line leans right of the lines' start";
            // Its lower end meets the bottom line in the gap, not back over the lower match.
            EXPECT_GE(std::min(skewed.XMin(), skewed.XMax()), bottom.XMin() - 2)
                << "the skewed line stays right of the lower match";
            EXPECT_LE(lineBottom.XMin(), lineBottom.XMax() + 0.5f) << "the bottom line drawn forwards";
        }
}

}  // namespace
}  // namespace e2e
