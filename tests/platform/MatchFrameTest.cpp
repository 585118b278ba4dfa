// A whole match as `courtrover --autoplay --match` shows it in a window: the match camera follows the play
// and the HUD's score and clocks read over it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "debug/screens/FPSDisplay.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/device/FilesFolder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/GameRegistration.h"
#include "game/MatchRun.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/GameStadium.h"
#include "match/MatchReport.h"
#include "match/Stick.h"
#include "match_presentation/HUD.h"

namespace {

using engine::Color32;
using engine::Rect;
using engine::Vector3;
using platformtest::Lit;
using platformtest::NearColor;
using TeamSide = courtrover::Game::TeamSide;

// The screen rectangle of an interface element, in pixels from the bottom left.
Rect ScreenRectOf(const engine::SceneObject& element) {
    Vector3 corners[4];
    element.GetRectTransform()->GetWorldCorners(corners);
    return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax() && b.YMin() < a.YMax();
}

class MatchFrameTest : public platformtest::WindowFixture {
protected:
    static constexpr int kSettledFrames = 120;
    static constexpr int kFrameLimit = 6000;

    MatchFrameTest() {
        width = 960;
        height = 540;
    }
    ~MatchFrameTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::unique_ptr<testkit::EngineHarness> MakeHarness() override {
        return std::make_unique<testkit::EngineHarness>(
            3, std::vector<std::string>{"AutoPlay", "AutoPlayHoldClicks"});
    }

    // Plays the unattended match until a player has held the ball in open play for two seconds (the camera
    // has caught up with him); nothing when that never happens.
    courtrover::Game* PlayUntilOpenPlay() {
        courtrover::game::RegisterGame();
        courtrover::game::RegisterMatchRunScene({});
        engine::SceneManager::LoadScene(courtrover::game::kMatchRunSceneName);
        int settled = 0;
        for (int frame = 0; frame < kFrameLimit && settled < kSettledFrames; ++frame) {
            // The testers' possession line of a development build is no part of what a player sees.
            if (auto* testers = engine::Engine::Current().FindObjectOfType<courtrover::FPSDisplay>())
                engine::Destroy(*testers);
            Frame();
            // Nobody signs in here: an unattended match that stopped for the connection dialog a signed-out
            // player's match shows would never reach open play.
            const courtrover::Game* game = courtrover::MatchReport::RunningGame();
            settled = game && InOpenPlay(*game) ? settled + 1 : 0;
        }
        return settled == kSettledFrames ? courtrover::MatchReport::RunningGame() : nullptr;
    }

    static bool InOpenPlay(const courtrover::Game& game) {
        return game.intro == 0 && game.isGameRunningCached && game.kickoff == 0 &&
               game.throwin == courtrover::Game::Out::NotSet && game.goal == TeamSide::NotSet &&
               game.replay == TeamSide::NotSet && game.penalty == TeamSide::NotSet && game.end == 0 &&
               !game.playbackModeActive && game.hasBall != -1;
    }

    // Pixels near white (the HUD's text) within the rect.
    int TextPixelsIn(const Rect& rect) const {
        int count = 0;
        for (int y = static_cast<int>(rect.YMin()); y < static_cast<int>(rect.YMax()); ++y) {
            for (int x = static_cast<int>(rect.XMin()); x < static_cast<int>(rect.XMax()); ++x) {
                const Color32 pixel = Pixel(x, y);
                count += pixel.r > 200 && pixel.g > 200 && pixel.b > 200 ? 1 : 0;
            }
        }
        return count;
    }

private:
    static std::filesystem::path MakeFolder() {
        std::string pattern =
            (std::filesystem::path(testing::TempDir()) / "courtrover-frame-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
        return pattern;
    }

    // The match's save and preferences, from before the engine starts.
    std::filesystem::path folder_ = MakeFolder();
    engine::ScopedFilesFolder files_{folder_};
};

TEST_F(MatchFrameTest, InOpenPlayTheFollowCameraAloneShowsThePlayLargeWithTheHudOverIt) {
    courtrover::Game* game = PlayUntilOpenPlay();
    Keep("match");
    ASSERT_TRUE(game) << "no open play within " << kFrameLimit << " frames";
    const engine::Camera* camera = game->cameraMain.Get();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera, game->mainCamera.Get()) << camera->Owner().Name() << " shows the match";

    // One camera draws the screen, and it is the follow camera.
    const engine::DrawFrame& frame = platform->Renderer().Frame();
    std::vector<const engine::DrawPass*> onScreen;
    for (const engine::DrawPass& pass : frame.passes)
        if (!pass.target) onScreen.push_back(&pass);
    ASSERT_EQ(onScreen.size(), 1u);
    EXPECT_EQ(onScreen[0]->view, camera->WorldToCameraMatrix());

    // It follows the play, near enough for a player to stand tall on the screen.
    const Vector3 holder = game->HasBall()->GetTransform().Position();
    const Vector3 feet = camera->WorldToScreenPoint(holder);
    const Vector3 head = camera->WorldToScreenPoint(holder + Vector3{0, 2, 0});
    EXPECT_GT(feet.x, width * 0.15f);
    EXPECT_LT(feet.x, width * 0.85f);
    EXPECT_GT(feet.y, height * 0.1f);
    EXPECT_LT(feet.y, height * 0.8f);
    EXPECT_GT(head.y - feet.y, height * 0.05f) << "a player two units tall";

