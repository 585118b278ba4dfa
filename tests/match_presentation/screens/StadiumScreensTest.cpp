// A stadium scene of the build with its screens: the HUD holds the pause menu and the line-up, both on the
// scene's menu manager, and the root holds the stadium's atmosphere.

#include <gtest/gtest.h>

#include "collection/CollectionTemplates.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "kit/EngineHarness.h"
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

TEST(StadiumScreens, TheStadiumSceneHoldsItsScreensAndItsAtmosphere) {
    testkit::EngineHarness harness;
    RegisterFrameworkTemplates();
    RegisterCollectionTemplates();
    RegisterMatchTemplates();
    RegisterUiTemplates();
    GameEngineAnimatedCharacter::RegisterSyntheticRig();
    MatchScenes::SetScreensBuilder(&MatchScreens::Build);
    MatchScenes::Register();
    engine::SceneManager::LoadScene("StadiumTheBlock");
    harness.Step();
    Global* global = Global::global();
    ASSERT_NE(global, nullptr);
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
    MatchScenes::SetScreensBuilder({});
    TeamManager::Instance()->teamOwn.reset();
    TeamManager::Instance()->teamOpponent.reset();
}

}  // namespace
}  // namespace courtrover
