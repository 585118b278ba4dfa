// What the match driver does for the presentation around play: the intro (which ends at once: the scene
// has no intro timelines), the mascots and cheerleaders, the banners between periods, the presentation
// mode of the debug overlay, the player labels, the instant replay's steps and the camera presets.

#include <cmath>

#include "framework/GameEngineAudio.h"
#include "framework/GameProfile.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/GameStadium.h"
#include "match/Global.h"
#include "match/Joypad.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/TrophyAward.h"

namespace courtrover {

namespace {

constexpr float kSecondHalfBannerLimit = 1;
constexpr float kBannerLimit = 2;

// A banner at state 1 ends when the HUD's banner stops playing, or at its time limit.
bool BannerEnds(float timer, bool stillPlaying, float limit) {
    return (timer > 0.1f && !stillPlaying) || timer > limit;
}

}  // namespace

void Game::DoIntro() {
    if (intro == 1) {
        PrepareStartup();
        timer = 0;
        // No intro timeline plays in these scenes: the intro ends in its first frame.
        intro = 8;
    }
    if (intro == 8) {
        if (joypad) joypad->ButtonReset(1);
        EndIntro();
    }
}

void Game::EndIntro() {
    intro = 0;
    timer = 0;
    if (!isTutor) PrepareKickoff();
    if (stadium) stadium->ShowHiddenParts(false);
    if (CheckShowTrophy() && stadium->tropyhAward)
        stadium->tropyhAward->ShowTrophyAtLineUp(false, global ? global->trophy3D.Get() : nullptr);
    CancelIntro();
    cameraMain = mainCamera;
    ActivateCameraSetting(CameraValues::Ingame);
    for (const auto& character : stick) {
        if (!character) continue;
        character->dontRun = false;
        character->rotationFixed = false;
    }
    if (!isTutor && hud) hud->ShowPanelTopBar(true);
    if (GameEngineAudio* audio = GameEngineAudio::Instance())
        audio->SetBackgroundMusicVolume(0, 3, &audio->audioBackgroundSecondary, true);
}

void Game::CancelIntro() {
    // The intro and its audio have no timelines to stop here.
}

void Game::UpdateMascotAndCheerleaders() {
    if (playbackModeActive || isTutor || isSlamDunk) return;
    Stick* mascot = mascots.empty() ? nullptr : mascots[0].Get();
    if (intro >= 1 && intro <= 6) {
        if (mascot) {
            if (distToRunTo(*mascot) < 0.25f * BLOCKX)
                mascot->runTo.x =
                    mascot->pos3d.x >= 0 ? -std::abs(mascot->runTo.x) : std::abs(mascot->runTo.x);
            if (RandomValue() < 0.025f) mascot->doChearJump();
        }
        const Stick* lead = cheerleaders.empty() ? nullptr : cheerleaders[0].Get();
        for (size_t i = 0; i < cheerleaders.size(); ++i) {
            Stick* cheerleader = cheerleaders[i].Get();
            if (!cheerleader || cheerleader->dance != 0) continue;
            cheerleader->doCheerleaderDance(i == 0 || !lead ? -1 : lead->dance);
        }
        return;
    }
    if (mascot) {
        mascot->runTo = {HALFX, 0, HALFZ + BLOCKZ};
        if (mascot->pos3d.x < HALFX * 0.25f) mascot->runTo.x = HALFX * 0.3f;
    }
    if (cheerleaders.empty() || !cheerleaders[0] || !cheerleaders[0]->Owner().ActiveSelf()) return;
    for (const auto& handle : cheerleaders) {
        Stick* cheerleader = handle.Get();
        if (!cheerleader || !cheerleader->Owner().ActiveSelf()) continue;
        if (cheerleader->dance != 0) {
            cheerleader->doStand();
            cheerleader->waitSeconds = RandomRange(0, 0.25f);
            cheerleader->rotationFixed = true;
        }
        cheerleader->runTo.z = HALFZ * -2;
        if (distToRunTo(*cheerleader) < BLOCKX * 0.5f) cheerleader->Owner().SetActive(false);
    }
}

bool Game::IsEffectsAnimationPlaying() {
    if (secondHalfAnimation == 1) {
        if (BannerEnds(timer, hud && hud->IsSecondHalfAnimationPlaying(), kSecondHalfBannerLimit)) {
            timer = 0;
            secondHalfAnimation = 2;
        }
        return true;
    }
    if (overtimeAnimation == 1) {
        if (BannerEnds(timer, hud && hud->IsOvertimeAnimationPlaying(), kBannerLimit)) {
            timer = 0;
            overtimeAnimation = 2;
        }
        return true;
    }
    // No rule shows the shoot-out or golden-score banners; they end at their limit should one start.
    if (shootoutAnimation == 1) {
        if (timer > kBannerLimit) {
            timer = 0;
            shootoutAnimation = 2;
        }
        return true;
    }
    if (goldenGoalAnimation == 1) {
        if (timer > kBannerLimit) {
            goldenGoalAnimation = 2;
            timer = 0.5f;
        }
        return true;
    }
    return false;
}

void Game::UpdatePresentationMode() {
    if (spectateMode || !hud || !hud->HasDebugOverlay()) return;
    const bool optionsOpen = hud->IsDebugOptionsOpen();
    if (!isTutor) {
        for (const auto& character : stick) {
            if (character) character->dontMove = optionsOpen;
        }
    }
}

void Game::ShowPlayerInfo() {
    if (!hud) return;
    const bool hidden =
        start == 0 || end > 0 || foulStick != -1 || replay != TeamSide::NotSet || intro != 0 || isSlamDunk;
    if (hidden) {
        hud->HidePlayerInfo(true, true);
        return;
    }
    const Stick* inPlay = HadBall() ? HadBall() : GetBall();
    if (gp && gp->demo) {
        if (!inPlay) {
            hud->HidePlayerInfo(true, true);
            return;
        }
        const bool own = inPlay->teamSide == TeamSide::Team1;
        hud->HidePlayerInfo(!own, own);
        hud->ShowPlayerInfo(own ? inPlay : nullptr, own ? nullptr : inPlay);
        return;
    }
    const Stick* controlled = StickAt(hasCtrl);
    const Stick* opponent = inPlay && inPlay->teamSide == TeamSide::Team2 ? inPlay : nullptr;
    hud->HidePlayerInfo(!controlled, !opponent);
    hud->ShowPlayerInfo(controlled, opponent);
}

void Game::PrepareReplay() {
    replayCount = 0;
    replay = goal;
    goal = TeamSide::NotSet;
    out = Out::NotSet;
    timer = timerReplay = 0;
    isRecording = false;
    if (hud) {
        hud->StartRecordMenuWithoutControls();
        hud->ShowPanelTopBar(false);
    }
    // The live scene holds still while the replay shows the recorded frames.
    OnPlayback(true);
    playbackModeActive = true;
    ResetForNextPlay(false);
}

void Game::RestartReplay() {
    // Each run plays the recorded seconds once; the recorder that plays them comes with the replay viewer.
    if (replayCount > 0) return;
    ++replayCount;
    ResetForNextPlay(false);
}

void Game::EndReplay() {
    goal = replay;
    replay = TeamSide::NotSet;
    timer = timerReplay = 0;
    replayLastScore = false;
    if (hud) {
        hud->CloseRecordMenu();
        hud->ShowPanelTopBar(true);
    }
    OnPlayback(false);
    playbackModeActive = false;
}

}  // namespace courtrover
