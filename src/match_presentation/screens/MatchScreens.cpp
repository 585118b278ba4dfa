#include "match_presentation/screens/MatchScreens.h"

#include "debug/screens/MatchTestersTools.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/Recorder.h"
#include "match_presentation/HUD.h"
#include "match_presentation/screens/MenuLineUp.h"
#include "match_presentation/screens/MenuPause.h"
#include "match_presentation/screens/MenuRecord.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/LayoutBuilder.h"

namespace courtrover {

namespace {

// Above the HUD's canvas.
constexpr int kScreensSortingOrder = 10;

// A screen of the scene built from its layout and tied to the scene's menu manager.
template <class Screen>
Screen& BuildScreen(engine::Transform& canvas, Global& global) {
    Screen& screen = LayoutBuilder::Build<Screen>(canvas);
    screen.menuManager = global.menuManager;
    return screen;
}

}  // namespace

void MatchScreens::Build(Global& global, HUD& hud) {
    engine::Engine::ConstructionScope building;
    engine::Transform& canvas =
        LayoutBuilder::BuildScreenCanvas("CanvasScreens", kScreensSortingOrder).GetTransform();
    hud.menuPause = &BuildScreen<MenuPause>(canvas, global);
    hud.menuLineUp = &BuildScreen<MenuLineUp>(canvas, global);
    MenuRecord& record = BuildScreen<MenuRecord>(canvas, global);
    record.recorder = global.game ? global.game->recorder.Get() : nullptr;
    hud.menuRecord = &record;
    // The testers' overlay acts on this match; its test windows are drawn in development builds.
    AddMatchTestersTools(global, hud);
}

}  // namespace courtrover
