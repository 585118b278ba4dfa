// A stadium scene of the build with its screens: the HUD holds the pause menu and the line-up, both on the
// scene's menu manager, the root holds the stadium's atmosphere, and the intro's timeline cuts the intro
// camera between its shots.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "collection/CollectionTemplates.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "kit/EngineHarness.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/MatchTemplates.h"
#include "match/TeamManager.h"
#include "match_presentation/AtmosphereManager.h"
#include "match_presentation/DisplayScreenProvider.h"
#include "match_presentation/HUD.h"
#include "match_presentation/MatchScenes.h"
#include "match_presentation/screens/MatchScreens.h"
#include "match_presentation/screens/MenuLineUp.h"
#include "match_presentation/screens/MenuPause.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/UiTemplates.h"

namespace courtrover {
namespace {

// The stadium scene of the build, loaded as the game loads it.
class StadiumScreens : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFrameworkTemplates();
        RegisterCollectionTemplates();
        RegisterMatchTemplates();
        RegisterUiTemplates();
        GameEngineAnimatedCharacter::RegisterSyntheticRig();
        MatchScenes::SetScreensBuilder(&MatchScreens::Build);
        MatchScenes::Register();
        engine::SceneManager::LoadScene("StadiumTheBlock");
        harness.Step();
        global = Global::global();
        ASSERT_NE(global, nullptr);
    }
    void TearDown() override {
        TeamManager::Instance()->teamOwn.reset();
        TeamManager::Instance()->teamOpponent.reset();
    }

    testkit::EngineHarness harness;
    Global* global = nullptr;
};

TEST_F(StadiumScreens, TheStadiumSceneHoldsItsScreensAndItsAtmosphere) {
    const auto* hud = dynamic_cast<HUD*>(global->hud.Get());
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(dynamic_cast<MenuPause*>(hud->menuPause.Get()));
    ASSERT_TRUE(dynamic_cast<MenuLineUp*>(hud->menuLineUp.Get()));
    EXPECT_EQ(hud->menuPause->menuManager.Get(), global->menuManager.Get());
    EXPECT_EQ(hud->menuLineUp->menuManager.Get(), global->menuManager.Get());
    EXPECT_FALSE(hud->menuPause->Owner().ActiveSelf()) << "screens wait to be opened";
    const auto* atmosphere = dynamic_cast<AtmosphereManager*>(global->atmosphereManager.Get());
    ASSERT_NE(atmosphere, nullptr);
    EXPECT_TRUE(atmosphere->displayScreenProviderBig);
    EXPECT_TRUE(atmosphere->perimeters);
    EXPECT_TRUE(hud->shotMeterHorizontal);
    EXPECT_TRUE(hud->playerInfoLeft && hud->playerInfoRight);
}

// The intro camera is the one camera that films the intro: its timeline's camera track cuts it from shot to
// shot and back.
TEST_F(StadiumScreens, TheIntroTimelinesCameraTrackCutsTheIntroCameraFromShotToShot) {
    const CamerasView* cameras = global->cameras.Get();
    ASSERT_TRUE(cameras && cameras->cameraIntro);
    ASSERT_EQ(cameras->camerasIntro.size(), 2u);
    engine::PlayableDirector* intro = global->playableDirectorIntro.Get();
    ASSERT_NE(intro, nullptr);
    // The timeline alone, at its own speed, from its start: the driver, once it has started the intro, would
    // slow it down for the line-up.
    Game& game = *global->game;
    for (int frame = 0; frame < 600 && game.intro < 3; ++frame)
        harness.Step();
    ASSERT_GE(game.intro, 3) << "the match never starts its intro";
    game.SetEnabled(false);
    intro->Stop();
    intro->SetSpeed(1);
    engine::Camera& camera = *cameras->cameraIntro;
    const auto poseOf = [](const engine::Camera& shown) {
        return std::make_pair(shown.GetTransform().Position(), shown.FieldOfView());
    };
    const auto home = poseOf(camera);
    const auto shot1 = poseOf(*cameras->camerasIntro[0]);
    const auto shot2 = poseOf(*cameras->camerasIntro[1]);
    ASSERT_NE(home, shot1);
    ASSERT_NE(shot1, shot2);

    std::vector<std::pair<engine::Vector3, float>> cuts{home};
    intro->Play();
    for (int frame = 0; frame < 60 * 10 && intro->IsPlaying(); ++frame) {
        harness.Step();
        if (poseOf(camera) != cuts.back()) cuts.push_back(poseOf(camera));
    }
    EXPECT_FALSE(intro->IsPlaying());
    EXPECT_EQ(cuts, (std::vector<std::pair<engine::Vector3, float>>{home, shot1, home, shot2}));
    EXPECT_EQ(cameras->GetIntroCameraMain(), &camera) << "the shots' own cameras never film";
}

}  // namespace
}  // namespace courtrover
