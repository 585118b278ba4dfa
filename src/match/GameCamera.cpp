// The match driver's cameras: the follow camera's presets, the frame's choice of camera, target and preset,
// and the camera step after every frame's updates.

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "match/Ball.h"
#include "match/Basket.h"
#include "match/CameraMove.h"
#include "match/Game.h"
#include "match/GameStadium.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/TrophyAward.h"
#include "services/GameEngineAdsFrameplay.h"

namespace courtrover {

namespace {

// The shift moves this far per 60 fps frame.
constexpr float kShiftBack = 0.2f;
constexpr float kShiftAway = 0.35f;
constexpr float kDepthShift = 0.2f;

// The follow camera's yaw: the followed x from [-HALFX, HALFX] to [-12, 12] degrees.
float Yaw(float x) {
    return Game::ScaleValue(true, x, -Game::HALFX, Game::HALFX, -12, 12);
}

bool IsOn(const engine::Ref<engine::Camera>& camera) {
    return camera && camera->Enabled();
}

}  // namespace

// The settings table is flat, with four numbers per preset: the scroll limit in x, the base
// height, the base depth and the pitch in degrees. The preset with index 2 starts at entry 8. An
// unchanged preset returns early, so MoveCamera can ask for one every frame, and a maxScrollX set
// from elsewhere lasts until the preset really changes.
void Game::ActivateCameraSetting(CameraValues setting) {
    if (setting == cameraSetting) return;
    cameraSetting = setting;
    if (!cameraMove) return;
    const size_t at = static_cast<size_t>(setting) * 4;
    cameraMove->maxScrollX = cameraSettings[at];
    cameraMove->basePos = {0, cameraSettings[at + 1], cameraSettings[at + 2]};
    cameraMove->orgRotation = engine::Quaternion::Euler(cameraSettings[at + 3], 0, 0);
}

// Only enabling moves cameraMain. Disabling leaves it on the old camera, so whoever switches a
// view off must also switch another one on.
void Game::EnableCamera(engine::Camera* camera, bool enable) {
    if (!camera) return;
    camera->SetEnabled(enable);
    if (enable) cameraMain = camera;
}

void Game::MoveCamera() {
    // A frozen camera move skips everything below, including the choice of view and the countdown
    // of timerPenaltyPost.
    if (!cameraMove || cameraMove->freeze || !ball) return;
    const float f = deltaTimeFactor();
    const engine::Vector3 ballAt = ball->Position();
    // ThrowinDone is not inbound: the ball is back in play, and the sideways shift only has to
    // fade.
    const bool inbound = throwin != Out::NotSet && throwin != Out::ThrowinDone;

    float limit = BLOCKX * 1.5f;
    // The halving is per call, not scaled by time. After a side throw-in the shift is 9 blocks;
    // the first call halves it to 4.5, and the clamp below then cuts it to the normal limit of
    // 1.5.
    if (throwin == Out::ThrowinDone) cameraShiftX *= 0.5f;
    if (kickoff != 0) cameraShiftX *= 0.5f;
    if (inbound) {
        // With the ball at x < 0 the shift is +9 blocks, with x > 0 it is -9, so it points back
        // over the court. At exactly x = 0 the previous shift stays.
        if (!throwinFromSide) {
            cameraShiftX = 0;
        } else if (ballAt.x < 0) {
            cameraShiftX = BLOCKX * 9;
        } else if (ballAt.x > 0) {
            cameraShiftX = BLOCKX * -9;
        }
        // The limit becomes the shift's own size, otherwise the clamp would cut the 9 blocks down
        // to 1.5.
        limit = std::abs(cameraShiftX);
    } else if (const Stick* holder = HadBall()) {
        const bool own = holder->teamSide == TeamSide::Team1;
        // The holder's run direction is compared with the sign of side: with side -1, running
        // towards negative x counts as towards the side.
        const bool towardSide = (holder->runDir.x < 0 && side < 0) || (holder->runDir.x > 0 && side > 0);
        if (own && towardSide) {
            // The shift goes back to zero by 0.2 per 60 fps frame: 1.0 becomes 0.8, and 0.15,
            // being less than a step, becomes exactly 0 instead of swinging past it.
            const float step = kShiftBack * f;
            cameraShiftX =
                std::abs(cameraShiftX) < step ? 0 : cameraShiftX - std::copysign(step, cameraShiftX);
        } else {
            // With side -1 an own holder who is not running towards the side adds 0.35 per 60 fps
            // frame, and an opposing holder subtracts it.
            cameraShiftX += (own ? kShiftAway : -kShiftAway) * static_cast<float>(-side) * f;
        }
    }
    cameraShiftX = std::clamp(cameraShiftX, -limit, limit);

    const Stick* shooter = StickAt(lastShot);
    // Two seconds must pass after the goal, unless the shooter already shows an emotion: then the
    // close-up starts at once. Free throws, shootouts and an ended period have no close-up.
    const bool closeUp = goal != TeamSide::NotSet && shootout == 0 && penalty == TeamSide::NotSet &&
                         end == 0 && (timer > 2 || (shooter && shooter->emotion != 0));
    const bool center = end != 0 && (timer > 2 || showCenterCamAfterPeriod) && timerPenaltyPost == 0;
    const bool foulView = foul != TeamSide::NotSet && foulStick != -1 && foulIsPenalty && timer > 1;
    // The view outlives the penalty itself: while timerPenaltyPost is still running, freeThrow
    // stays true even when penalty is already cleared.
    const bool freeThrow =
        (penalty != TeamSide::NotSet && timer >= 1) || penaltyStep > 0 || timerPenaltyPost != 0;
    // A zero fixedPos means that the ball is not held at a fixed place, so both conditions are
    // needed for the dunk view.
    const bool dunk = IsDunking() && ball->fixedPos != engine::Vector3::Zero();
    isRecording = !(closeUp && timer > 2);
    // Counted down only after center and freeThrow have read it, so one frame sees the same value
    // in both. The floor at 0 matters because they test it with != 0 and == 0.
    timerPenaltyPost = std::max(0.0f, timerPenaltyPost - deltaTime());

    const auto values = [&](CameraValues preset, size_t value) {
        return cameraSettings[static_cast<size_t>(preset) * 4 + value];
    };
    // The order of the branches is the priority: free throws, shootout and a decided match come
    // before the close-up, then the foul view, the throw-in and open play. The close-up and foul
    // branches move their own cameras and leave the follow camera where it was.
    if (freeThrow || shootout != 0 || won != TeamSide::NotSet) {
        ActivateCameraSetting(CameraValues::Ingame);
        cameraMove->Follow(ballAt, 0, 0, 0, values(cameraSetting, 1), values(cameraSetting, 2),
                           Yaw(ballAt.x));
    } else if (closeUp) {
        ActivateCameraSetting(CameraValues::Ingame);
        // A goal without a known shooter is given to the last player who touched the ball. This
        // writes the member, so later frames and CloseUpCamTarget use the same player.
        if (lastShot == -1) lastShot = lastTouch;
        const Stick* scorer = StickAt(lastShot);
        if (cameras && cameras->cameraCloseUp && scorer) {
            engine::Transform& close = cameras->cameraCloseUp->GetTransform();
            const auto* setting = cameras->cameraCloseUp->GetComponent<CameraSetting>();
            // The sign mirrors the drift for the scoring team and the current side. With side -1
            // and a goal by Team1 it is +1, so at timer 2 the camera stands 2.5 blocks towards
            // negative x from the scorer.
            const float s = goal == TeamSide::Team2 ? static_cast<float>(side) : static_cast<float>(-side);
            const engine::Vector3 at = scorer->pos3d;
            // The position is computed anew from timer each frame, which gives a steady slide past
            // the scorer. Only the camera's own height is kept.
            close.SetPosition(
                {at.x + s * (BLOCKX * timer * -1.25f), close.Position().y,
                 at.z + (setting ? setting->startPosition.z : 0) + timer * 1.5f + HALFZ * -0.8f});
            close.LookAt(at + engine::Vector3(0, CHESTY * 1.2f, 0));
        }
    } else if (foulView) {
        const Stick* fouler = StickAt(foulStick);
        if (cameras && cameras->cameraFoul && fouler) {
            engine::Transform& view = cameras->cameraFoul->GetTransform();
            // Only x and z follow the fouler, the camera keeps its height and, with no LookAt
            // here, its rotation.
            view.SetPosition({fouler->pos3d.x, view.Position().y, fouler->pos3d.z - 11});
        }
    } else if (inbound) {
        // A throw-in from the side has one preset. The others choose by the ball's depth: z > 0
        // takes the top preset, z of 0 or less the bottom one.
        ActivateCameraSetting(throwinFromSide
                                  ? CameraValues::ThrowinSide
                                  : (ballAt.z > 0 ? CameraValues::ThrowinTop : CameraValues::ThrowinBottom));
        if (throwinFromSide) {
            cameraShiftZ = -BLOCKZ;
        } else {
            // The depth shift moves by 0.2 per 60 fps frame, up while the ball is at z < 0 and
            // down otherwise, until it meets one of the two limits.
            cameraShiftZ += (ballAt.z < 0 ? kDepthShift : -kDepthShift) * f;
            cameraShiftZ = std::clamp(cameraShiftZ, HALFZ * -0.85f, HALFZ * 0.6f);
        }
        cameraMove->lerpFactor = 2;
        engine::Vector3 target = ballAt;
        if (throwinFromSide && stadium) {
            // Baskets are indexed by side, 0 at negative x and 1 at positive x. On a side throw-in
            // the camera follows the basket in the ball's half; without one it stays on the ball.
            const auto& basket = stadium->baskets[ballAt.x < 0 ? 0 : 1];
            if (basket) target = basket->GetTransform().Position();
        }
        cameraMove->Follow(target, 0, cameraShiftX, cameraShiftZ, values(cameraSetting, 1),
                           values(cameraSetting, 2), Yaw(target.x));
    } else {
        cameraMove->lerpFactor = 0.75f;
        float fov = 0;
        const Stick* lastHolder = HadBall();
        if (kickoff != 0) {
            ActivateCameraSetting(CameraValues::Kickoff);
            cameraMove->lerpFactor = 2;
        } else if (dunk) {
            ActivateCameraSetting(CameraValues::Dunk);
            cameraMove->lerpFactor = 1.5f;
            fov = -5;
        } else {
            ActivateCameraSetting(lastHolder && lastHolder->IsOnOffenseSide() ? CameraValues::IngameOffense
                                                                              : CameraValues::Ingame);
        }
        // The tutorial overrules the shift worked out above: none for four of the steps, a fixed 5
        // for the pass, and a limit for the rest.
        if (isTutor && tutorial) {
            using Step = TutorialView::TutorStep;
            const Step step = tutorial->CurrentStepEnum();
            if (step == Step::Steal || step == Step::Dribble || step == Step::Block || step == Step::Switch) {
                cameraShiftX = 0;
            } else if (step == Step::Pass) {
                cameraShiftX = 5;
            } else {
                const engine::Camera* main = cameraMain.Get();
                const float aspect = main ? main->Aspect() : 16.0f / 9;
                // The limit narrows on wider screens, from 12 at an aspect of 1.3 to 5 at an
                // aspect of 2.
                const float edge = Game::ScaleValue(true, aspect, 1.3f, 2, 12, 5);
                cameraShiftX = std::clamp(cameraShiftX, -edge, edge);
            }
        }
        engine::Vector3 target = ballAt;
        const Stick* holder = HasBall();
        // With nobody holding the ball the camera follows the ball, except in tutorial steps other
        // than Shoot, where it stays with the controlled player.
        if (!holder) {
            const Stick* controlled = StickAt(hasCtrl);
            if (isTutor && tutorial && tutorial->CurrentStepEnum() != TutorialView::TutorStep::Shoot &&
                controlled)
                target = controlled->pos3d;
        } else if (kickoff == 0 && dunk && stadium) {
            // During a dunk the view aims at a point three blocks from the ring towards the
            // court's middle and a third of BASKETY above it. At a kickoff neither this nor the
            // holder applies, and the ball stays the target.
            const auto& basket = stadium->baskets[ballAt.x < 0 ? 0 : 1];
            if (basket && basket->ring) {
                const engine::Vector3 ring = basket->ring->Position();
                target = ring + engine::Vector3(ring.x < 0 ? BLOCKX * 3 : -BLOCKX * 3, BASKETY * 0.333f, 0);
            }
        } else if (kickoff == 0) {
            target = holder->pos3d;
        }
        // The depth shift works against the target's own depth: a target at -HALFZ gives +0.5
        // HALFZ, and one at +HALFZ gives -0.75 HALFZ.
        cameraShiftZ =
            kickoff != 0 ? 0 : Game::ScaleValue(true, target.z, -HALFZ, HALFZ, HALFZ * 0.5f, HALFZ * -0.75f);
        cameraMove->Follow(target, fov, cameraShiftX, cameraShiftZ, values(cameraSetting, 1),
                           values(cameraSetting, 2), Yaw(target.x));
    }

    if (stadium && (isSlamDunk || center || freeThrow)) stadium->ShowHiddenParts(true);
    if (!cameras) return;
    // Each enabled camera takes over cameraMain, so when several flags are true the last one in
    // this list wins, with the slam dunk at the end.
    EnableCamera(cameras->cameraCloseUp.Get(), closeUp);
    EnableCamera(cameras->cameraCenter.Get(), center);
    EnableCamera(cameras->cameraFoul.Get(), foulView);
    // A ball at exactly x = 0 switches on neither penalty camera.
    EnableCamera(cameras->cameraPenaltyLeft.Get(), freeThrow && ballAt.x < 0);
    EnableCamera(cameras->cameraPenaltyRight.Get(), freeThrow && ballAt.x > 0);
    EnableCamera(cameras->cameraSlamDunk.Get(), isSlamDunk);
    // This asks the cameras and not the flags. If a flag is true but its camera is missing, no
    // fixed view is on and the follow camera keeps the picture.
    const bool fixedView = IsOn(cameras->cameraCloseUp) || IsOn(cameras->cameraCenter) ||
                           IsOn(cameras->cameraFoul) || IsOn(cameras->cameraPenaltyLeft) ||
                           IsOn(cameras->cameraPenaltyRight) || IsOn(cameras->cameraSlamDunk);
    if (!fixedView)
        EnableCamera(mainCamera.Get(), true);
    else if (mainCamera)
        mainCamera->SetEnabled(false);
}

// The fouler comes first while the foul camera is on, then the last shooter while the follow
// camera is on and he is lower than 15. A zero vector is returned when there is no target.
engine::Vector3 Game::CloseUpCamTarget() const {
    if (cameras && IsOn(cameras->cameraFoul) && foulStick != -1) {
        if (const Stick* fouler = StickAt(foulStick)) return fouler->pos3d;
    }
    const Stick* shooter = StickAt(lastShot);
    if (shooter && mainCamera && mainCamera->Enabled() && shooter->pos3d.y < 15) return shooter->pos3d;
    return engine::Vector3::Zero();
}

// The follow camera takes over the intro camera's position, rotation and field of view, so the
// change from one to the other starts from the same picture.
void Game::ApplyIntroCameraSettingsToMainCamera() {
    if (skipIntro || !cameras || !mainCamera) return;
    const engine::Camera* intro = cameras->GetIntroCameraMain();
    if (!intro) return;
    engine::Transform& follow = mainCamera->GetTransform();
    follow.SetPosition(intro->GetTransform().Position());
    follow.SetRotation(intro->GetTransform().Rotation());
    mainCamera->SetFieldOfView(intro->FieldOfView());
    // The tutorial's scroll limit is widened to where the intro camera stands, whichever side that
    // is. It holds until ActivateCameraSetting loads another preset.
    if (isTutor && cameraMove) cameraMove->maxScrollX = std::abs(intro->GetTransform().Position().x);
}

void Game::LateUpdate() {
    if (!playbackModeActive && !spectateMode) {
        // One sync per frame is enough, so the loop stops at the first flagged player. Another
        // flagged player keeps the flag and is dealt with in a later frame.
        for (const auto& character : stick) {
            if (character && character->switchedFromPhysicToRagdoll) {
                character->switchedFromPhysicToRagdoll = false;
                engine::Physics::SyncTransforms();
                break;
            }
        }
        const bool tutorEnd =
            isTutor && tutorial && tutorial->CurrentStepEnum() == TutorialView::TutorStep::End;
        if (cameraMove) {
            // MoveCamera sets the target and LateUpdateCamera then moves towards it, so this order
            // must stay. At the tutorial's last step only the second part runs.
            if (intro == 0 && !tutorEnd) MoveCamera();
            if ((mainCamera && mainCamera->Enabled()) || isTutor || penalty != TeamSide::NotSet)
                cameraMove->LateUpdateCamera();
        }
    }
    // From here on the later assignments to cameraMain overrule the earlier ones: spectating, then
    // the trophy, then the tutorial's stadium preview, then the intro.
    if (spectateMode && stadiumSpectate) cameraMain = stadiumSpectate->GetCameraMain();
    if (isTrophyAwardVisible && stadium && stadium->tropyhAward && stadium->tropyhAward->cameraTrophy &&
        stadium->tropyhAward->cameraTrophy->Owner().ActiveInHierarchy())
        cameraMain = stadium->tropyhAward->cameraTrophy;
    // The tutorial shows the stadium preview for a while.
    if (isTutor && stadiumSpectate && stadiumSpectate->Owner().ActiveInHierarchy())
        cameraMain = stadiumSpectate->GetCameraMain();
    if (isSlamDunk) LateUpdateSlamDunkCameraLookAt();
    if (intro != 0 && !spectateMode && cameras) {
        cameraMain = cameras->GetIntroCameraMain();
        const bool shown = cameraMain && cameraMain->Enabled() && cameraMain->Owner().ActiveInHierarchy();
        // From intro stage 7 on, an intro camera that is missing, disabled or inactive is replaced
        // by the follow camera. Before that cameraMain may stay null.
        if (intro >= 7 && !shown) EnableCamera(mainCamera.Get(), true);
    }
    // This comes last because only now is the frame's camera final.
    if (GameEngineAdsFrameplay* adverts = GameEngineAdsFrameplay::Instance())
        adverts->SetActiveCamera(cameraMain.Get());
}

void Game::SetSlamDunkLookAtTarget(Stick* dunker) {
    slamDunkLookAtTarget = dunker;
}

// The camera looks at the midpoint between the dunker and the point at HALFX and basket height, so
// both stay in view. Without a target the last rotation stays.
void Game::LateUpdateSlamDunkCameraLookAt() {
    if (!cameras || !cameras->cameraSlamDunk || !slamDunkLookAtTarget) return;
    const engine::Vector3 dunker = slamDunkLookAtTarget->pos3d;
    const engine::Vector3 target = (dunker + engine::Vector3{HALFX, BASKETY, 0}) * 0.5f;
    cameras->cameraSlamDunk->GetTransform().LookAt(target);
}

}  // namespace courtrover
