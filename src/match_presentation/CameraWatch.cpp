/*
 * Turns the preview camera by mouse drag and lets automated play leave the preview. Each frame
 * Update feeds the pointer to Drag and then checks for automated play. Drag measures from the
 * point and angles stored at the press, not from the previous frame, so a pointer held still
 * leaves the camera still.
 */
#include "match_presentation/CameraWatch.h"

#include <algorithm>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/PresentationViews.h"

namespace courtrover {

void CameraSpectate::Update() {
    Drag(engine::Input::MousePosition(), engine::Input::GetMouseButtonDown(0),
         engine::Input::GetMouseButton(0), static_cast<float>(engine::Screen::Width()),
         static_cast<float>(engine::Screen::Height()));
    LeaveUnderAutomatedPlay();
}

void CameraSpectate::LeaveUnderAutomatedPlay() {
    if (!Game::AutoplayActive() || engine::Time::TimeSinceLevelLoad() <= 1) return;
    const Global* root = Global::global();
    const Game* game = root ? root->game.Get() : nullptr;
    // game is non-null only if root is, so root->hud needs no test of root.
    if (game && game->isGameReady && root->hud) root->hud->OnPauseClicked();
}

void CameraSpectate::IntroDone_XXX_Remove() {
    if (auto* timeline = GetComponent<engine::PlayableDirector>()) {
        timeline->Stop();
        timeline->SetEnabled(false);
    }
}

void CameraSpectate::Drag(engine::Vector2 pointer, bool pressed, bool held, float screenWidth,
                          float screenHeight) {
    if (pressed) {
        firstpoint = pointer;
        xAngTemp = xAngle;
        yAngTemp = yAngle;
    }
    if (!held || screenWidth <= 0 || screenHeight <= 0) return;
    secondpoint = pointer;
    const float rise = secondpoint.y - firstpoint.y;
    // On a screen 1000 high, dragging straight up by 100 gives -9 degrees here and, at ySpeed 120,
    // another -12 from the next term, which grows with the square of the drag. From 0 that makes
    // -21, clamped to -20.
    yAngle = yAngTemp + rise * -90 / screenHeight;
    // The drag's speed (distance over the frame time) times its vertical move over that frame time: the
    // frame time cancels, so a frame of no time turns nothing extra.
    yAngle += engine::Vector2::Distance(firstpoint, secondpoint) * rise * ySpeed * -0.00001f;
    yAngle = std::clamp(yAngle, yMinLimit, yMaxLimit);
    float step = (secondpoint.x - firstpoint.x) * 180 / screenWidth;
    // Reached only with limits wider than the defaults: past the vertical the view is upside down,
    // so the sideways turn is reversed.
    if (yAngle > 90 && yAngle < 270) step = -step;
    xAngle = xAngTemp + step;
    // Keeps the angle above 0 and up to 360. One correction is enough while the pointer stays on
    // the screen, because a step is then at most 180 degrees.
    if (xAngle > 360) xAngle -= 360;
    if (xAngle <= 0) xAngle += 360;
    GetTransform().SetRotation(engine::Quaternion::Euler(yAngle, xAngle, 0));
}

}  // namespace courtrover
