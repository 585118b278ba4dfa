/*
 * Turns the match scene into a preview of the selected stadium. Prepare puts the ball, the main
 * camera and the crowd effects away, activates the preview's object, writes the stadium label and
 * starts the timeline. SetCamerasArray gathers the cameras that GetCameraMain searches, so it has
 * to run first.
 */
#include "match_presentation/StadiumPreview.h"

#include "competition/StadiumManager.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/Joypad.h"
#include "match_presentation/HUD.h"

namespace courtrover {

void StadiumSpectate::Prepare(Game& game, Global& global) {
    if (GameEngineAudio* audio = GameEngineAudio::Instance()) audio->SetBackgroundMusicVolume(1, 0);
    // The preview shows no match: its characters are made only for one, so the ball alone is left.
    if (game.ball) engine::Destroy(game.ball->Owner());
    if (HUD* hud = dynamic_cast<HUD*>(global.hud.Get())) hud->ShowForSpectate();
    game.CancelIntro();
    if (Joypad* joypad = game.joypad.Get()) {
        joypad->showButton1 = true;
        joypad->showJoyLeft = false;
        joypad->showButtons2and3 = false;
    }
    game.canSkipSequence = true;
    if (game.mainCamera) game.mainCamera->Owner().SetActive(false);
    Owner().SetActive(true);
    SetCamerasArray();
    if (AtmosphereView* atmosphere = global.atmosphereManager.Get()) {
        atmosphere->EnableSpectators(false);
        atmosphere->EnableFlashlights(false);
        atmosphere->EnableFlags(false);
        atmosphere->EnableFires(false);
    }
    const auto& stadium = StadiumManager::Instance()->selectedStadium;
    if (stadium && labelStadium) {
        const std::string name =
            stadium->stadiumConfiguration ? stadium->stadiumConfiguration->Name : std::string();
        // The template is translated before it is filled, so its lookup key is the same for all
        // stadiums. With 12500 fans the number is first written as 12,500.
        labelStadium->SetText(engine::Format(GameEngineLocalization::Translate("{0} - MAX {1} FANS"), name,
                                             engine::Format("{0:N0}", fans)));
    }
    // Played last, once the object above it is active.
    if (timeline) timeline->Play();
}

engine::Camera* StadiumSpectate::GetCameraMain() const {
    // Searched from the end, so the last of several live cameras wins. With none live the result
    // is null, as it is while the preview's object is inactive.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if (*camera && (*camera)->Enabled() && (*camera)->Owner().ActiveInHierarchy()) return camera->Get();
    }
    return nullptr;
}

void StadiumSpectate::SetCamerasArray() {
    // Cleared first, because both building the preview and Prepare call this and the cameras would
    // otherwise be listed twice.
    cameras.clear();
    for (engine::Camera* camera : Owner().GetComponentsInChildren<engine::Camera>(true))
        cameras.push_back(camera);
}

void StadiumSpectate::PlayAfterTutorial() {
    if (labelPreview) labelPreview->SetText("");
    if (labelStadium) labelStadium->SetText("");
    if (timeline) timeline->Play();
}

}  // namespace courtrover
