/*
 * Two actions the match screens share: a click sound, and a reload of the active scene by its
 * name.
 */
#include "match_presentation/screens/MatchSceneActions.h"

#include "engine/core/Scene.h"
#include "framework/GameEngineAudio.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/PresentationViews.h"

namespace courtrover {

void ClickNow() {
    GameEngineAudio::ClickIfAwake(true);
}

void ReloadMatchScene() {
    if (Global* global = Global::global()) {
        // The HUD and the game are optional; the reload follows without them.
        if (global->hud) global->hud->UnregisterCallbacks();
        if (global->game) global->game->RemoveDelegates();
    }
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveScene().Name());
}

}  // namespace courtrover