    // The bare floor farthest from every player shows the floor's lit colour where the camera puts it: no
    // picture of the interface covers the court.
    std::vector<Vector3> taken{game->ball->Position()};
    for (int i = 0; i < 10; ++i)
        if (const courtrover::Stick* player = game->StickAt(i))
            taken.push_back(player->GetTransform().Position());
    Vector3 bare;
    float clearance = 0;
    for (const float x : {-16.0f, -11.0f, -6.0f, 6.0f, 11.0f, 16.0f}) {
        for (const float z : {-10.0f, -4.5f, 4.5f, 10.0f}) {
            const Vector3 point{x, 0, z};
            const Vector3 shown = camera->WorldToScreenPoint(point);
            if (shown.x < width * 0.1f || shown.x > width * 0.75f || shown.y < height * 0.25f ||
                shown.y > height * 0.75f)
                continue;
            float nearest = std::numeric_limits<float>::max();
            for (const Vector3& at : taken)
                nearest = std::min(nearest, Vector3::Distance({at.x, 0, at.z}, point));
            if (nearest > clearance) {
                clearance = nearest;
                bare = point;
            }
        }
    }
    ASSERT_GT(clearance, 2.5f) << "no bare floor in view";
    ASSERT_TRUE(game->stadium && game->stadium->realtimeLight);
    EXPECT_TRUE(NearColor(PixelAt(camera->WorldToScreenPoint(bare)),
                          Lit({0.80f, 0.56f, 0.33f, 1}, Vector3::Up(), *game->stadium->realtimeLight)))
        << "floor at " << bare.x << ", " << bare.z;
    const Rect middle = Rect::MinMaxRect(width * 0.3f, height * 0.3f, width * 0.7f, height * 0.7f);
    for (const engine::DrawItem& item : frame.overlay) {
        if (item.text >= 0) {
            EXPECT_FALSE(Overlap(frame.texts[static_cast<size_t>(item.text)].rect, middle))
                << frame.texts[static_cast<size_t>(item.text)].text;
            continue;
        }
        float xMin = 1e9f, yMin = 1e9f, xMax = -1e9f, yMax = -1e9f;
        for (uint32_t i = item.firstIndex; i < item.firstIndex + item.indexCount; ++i) {
            const Vector3 at = item.model.MultiplyPoint3x4(frame.vertices[frame.indices[i]].position);
            xMin = std::min(xMin, at.x), yMin = std::min(yMin, at.y);
            xMax = std::max(xMax, at.x), yMax = std::max(yMax, at.y);
        }
        EXPECT_FALSE(Overlap(Rect::MinMaxRect(xMin, yMin, xMax, yMax), middle))
            << "a picture of the interface";
    }

    // The score bar lies on the screen; the scores and the clocks each show their text in a rectangle of
    // their own.
    const auto* hud = courtrover::HUD::Current();
    ASSERT_TRUE(hud);
    const Rect bar = ScreenRectOf(*hud->panelTopBar);
    EXPECT_GE(bar.XMin(), 0);
    EXPECT_LE(bar.XMax(), width);
    EXPECT_LE(bar.YMax(), height);
    const std::array<const engine::Text*, 4> labels{hud->labelScore1.Get(), hud->labelScore2.Get(),
                                                    hud->labelTime.Get(), hud->labelShotClock.Get()};
    for (size_t i = 0; i < labels.size(); ++i) {
        ASSERT_TRUE(labels[i]);
        SCOPED_TRACE(labels[i]->Owner().Name() + " \"" + labels[i]->GetText() + "\"");
        EXPECT_FALSE(labels[i]->GetText().empty());
        const Rect rect = ScreenRectOf(labels[i]->Owner());
        EXPECT_TRUE(Overlap(rect, bar));
        EXPECT_GT(TextPixelsIn(rect), 20);
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(Overlap(rect, ScreenRectOf(labels[j]->Owner()))) << labels[j]->Owner().Name();
    }
}

// The players' outfits are composed over their bodies: each team's shirts show its colour at the players'
// chests (a player hidden behind another may show the other's).
TEST_F(MatchFrameTest, EachTeamPlaysInItsShirtsColour) {
    courtrover::Game* game = PlayUntilOpenPlay();
    Keep("match-colours");
    ASSERT_TRUE(game) << "no open play within " << kFrameLimit << " frames";
    const engine::Camera& camera = *game->cameraMain;
    const auto reddish = [](Color32 pixel) { return pixel.r > pixel.g + 60 && pixel.r > pixel.b + 60; };
    const auto bluish = [](Color32 pixel) { return pixel.b > pixel.r + 60 && pixel.b > pixel.g + 20; };
    int red[2] = {0, 0}, blue[2] = {0, 0};
    for (int i = 0; i < 10; ++i) {
        const courtrover::Stick* player = game->StickAt(i);
        ASSERT_TRUE(player);
        const Color32 chest =
            PixelAt(camera.WorldToScreenPoint(player->GetTransform().Position() + Vector3{0, 1.7f, 0}));
        const int team = player->teamSide == TeamSide::Team1 ? 0 : 1;
        red[team] += reddish(chest) ? 1 : 0;
        blue[team] += bluish(chest) ? 1 : 0;
    }
    // The debug teams: red shirts against blue.
    EXPECT_GE(red[0], 3) << "of five in red";
    EXPECT_GE(blue[1], 3) << "of five in blue";
    EXPECT_LE(blue[0], 1);
    EXPECT_LE(red[1], 1);
}

}  // namespace
