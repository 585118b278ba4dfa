/*
 * Plays a set number of matches with nobody at the screen and ends the application with a result
 * code. The registered scene creates one lasting object whose routine starts a match, steps frame
 * by frame until the menu is back or the frame bound is reached, and then goes on to the next. The
 * started flag links the frames of one match and must begin as false for each of them.
 */
#include "game/MatchRun.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/GameEngine.h"
#include "framework/SceneTransitionManager.h"
#include "match/Game.h"
#include "match/MatchReport.h"
#include "match/TeamManager.h"

namespace courtrover::game {

void RegisterMatchRunScene(MatchRunSettings settings) {
    engine::SceneManager::Register(kMatchRunSceneName, [settings = std::move(settings)](engine::Scene&) {
        engine::SceneObject& root = engine::SceneObject::Create("MatchRun");
        // The object must outlive the switch into the match scene and back, or the routine would
        // end with its own scene.
        engine::DontDestroyOnLoad(root);
        root.AddComponent<MatchRun>().settings = settings;
        root.AddComponent<MatchReport>().write = settings.report;
    });
}

void MatchRun::StartMatch(const std::string& scene) {
    TeamManager* teams = TeamManager::Instance();
    // Cleared so that teams left from the match before do not carry over into this one.
    teams->teamOwn.reset();
    teams->teamOpponent.reset();
    SceneTransitionManager::Instance()->StartMatch(nullptr, scene, false, false);
}

bool MatchRun::BackInMenu(bool& started) {
    const bool running = MatchReport::RunningGame() != nullptr;
    // Latched, because from the second match on the menu can still be the active scene before the
    // new match runs; without the flag that frame would count as the end.
    started = started || running;
    return started && !running &&
           engine::SceneManager::ActiveScene().Name() == SceneTransitionManager::kMenuScene;
}

bool MatchRun::UnattendedFrameEnds(bool& started) {
    // Unattended matches are played without signing in: nobody is offline, so the match must not stop for
    // the connection dialog a signed-out player's match shows.
    if (Game* game = MatchReport::RunningGame()) game->suppressOfflineDialog = true;
    return BackInMenu(started);
}

void MatchRun::Start() {
    StartRoutine(Run());
}

engine::Routine MatchRun::Run() {
    GameEngine::Initialize();
    co_await engine::NextFrame();
    for (int32_t match = 1; match <= settings.matches; ++match) {
        StartMatch(settings.scene);
        int32_t frames = 0;
        bool started = false;
        while (frames < settings.framesPerMatch) {
            co_await engine::NextFrame();
            ++frames;
            if (UnattendedFrameEnds(started)) break;
        }
        if (frames >= settings.framesPerMatch) {
            engine::Log::Error("MatchRun: match " + std::to_string(match) + " still runs after " +
                               std::to_string(frames) + " frames");
            engine::Application::Quit(1);
            co_return;
        }
        ++finished;
    }
    engine::Application::Quit(0);
}

}  // namespace courtrover::game
