// What the match driver does for the presentation around play: the intro, the mascots and cheerleaders, the
// banners between periods, the presentation mode of the debug overlay, the player labels, the instant
// replay's steps and the camera presets.

#include <algorithm>
#include <cmath>

#include "collection/ClothDefinition.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "framework/GameEngineAddressables.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameProfile.h"
#include "match/Ball.h"
#include "match/CameraMove.h"
#include "match/Game.h"
#include "match/GameStadium.h"
#include "match/Global.h"
#include "match/Joypad.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match/TrophyAward.h"
#include "ui/GameEngineMenuManager.h"

namespace courtrover {

namespace {

// These limits are compared with the match timer: the second-half banner gets at most 1, the other
// three at most 2, even if the HUD still reports them as playing.
constexpr float kSecondHalfBannerLimit = 1;
constexpr float kBannerLimit = 2;
// An instant replay's run plays the last seconds of the recording.
constexpr float kReplaySeconds = 4;

// A banner at state 1 ends when the HUD's banner stops playing, or at its time limit.
bool BannerEnds(float timer, bool stillPlaying, float limit) {
    // For the first 0.1 a banner that is not playing yet is not taken for a finished one. With a
    // limit of 1, timer 0.05 and nothing playing gives false, timer 0.2 and nothing playing gives
    // true, and timer 1.01 gives true in either case. This needs the timer to be set to 0 when the
    // banner starts.
    return (timer > 0.1f && !stillPlaying) || timer > limit;
}

}  // namespace

// Null when there is no global object or no timeline is set, so callers test the result.
engine::PlayableDirector* Game::IntroTimeline() const {
    if (!global) return nullptr;
    return isTutor ? global->playableDirectorTutorialIntro.Get() : global->playableDirectorIntro.Get();
}

namespace {

// The timeline's speed over a countdown: the countdown mapped from [0, length] to [atZero, atLength].
float Ramp(float countdown, float length, float atZero, float atLength) {
    // Callers swap the two end speeds to choose the direction: Ramp(t, 2, 0.05, 1) slows down from
    // 1 to 0.05 as t runs out, while Ramp(t, 0.5, 1, 0.05) speeds up from 0.05 to 1.
    return Game::ScaleValue(true, countdown, 0, length, atZero, atLength);
}

void SetSpeed(engine::PlayableDirector* timeline, float speed) {
    if (timeline) timeline->SetSpeed(speed);
}

}  // namespace

// The intro is a step counter: 1 to 6 are handled by the switch, 7 waits for the timeline to
// finish, 8 hands over to EndIntro, and EndIntro sets it back to 0. The skip and end checks come
// after the switch, so a step reached in this call is already seen by them.
void Game::DoIntro() {
    engine::PlayableDirector* timeline = IntroTimeline();
    engine::PlayableDirector* audio = global ? global->playableDirectorIntroAudio.Get() : nullptr;
    LineUpMenuView* lineUp = hud ? hud->menuLineUp.Get() : nullptr;
    const float dt = deltaTime();
    // Runs on while a step has changed the counter, so several steps can pass in one frame, and
    // stops at the first step that has to wait. In the tutorial steps 1 to 6 all pass in a single
    // call. A step that waits must therefore leave intro unchanged.
    for (int32_t step = -1; step != intro && intro >= 1 && intro <= 6;) {
        step = intro;
        switch (intro) {
            case 1:
                PrepareStartup();
                LoadBallAndLogos();
                if (!isTutor && cameraMove && ball) {
                    // Camera settings are stored in groups of four values. Setting 2 starts at
                    // index 8, so the values at 9 and 10 are handed to Follow.
                    const size_t at = static_cast<size_t>(cameraSetting) * 4;
                    cameraMove->Follow(ball->Position(), 0, 0, 0, cameraSettings[at + 1],
                                       cameraSettings[at + 2], 0);
                }
                if (mainCamera) mainCamera->SetEnabled(false);
                if (cameras && cameras->cameraIntro) {
                    cameras->cameraIntro->SetEnabled(true);
                    cameraMain = cameras->cameraIntro;
                }
                // The timelines are held here until step 2 plays them, which the loop reaches in
                // the same frame.
                if (timeline) timeline->Pause();
                if (audio) audio->Pause();
                timer = 0;
                intro = 2;
                // With skipIntro set, the end check below the switch sees userQuit and finishes
                // the whole intro in this same call.
                if (skipIntro) userQuit = true;
                break;
            case 2:
                if (timeline) timeline->Play();
                if (audio && !isTutor) audio->Play();
                timer = 0;
                // This is the length of the slow-down in step 3. The tutorial needs no countdown
                // because it passes straight through the waiting steps.
                if (!isTutor) introWaitDelay = 2;
                // The flag keeps a second pass through the intro from subscribing the handler
                // again, which would run OnIntroStopped twice for one stop.
                if (timeline && !introStoppedConnected) {
                    introStoppedConnected = true;
                    timeline->stopped().Subscribe(*this,
                                                  [this](engine::PlayableDirector&) { OnIntroStopped(); });
                }
                intro = 3;
                break;
            case 3:
                if (isTutor) {
                    timer = 0;
                    intro = 4;
                    break;
                }
                if (CheckShowTrophy() && stadium && stadium->tropyhAward)
                    stadium->tropyhAward->ShowTrophyAtLineUp(true, global->trophy3D.Get());
                // Over this countdown of 2 the timeline slows from full speed to 0.05, and the
                // line-up menu opens only when it has run out.
                introWaitDelay -= dt;
                if (introWaitDelay > 0) {
                    SetSpeed(timeline, Ramp(introWaitDelay, 2, 0.05f, 1));
                    break;
                }
                if (lineUp && lineUp->menuManager) lineUp->menuManager->ShowMenu(lineUp);
                SetSpeed(timeline, 0.05f);
                // The new countdown is for the speed-up after the line-up. It is not touched while
                // the menu is simply open, and step 5 uses up what is left of it.
                introWaitDelay = 0.5f;
                timer = 0;
                intro = 4;
                break;
            case 4:
                if (isTutor || !lineUp) {
                    intro = 5;
                    break;
                }
                // A skip request from the line-up begins the speed-up and sets canSkipSequence,
                // which opens the skip check below the switch and closes this branch for as long
                // as it stays set.
                if (!canSkipSequence && lineUp->shouldSkip) {
                    introWaitDelay -= dt;
                    SetSpeed(timeline, Ramp(introWaitDelay, 0.5f, 1, 0.05f));
                    canSkipSequence = true;
                }
                if (lineUp->done) {
                    canSkipSequence = true;
                    if (lineUp->menuManager) lineUp->menuManager->ShowMenu(nullptr);
                    timer = 0;
                    intro = 5;
                }
                break;
            case 5:
                if (isTutor) {
                    intro = 6;
                    break;
                }
                // Brings the timeline back from 0.05 to full speed over the remaining countdown,
                // then sets exactly 1 so that no rounding of the ramp is left over.
                introWaitDelay -= dt;
                if (introWaitDelay > 0) {
                    SetSpeed(timeline, Ramp(introWaitDelay, 0.5f, 1, 0.05f));
                    break;
                }
                SetSpeed(timeline, 1);
                timer = 0;
                intro = 6;
                break;
            case 6: {
                const CameraIntro* introCamera = cameras && cameras->cameraIntro
                                                     ? cameras->cameraIntro->GetComponent<CameraIntro>()
                                                     : nullptr;
                // Outside the tutorial the step holds until the intro camera's component raises
                // playersRunToPosition.
                if (!isTutor && !(introCamera && introCamera->playersRunToPosition)) break;
                if (!isTutor) {
                    if (stadium) stadium->ShowHiddenParts(false);
                    if (CheckShowTrophy() && stadium && stadium->tropyhAward)
                        stadium->tropyhAward->ShowTrophyAtLineUp(false, global->trophy3D.Get());
                    // The counter is still 6 here, so PrepareKickoff gives the players their
                    // tip-off targets but leaves out ResetForNextPlay. The players then run to
                    // their spots in view of the intro camera.
                    PrepareKickoff();
                }
                timer = 0;
                intro = 7;
                break;
            }
            default:
                break;
        }
    }

    const bool skipPressed =
        (joypad && joypad->ButtonPushStart(1)) || engine::Input::GetKeyDown(engine::KeyCode::Escape);
    // A press counts only once canSkipSequence is set, which in this method happens in step 4,
    // when the line-up asks for a skip or is done.
    if (canSkipSequence && skipPressed) {
        if (GameEngineAudio* sound = GameEngineAudio::Instance()) sound->Click(true);
        // Clears the press so that it is not read a second time by whatever handles the start
        // button next.
        if (joypad) joypad->ButtonReset(1);
        // With userQuit set and the counter at 7, the end check below is met in this same frame,
        // without waiting for the timeline or the timer.
        userQuit = true;
        introSkippedInFrame = engine::Time::FrameCount();
        timer = 1;
        intro = 7;
        // The request is cleared and an open line-up menu is closed, since step 4 will no longer
        // run to do it.
        if (lineUp) {
            lineUp->shouldSkip = false;
            if (lineUp->IsOpen() && lineUp->menuManager) lineUp->menuManager->ShowMenu(nullptr);
        }
    }
    // Read after the steps, so a timeline that step 2 has just started already counts.
    const bool playing = timeline && timeline->IsPlaying();
    if (playing) ApplyIntroCameraSettingsToMainCamera();
    // There are two ways out. The normal one needs step 7, a timeline that has stopped and more
    // than 2 on the timer since step 6; a quit works from any step from 1 to 7.
    if ((intro == 7 && !playing && timer > 2) || (intro >= 1 && intro <= 7 && userQuit)) {
        CancelIntro();
        if (cameras && cameras->cameraIntro) cameras->cameraIntro->SetEnabled(false);
        intro = 8;
    }
    if (intro == 8) {
        if (joypad) joypad->ButtonReset(1);
        EndIntro();
    }
}

// Both loads finish later, through callbacks. The team manager must exist, while a missing own
// team or ball cloth just leaves the ball's texture as it is.
void Game::LoadBallAndLogos() {
    const TeamManager* teams = TeamManager::Instance();
    const Team* own = teams->teamOwn.get();
    // The callback can arrive after the match object is gone, so it holds this reference and tests
    // it instead of using the bare pointer.
    engine::Ref<Game> self(this);
    if (hud)
        hud->LoadTeamLogos(own, teams->teamOpponent.get(), [self] {
            if (self && self->global && self->global->atmosphereManager)
                self->global->atmosphereManager->OnTeamFlagLoaded();
        });
    if (own && own->clothDefinitionBall) LoadBallTexture(*own->clothDefinitionBall);
}

// Starts loading the cloth's texture and puts it on the ball's material when it arrives. Without
// the asset service nothing is changed.
void Game::LoadBallTexture(const ClothDefinition& ballCloth) {
    GameEngineAddressables* assets = GameEngineAddressables::Instance();
    if (!assets) return;
    auto texture =
        std::make_shared<GameEngineAddressablesAssetReferenceTexture2D>(ballCloth.assetReferenceClothTexture);
    // The match keeps the texture's use while it runs.
    assets->LoadAsync<engine::Texture2D>(
        texture, [self = engine::Ref<Game>(this)](std::shared_ptr<engine::Texture2D> loaded) {
            // Everything is tested again on arrival because the match, the ball or its material
            // may have gone in the meantime. A failed load gives null here, and the ball keeps the
            // texture it has.
            if (!self || !self->ball || !loaded || !self->ball->ballMaterial) return;
            self->ball->ballMaterial->SetMainTexture(std::move(loaded));
        });
}

// Compares the frame number stored by DoIntro's skip with the current one. The stored number goes
// stale by itself in the next frame, so nothing has to clear it.
bool Game::IntroSkippedThisFrame() const {
    return introSkippedInFrame == engine::Time::FrameCount();
}

// Runs when the intro timeline reports its stop. The intro camera's settings are copied before the
// main camera is enabled, so its first picture already uses them.
void Game::OnIntroStopped() {
    if (!isTutor) ApplyIntroCameraSettingsToMainCamera();
    EnableCamera(mainCamera.Get(), true);
}

void Game::EndIntro() {
    // This has to come first. PrepareKickoff plays the crowd's start sound and calls
    // ResetForNextPlay only when the counter is 0.
    intro = 0;
    timer = 0;
    if (!isTutor) PrepareKickoff();
    if (stadium) stadium->ShowHiddenParts(false);
    if (CheckShowTrophy() && stadium && stadium->tropyhAward)
        stadium->tropyhAward->ShowTrophyAtLineUp(false, global ? global->trophy3D.Get() : nullptr);
    CancelIntro();
    EnableCamera(mainCamera.Get(), true);
    if (cameraMove) cameraMove->lerpFactor = 0.5f;
    ActivateCameraSetting(CameraValues::Ingame);
    // Frees the characters that PrepareStartup had locked in their line-up direction.
    for (const auto& character : stick) {
        if (!character) continue;
        character->dontRun = false;
        character->rotationFixed = false;
    }
    AtmosphereView* atmosphere = global ? global->atmosphereManager.Get() : nullptr;
    if (atmosphere) atmosphere->SetPerimetersPaused(true);
    if (isTutor && tutorial) tutorial->ShowProgressBar(false);
    if (!isTutor && hud) hud->ShowPanelTopBar(true);
    if (atmosphere) atmosphere->SetFlagsOffscreenUpdating(false);
    // Takes the music that PrepareStartup put on the secondary background source down to volume 0.
    if (GameEngineAudio* audio = GameEngineAudio::Instance())
        audio->SetBackgroundMusicVolume(0, 3, &audio->audioBackgroundSecondary, true);
}

// Stops both timelines and leaves the step counter alone; the caller decides which step follows.
void Game::CancelIntro() {
    if (engine::PlayableDirector* timeline = IntroTimeline()) timeline->Stop();
    if (global && global->playableDirectorIntroAudio) global->playableDirectorIntroAudio->Stop();
}

// Works in two phases. During intro steps 1 to 6 the mascot runs to and fro and the cheerleaders
// dance; in any other step the mascot is sent off the court and the cheerleaders run away and are
// switched off.
void Game::UpdateMascotAndCheerleaders() {
    if (playbackModeActive || isTutor || isSlamDunk) return;
    Stick* mascot = mascots.empty() ? nullptr : mascots[0].Get();
    if (intro >= 1 && intro <= 6) {
        if (mascot) {
            // Near its target the mascot gets the same distance on the other side of the middle.
            // At x 2.9 with target 3 the new target is -3. Using the mascot's own side for the
            // sign keeps the target from flipping back in the next call.
            if (distToRunTo(*mascot) < 0.25f * BLOCKX)
                mascot->runTo.x =
                    mascot->pos3d.x >= 0 ? -std::abs(mascot->runTo.x) : std::abs(mascot->runTo.x);
            // The chance is per call, about one call in 40, so the number of jumps depends on the
            // frame rate.
            if (RandomValue() < 0.025f) mascot->doChearJump();
        }
        const Stick* lead = cheerleaders.empty() ? nullptr : cheerleaders[0].Get();
        for (size_t i = 0; i < cheerleaders.size(); ++i) {
            Stick* cheerleader = cheerleaders[i].Get();
            if (!cheerleader || cheerleader->dance != 0) continue;
            // The first cheerleader gets -1 and the others get her dance, so that the group dances
            // together. She comes first in the loop, so the others read her dance after her own
            // call.
            cheerleader->doCheerleaderDance(i == 0 || !lead ? -1 : lead->dance);
        }
        return;
    }
    if (mascot) {
        mascot->runTo = {HALFX, 0, HALFZ + BLOCKZ};
        // From the far part of the court the mascot heads for 0.3 of HALFX first. That lies past
        // the 0.25 tested here, so it crosses the mark on the way and then gets the corner as its
        // target instead of stopping short.
        if (mascot->pos3d.x < HALFX * 0.25f) mascot->runTo.x = HALFX * 0.3f;
    }
    if (cheerleaders.empty() || !cheerleaders[0] || !cheerleaders[0]->Owner().ActiveSelf()) return;
    for (const auto& handle : cheerleaders) {
        Stick* cheerleader = handle.Get();
        if (!cheerleader || !cheerleader->Owner().ActiveSelf()) continue;
        // Runs when a dance is still on: it ends the dance and gives a random wait of up to 0.25,
        // so the group does not set off in step.
        if (cheerleader->dance != 0) {
            cheerleader->doStand();
            cheerleader->waitSeconds = RandomRange(0, 0.25f);
            cheerleader->rotationFixed = true;
        }
        // Only z is changed, so each one leaves straight over the side at her own x. The target
        // lies well outside the court, and she is switched off within half a block of it.
        cheerleader->runTo.z = HALFZ * -2;
        if (distToRunTo(*cheerleader) < BLOCKX * 0.5f) cheerleader->Owner().SetActive(false);
    }
}

// Despite its name this also moves the banners on: state 0 is not started, 1 is running and 2 is
// done. It writes the state and the match timer, so a call is more than a question.
bool Game::IsEffectsAnimationPlaying() {
    struct Banner {
        // A reference to the match's own member, so that setting it in the loop below changes the
        // match and not a copy.
        int32_t& state;
        bool stillPlaying;
        float limit;
        float timerAfter;
    };
    // Only the first banner at state 1 is waited for; the golden score's wait starts half a second on.
    const Banner banners[] = {
        {secondHalfAnimation, hud && hud->IsSecondHalfAnimationPlaying(), kSecondHalfBannerLimit, 0},
        {overtimeAnimation, hud && hud->IsOvertimeAnimationPlaying(), kBannerLimit, 0},
        {shootoutAnimation, hud && hud->IsShootoutAnimationPlaying(), kBannerLimit, 0},
        {goldenGoalAnimation, hud && hud->IsGoldenGoalAnimationPlaying(), kBannerLimit, 0.5f},
    };
    for (const Banner& banner : banners) {
        if (banner.state != 1) continue;
        if (BannerEnds(timer, banner.stillPlaying, banner.limit)) {
            banner.state = 2;
            timer = banner.timerAfter;
        }
        // True is returned even in the call that ends the banner. With the second-half banner
        // stopped at timer 0.6, this call sets state 2 and timer 0 and still returns true; the
        // next one goes on.
        return true;
    }
    return false;
}

void Game::UpdatePresentationMode() {
    if (spectateMode || !hud || !hud->HasDebugOverlay()) return;
    const bool optionsOpen = hud->IsDebugOptionsOpen();
    if (!isTutor) {
        for (const auto& character : stick) {
            // Set in both directions on each call, so closing the options gives the players their
            // movement back. Any other code that sets dontMove is overwritten here, except in the
            // tutorial.
            if (character) character->dontMove = optionsOpen;
        }
    }
    // While the options are open no mode is applied, so the panel in which the mode could be
    // changed is not hidden under the user.
    if (optionsOpen) return;
    switch (gp ? gp->presentationMode : PresentationMode::Disabled) {
        case PresentationMode::Disabled:
            // Tested first so that the HUD is put back once after being hidden and not set up
            // again in each call.
            if (hud->IsHiddenForPresentation()) hud->ShowAllForPresentation(isTutor, isSlamDunk);
            break;
        case PresentationMode::NoHUD:
            // Once the match is ending the HUD is left as it is, so this mode does not hide what
            // is shown then.
            if (endMatch != 0) break;
            // The controls' visibility is worked out anew every frame before this step.
            if (joypad) joypad->showJoyLeft = joypad->showButton1 = joypad->showButtons2and3 = false;
            hud->HideAllForPresentation();
            break;
        case PresentationMode::NoDebug:
            hud->HideDebugOverlay();
            break;
    }
}

void Game::ShowPlayerInfo() {
    if (!hud) return;
    ShowPlayerNames();
    const Stick* holder = HasBall();
    hud->DebugShowPlayerInfo(holder ? holder : HadBall());
    hud->ShowShotMeter(*this);
}

// The caller must have tested hud. A player gets a label only in open play; before the tip-off,
// after the end, during a foul, a replay or the intro and in the slam dunk mode both labels are
// hidden.
void Game::ShowPlayerNames() {
    if (start == 0 || end > 0 || foulStick != -1 || replay != TeamSide::NotSet || intro != 0 || isSlamDunk) {
        hud->HidePlayerInfo(true, true);
        return;
    }
    // The last holder of the ball, or when there is none the player it travels to.
    const Stick* inPlay = HadBall() ? HadBall() : GetBall();
    // The second label is for a Team2 player on the ball. If the ball is with Team1 this is null,
    // and the label is hidden.
    const Stick* opponent = inPlay && inPlay->teamSide == TeamSide::Team2 ? inPlay : nullptr;
    if (gp && gp->demo) {
        // The demo names the player on the ball on his own side only.
        const Stick* own = inPlay && inPlay->teamSide == TeamSide::Team1 ? inPlay : nullptr;
        hud->HidePlayerInfo(!own, !opponent);
        hud->ShowPlayerInfo(own, opponent);
        return;
    }
    // Outside the demo the first label follows the controlled player, whether or not he has the
    // ball.
    const Stick* controlled = StickAt(hasCtrl);
    hud->HidePlayerInfo(!controlled, !opponent);
    hud->ShowPlayerInfo(controlled, opponent);
}

// Moves the score from goal to replay, which takes GameStarters out of its goal branch and into
// its replay branch in the same call. EndReplay moves it back, so the scorer's side is not lost.
void Game::PrepareReplay() {
    replayCount = 0;
    replay = goal;
    goal = TeamSide::NotSet;
    out = Out::NotSet;
    timer = timerReplay = 0;
    // Stops Recording from adding frames of the replay to the recording it plays.
    isRecording = false;
    if (hud) {
        // The viewer enters playback mode as it opens.
        hud->StartRecordMenuWithoutControls();
        hud->ShowReplayOverlay(true);
    }
    // Without a viewer the live scene still holds still while the replay runs.
    if (!playbackModeActive) OnPlayback(true);
    // False leaves the players where they are.
    ResetForNextPlay(false);
}

void Game::RestartReplay() {
    // Each run plays the last seconds once in the viewer; without a viewer the replay is a single run.
    RecordMenuView* viewer = hud ? hud->menuRecord.Get() : nullptr;
    // GameStarters calls this on each frame of a replay, so it returns while a run is still
    // playing. When the viewer's autoplayBack goes off, a new run starts with another camera.
    if (viewer ? viewer->autoplayBack : replayCount > 0) return;
    ++replayCount;
    if (viewer) {
        viewer->PlaybackLastSeconds(kReplaySeconds, false);
        viewer->Play();
    }
    ShowReplayCamera();
    ResetForNextPlay(false);
}

void Game::ShowReplayCamera() {
    // Besides the missing cameras this rules out an empty list, so the remainders by count below
    // never divide by zero.
    if (!HasReplayCameras()) return;
    // All other cameras go off before the chosen one goes on, so that two of them do not draw the
    // match at once.
    if (mainCamera) mainCamera->SetEnabled(false);
    for (const auto* group : {&cameras->extraCameras, &cameras->camerasReplay}) {
        for (const auto& camera : *group) {
            if (camera) camera->SetEnabled(false);
        }
    }
    const int32_t count = static_cast<int32_t>(cameras->camerasReplay.size());
    // Brings any value into the list's range, negative ones too, since a C++ remainder keeps the
    // sign of the left side. With 3 cameras, -1 gives -1, then 2, and stays 2.
    replayCam = ((replayCam % count) + count) % count;
    engine::Camera* camera = cameras->camerasReplay[static_cast<size_t>(replayCam)].Get();
    if (camera) {
        const auto* start = camera->GetComponent<CameraSetting>();
        // With a CameraSetting the pose starts from its stored values, so a pose mirrored in an
        // earlier run is not mirrored back.
        engine::Vector3 position = start ? start->startPosition : camera->GetTransform().Position();
        engine::Vector3 angles = start ? start->startRotation : camera->GetTransform().EulerAngles();
        // True when the score was made at the basket on negative x. With side 1 that is Team1's
        // basket to attack, with side -1 it is Team2's; PrepareGoalkick uses the same rule for the
        // end line. The camera poses themselves are meant for the basket on positive x.
        const bool mirrored =
            (side == -1 && replay == TeamSide::Team2) || (side == 1 && replay == TeamSide::Team1);
        if (mirrored) {
            // Mirrors the pose across the middle of the court: x 5 with a turn of 40 becomes x -5
            // with a turn of -40. Height, z and tilt stay the same.
            position.x = -position.x;
            angles.y = -angles.y;
        }
        camera->GetTransform().SetPosition(position);
        camera->GetTransform().SetRotation(engine::Quaternion::Euler(angles));
        EnableCamera(camera, true);
    }
    // A random step of 1 to 3 cameras, wrapped by the number of cameras whatever their count.
    const int32_t step = 1 + std::min(2, static_cast<int32_t>(RandomValue() * 3));
    // Stored for the next run. With four or more cameras, steps of 1 to 3 never land on the same
    // one again; with fewer they can.
    replayCam = (replayCam + step) % count;
}

void Game::EndReplay() {
    // Gives the score back before anything else, because GameStarters reads goal right after this
    // call to decide which side inbounds.
    goal = replay;
    replay = TeamSide::NotSet;
    timer = timerReplay = 0;
    // Without this the goal branch of GameStarters would start the same replay again at the next
    // press.
    replayLastScore = false;
    if (hud) {
        // The viewer leaves playback mode as it closes, putting the live scene back.
        if (RecordMenuView* viewer = hud->menuRecord.Get()) {
            viewer->OnCloseClicked();
        } else {
            hud->CloseRecordMenu();
        }
        hud->ShowReplayOverlay(false);
    }
    // Needed when no viewer has ended playback mode; it undoes the OnPlayback(true) of
    // PrepareReplay.
    if (playbackModeActive) OnPlayback(false);
    // Left on, the last replay camera would go on drawing the match next to the follow camera.
    if (cameras) {
        for (const auto& camera : cameras->camerasReplay) {
            if (camera) camera->SetEnabled(false);
        }
    }
}

}  // namespace courtrover
