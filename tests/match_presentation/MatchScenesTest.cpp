// The match scenes of the build's scene table: what a stadium scene holds, the stadium preview it becomes in
// spectate mode, and the blends its root shows on the way in and out.

#include <gtest/gtest.h>

#include "StadiumSceneFixture.h"

#include "collection/CollectionTemplates.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "framework/SceneTransitionManager.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/GameModes.h"
#include "match/Global.h"
#include "match/MatchTemplates.h"
#include "match/TeamManager.h"
#include "match_presentation/Cameras.h"
#include "match_presentation/HUD.h"
#include "match_presentation/MatchScenes.h"
#include "match_presentation/StadiumPreview.h"
#include "ui/GameEngineMenuManager.h"

namespace courtrover {
namespace {

// Fixture for tests that go into the first stadium of the scene table. Whatever is to hold from
// the scene's start, such as the game mode or a transition, is set before EnterStadium, because
// that call both loads the scene and runs its first step.
class MatchSceneTable : public StadiumSceneFixture {
protected:
    // The step after LoadScene lets the new scene come up before its Global is looked up, so
    // callers get a root that has already run once.
    Global& EnterStadium() {
        engine::SceneManager::LoadScene("StadiumTheBlock");
        harness.Step();
        Global* global = Global::global();
        EXPECT_NE(global, nullptr);
        return *global;
    }
    // Asks for activity in the whole hierarchy, so an image under a switched-off parent counts as
    // hidden, and so does a null component.
    static bool Shown(const engine::Component* component) {
        return component && component->Owner().ActiveInHierarchy();
    }
};

TEST_F(MatchSceneTable, TheBlockIsACourtWithItsRootHudCamerasAndMenuManager) {
    const std::vector<MatchSceneEntry> table = MatchScenes::ReadSceneTable();
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.front().name, "StadiumTheBlock");
    Global& global = EnterStadium();
    EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "StadiumTheBlock");
    ASSERT_TRUE(global.game);
    EXPECT_TRUE(global.game->ball);
    EXPECT_TRUE(global.game->fakeUser);
    EXPECT_TRUE(global.game->joypad);
    EXPECT_TRUE(dynamic_cast<HUD*>(global.hud.Get()));
    EXPECT_EQ(global.game->hud.Get(), global.hud.Get());
    EXPECT_TRUE(dynamic_cast<Cameras*>(global.cameras.Get()));
    ASSERT_TRUE(global.menuManager);
    EXPECT_EQ(&global.menuManager->Owner(), &global.Owner()) << "on the scene's root object";
    // Content goes on loading after the first step, so it is awaited, with 120 as the limit before
    // the test fails.
    EXPECT_TRUE(harness.StepUntil([&] { return global.ContentLoaded(); }, 120));
}

TEST_F(MatchSceneTable, InSpectateModeTheStadiumShowsThroughThePreviewsFirstCameraWithoutABall) {
    // Set before the scene is loaded, so the game is in spectate mode from its first step.
    GameModes::SetSpectate();
    Global& global = EnterStadium();
    ASSERT_TRUE(harness.StepUntil([&] { return global.game->isGameReady; }, 200));
    harness.Step();
    Game& game = *global.game;
    ASSERT_TRUE(game.stadiumSpectate);
    const auto& preview = static_cast<const StadiumSpectate&>(*game.stadiumSpectate);
    EXPECT_TRUE(preview.Owner().ActiveSelf());
    // An ASSERT, because the next check indexes the list and must not run on an empty one.
    ASSERT_EQ(preview.cameras.size(), 2u);
    EXPECT_EQ(game.cameraMain.Get(), preview.cameras[0].Get());
    EXPECT_FALSE(game.ball);
    // The match's own camera object is off while cameraMain points at the preview's first camera,
    // so the two must not be taken for one another.
    EXPECT_FALSE(game.mainCamera->Owner().ActiveSelf());
}

// One background to come from and what must then be visible. In each row used below exactly one of
// the two images is shown, and the animation panel goes with the blue background alone.
struct BlendCase {
    TransitionBackground from;
    bool fromMenu;
    bool fromLoadingScreen;
    bool animation;
};

class BlendFromMenu : public MatchSceneTable, public testing::WithParamInterface<BlendCase> {};

TEST_P(BlendFromMenu, ShowsThePictureTheSwitchAskedFor) {
    const BlendCase& c = GetParam();
    auto picture = std::make_shared<engine::Sprite>();
    // The fourth argument is the picture for the way in and the fifth the one for the way out. The
    // transition is set up before the scene loads, since its root picks the blend up on arrival.
    SceneTransitionManager::Instance()->SetupTransition(
        "MenuMatchResult", c.from, TransitionBackground::BlueBackground, picture, nullptr);
    Global& global = EnterStadium();
    EXPECT_TRUE(Shown(global.rectTransformBlendFromMenu.Get()));
    EXPECT_FALSE(Shown(global.rectTransformBlendToMenu.Get()));
    EXPECT_EQ(Shown(global.imageBlendFromMenu.Get()), c.fromMenu);
    EXPECT_EQ(Shown(global.imageBlendFromLoadingScreen.Get()), c.fromLoadingScreen);
    EXPECT_EQ(global.panelAnimationFromMenu->ActiveInHierarchy(), c.animation);
    // Picks the image this case expects on screen: the LoadingScreen row has fromLoadingScreen
    // true and reads that image, the other two rows read the menu image.
    const engine::Image* shown =
        c.fromLoadingScreen ? global.imageBlendFromLoadingScreen.Get() : global.imageBlendFromMenu.Get();
    // With the blue background the animation panel is on as well, and the case makes no claim
    // about which picture the image holds.
    if (c.from != TransitionBackground::BlueBackground) {
        EXPECT_EQ(shown->GetSprite(), picture);
    }
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, BlendFromMenu,
                         testing::Values(BlendCase{TransitionBackground::StadiumBackground, true, false,
                                                   false},
                                         BlendCase{TransitionBackground::LoadingScreen, false, true, false},
                                         BlendCase{TransitionBackground::BlueBackground, true, false, true}),
                         testkit::CaseIndex());

TEST_F(MatchSceneTable, LeavingFadesTheStadiumPictureInOverASecond) {
    auto picture = std::make_shared<engine::Sprite>();
    // Here the way in gets no picture and the way out does, the reverse of the blend test above.
    SceneTransitionManager::Instance()->SetupTransition(
        "MenuStadium", TransitionBackground::StadiumBackground, TransitionBackground::StadiumBackground,
        nullptr, picture);
    Global& global = EnterStadium();
    ASSERT_TRUE(harness.StepUntil([&] { return global.ContentLoaded(); }, 120));
    global.BackToMenu();
    EXPECT_TRUE(global.hud->backToMenuStarted);
    EXPECT_TRUE(Shown(global.imageBlendToMenu.Get()));
    EXPECT_EQ(global.imageBlendToMenu->GetSprite(), picture);
    const auto* group = global.imageBlendToMenu->Owner().GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 0) << "from transparent";
    // The fade is followed by the clock: 0.5 s is about halfway, 0.95 s is still short of the full
    // second, so the stadium stays active, and 1.05 s is past it. The last step then lets the
    // scene switch take effect.
    harness.Advance(0.5f);
    const float halfway = group->Alpha();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    harness.Advance(0.45f);
    EXPECT_GT(group->Alpha(), halfway);
    EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "StadiumTheBlock");
    harness.Advance(0.1f);
    harness.Step();
    // The scene reached is "Menu", although the transition was set up under the name
    // "MenuStadium".
    EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "Menu");
}

}  // namespace
}  // namespace courtrover
