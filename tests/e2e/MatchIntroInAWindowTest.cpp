// The stadium's intro in a real window, as a player sees it before the tip-off: the intro camera films the
// court with both teams lined up on it, then the line-up screen shows both starting fives by name, each
// team's strength, its stars and its logo.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "WindowAgainstBackend.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/Player.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/Cameras.h"
#include "match_presentation/HUD.h"
#include "match_presentation/LineUpConfiguration.h"
#include "match_presentation/PanelStars.h"
#include "match_presentation/screens/MenuLineUp.h"
#include "ui/CountingValue.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

int Distance(const engine::Color32& a, const engine::Color32& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class MatchIntroInAWindow : public WindowAgainstBackend {
protected:
    MatchIntroInAWindow() : WindowAgainstBackend({640, 360}) {}

    // The last frame's pixel at a screen point (pixels from the bottom left).
    engine::Color32 PixelAt(const engine::Vector3& screen) const {
        const auto& renderer = platform->Renderer();
        const int x = std::clamp(static_cast<int>(screen.x), 0, renderer.CapturedWidth() - 1);
        const int y = std::clamp(static_cast<int>(screen.y), 0, renderer.CapturedHeight() - 1);
        return renderer.CapturedPixels()[static_cast<size_t>(y * renderer.CapturedWidth() + x)];
    }
    // The share of the last frame's pixels within the tolerance of the colour, over the whole frame or a
    // rectangle of it.
    double Share(const engine::Color32& colour, int tolerance) const {
        return Share(colour, tolerance,
                     engine::Rect(0, 0, static_cast<float>(window.width), static_cast<float>(window.height)));
    }
    double Share(const engine::Color32& colour, int tolerance, const engine::Rect& where) const {
        const auto& renderer = platform->Renderer();
        int64_t near = 0;
        int64_t all = 0;
        for (int y = static_cast<int>(where.YMin()); y < static_cast<int>(where.YMax()); ++y) {
            for (int x = static_cast<int>(where.XMin()); x < static_cast<int>(where.XMax()); ++x) {
                if (x < 0 || y < 0 || x >= renderer.CapturedWidth() || y >= renderer.CapturedHeight())
                    continue;
                ++all;
                const auto& pixel =
                    renderer.CapturedPixels()[static_cast<size_t>(y * renderer.CapturedWidth() + x)];
                if (Distance(pixel, colour) <= tolerance) ++near;
            }
        }
        return all == 0 ? 0 : static_cast<double>(near) / static_cast<double>(all);
    }
    bool Drawn(const std::string& caption) const {
        const auto& texts = platform->Renderer().Frame().texts;
        return std::any_of(texts.begin(), texts.end(),
                           [&](const engine::DrawText& text) { return text.text == caption; });
    }

    // A signed-in player past the tutorial opens match-making; the match's intro starts in the stadium.
    void ToTheIntro() {
        ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
        CompleteTutorial();
        LoginToMainMenu();
        courtrover::MenuManager::Current()->ShowMatchScreen(nullptr, true);
        ASSERT_TRUE(FramesUntil([&] { return RunningMatch() && RunningMatch()->intro >= 3; }, 120))
            << "the match's intro never starts";
        // The picture of the menus blends away first.
        courtrover::Global* root = courtrover::Global::global();
        ASSERT_TRUE(FramesUntil([&] { return !root->rectTransformBlendFromMenu->Owner().ActiveSelf(); }, 30));
        Frames(2);
    }

    // The players of a team whose chest the last frame shows in other colours than the court's.
    int PlayersSeen(const courtrover::Game& game, courtrover::Game::TeamSide side,
                    const engine::Camera& camera, const engine::Color32& court) const {
        int seen = 0;
        for (const auto& player : game.stick) {
            if (!player || player->teamSide != side) continue;
            const engine::Vector3 chest =
                camera.WorldToScreenPoint(player->pos3d + engine::Vector3{0, 1.3f, 0});
            const bool onScreen = chest.z > 0 && chest.x >= 0 && chest.y >= 0 && chest.x < window.width &&
                                  chest.y < window.height;
            if (onScreen && Distance(PixelAt(chest), court) > 90) ++seen;
        }
        return seen;
    }

    // The side's strength has counted up to its team's, and its stars are filled from it.
    static bool StatsShown(const courtrover::LineUpConfiguration& side, const courtrover::Team& team) {
        return side.countingValueTeamStrength->labelValue->GetText() ==
                   std::to_string(team.GetOverallSkillAverage(true)) &&
               side.panelStars->imageFill->FillAmount() > 0;
    }

    // Over the side's panel: every starter's name and the strength drawn, the star bar filled in its colour
    // as far as the team's strength goes, and the logo drawn over the panel.
    void ExpectSideShown(const courtrover::LineUpConfiguration& side, const courtrover::Team& team) {
        for (const auto& player : team.players) {
            ASSERT_TRUE(player);
            EXPECT_TRUE(Drawn(player->playerName)) << player->playerName << " of " << team.teamName;
        }
        const engine::Text& strength = *side.countingValueTeamStrength->labelValue;
        EXPECT_TRUE(Shows(std::to_string(team.GetOverallSkillAverage(true)), strength.Owner()));

        const engine::Image& fill = *side.panelStars->imageFill;
        const float amount = fill.FillAmount();
        EXPECT_NEAR(amount,
                    static_cast<float>(team.GetOverallSkillAverage(true)) /
                        static_cast<float>(team.GetMaxOverallSkillAverage(true)),
                    1e-4f);
        const engine::Rect bar = ScreenRect(fill.Owner());
        const engine::Rect filled(bar.x, bar.y, bar.width * amount, bar.height);
        const engine::Rect empty(bar.x + bar.width * amount, bar.y, bar.width * (1 - amount), bar.height);
        const engine::Color32 gold = engine::Color32(fill.GetColor());
        EXPECT_GT(Share(gold, 40, filled), 0.6) << "the stars of " << team.teamName;
        EXPECT_LT(Share(gold, 40, empty), 0.1) << "the stars of " << team.teamName;

        const engine::Rect logo = ScreenRect(side.imageLogo->Owner());
        const engine::Color32 panel = PixelAt({logo.XMax() + 4, logo.YMin() - 12, 0});
        EXPECT_LT(Share(panel, 30, logo), 0.2) << "the logo of " << team.teamName << " is not drawn";
    }
};

TEST_F(MatchIntroInAWindow, FilmsTheCourtWithBothTeamsThenTheLineUpShowsBothFives) {
    ASSERT_NO_FATAL_FAILURE(ToTheIntro());
    courtrover::Game* game = RunningMatch();
    Keep("intro-court");
    ASSERT_EQ(game->intro, 3) << "the line-up is not open yet";
    const engine::Camera& camera = *game->cameras->cameraIntro;
    // A spot of the court between the teams, clear of its lines; each stadium has its own floor.
    const engine::Color32 court = PixelAt(camera.WorldToScreenPoint({-3, 0, -10}));
    EXPECT_GT(Share(court, 60), 0.4) << "the court fills most of the frame";
    EXPECT_GE(PlayersSeen(*game, courtrover::Game::TeamSide::Team1, camera, court), 4);
    EXPECT_GE(PlayersSeen(*game, courtrover::Game::TeamSide::Team2, camera, court), 4);

    auto* lineUp = dynamic_cast<courtrover::MenuLineUp*>(MatchHud()->menuLineUp.Get());
    ASSERT_NE(lineUp, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Opened(lineUp); }, 60)) << "the line-up never opens";
    const courtrover::TeamManager& teams = *courtrover::TeamManager::Instance();
    ASSERT_TRUE(FramesUntil(
        [&] {
            return StatsShown(*lineUp->lineUpLeft, *teams.teamOwn) &&
                   StatsShown(*lineUp->lineUpRight, *teams.teamOpponent);
        },
        60))
        << "the strengths and stars never show";
    Frames(2);
    Keep("intro-line-up");
    ExpectSideShown(*lineUp->lineUpLeft, *teams.teamOwn);
    ExpectSideShown(*lineUp->lineUpRight, *teams.teamOpponent);
}

}  // namespace
}  // namespace e2e
