/*
 * Registers scenes by name, each with a function that fills it when it is loaded, and gives the
 * match scenes the builders for their screens and menu manager. Those builders are passed as
 * function pointers, so the match code needs no knowledge of the menu classes.
 */
#include "game/GameScenes.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/EmptyLoader.h"
#include "framework/SceneTransitionManager.h"
#include "game/MenuScene.h"
#include "match/SceneSwitcher.h"
#include "match_presentation/MatchScenes.h"
#include "match_presentation/screens/MatchScreens.h"
#include "match_screens/screens/SlamDunkScene.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::game {

void RegisterScenes() {
    SceneSwitcher::RegisterTemplate();
    MatchScenes::SetScreensBuilder(&MatchScreens::Build);
    MatchScenes::SetMenuManagerBuilder(&MenuManager::AddTo);
    SlamDunkScene::Register();
    MatchScenes::Register();
    // The scene argument goes unused: the scene's content is a single new object carrying an
    // EmptyLoader.
    engine::SceneManager::Register(std::string(SceneSwitcher::kEmptyScene), [](engine::Scene&) {
        engine::SceneObject::Create("EmptyLoader").AddComponent<EmptyLoader>();
    });
    engine::SceneManager::Register(std::string(SceneTransitionManager::kMenuScene), &BuildMenuScene);
}

}  // namespace courtrover::game
