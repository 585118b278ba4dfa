#pragma once

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "framework/FrameworkTemplates.h"
#include "match/CourtFixture.h"
#include "match/Global.h"
#include "match/TeamManager.h"
#include "match_presentation/HUD.h"
#include "match_presentation/screens/MatchScreens.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/UiTemplates.h"

namespace courtrover::testing {

// The real HUD, counting what the match scene's screens ask of it (the match layer's recording stand-in is
// tests/match/RecordingHud.h).
class CountingHud : public HUD {
public:
    int quitDialogs = 0;
    int topPanelUpdates = 0;
    int unregistered = 0;

    void ShowQuitDialog() override { ++quitDialogs; }
    void TopPanelUpdateState() override { ++topPanelUpdates; }
    void UnregisterCallbacks() override { ++unregistered; }
};

// A court with the match scene's menu manager on its root, the HUD and the match scene's screens, and the
// two teams in the team holder.
class MatchScreensFixture : public CourtFixture {
protected:
    static void SetUpTestSuite() {
        RegisterFrameworkTemplates();
        RegisterUiTemplates();
    }
    void SetUp() override {
        CourtFixture::SetUp();
        Global& global = *court.global;
        global.menuManager = &global.Owner().AddComponent<GameEngineMenuManager>();
        hud.BuildLayout();
        global.hud = &hud;
        game().hud = &hud;
        own = MakeTeam(0);
        opponent = MakeTeam(5);
        TeamManager::Instance()->teamOwn = own;
        TeamManager::Instance()->teamOpponent = opponent;
        engine::SceneObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        MatchScreens::Build(global, hud);
        harness.Step();
    }
    void TearDown() override {
        TeamManager::Instance()->teamOwn.reset();
        TeamManager::Instance()->teamOpponent.reset();
    }
    GameEngineMenuManager& menus() { return *court.global->menuManager; }
    // Enough frames for any open or close clip of a screen to end.
    void Settle() { harness.StepFrames(40); }

    CountingHud& hud = engine::SceneObject::CreateWithRect("HUD").AddComponent<CountingHud>();
};

}  // namespace courtrover::testing
