// The match clock: periods, the game and shot clocks, the end of a period, overtimes, the end-of-match
// sequence and the walk-off, the booking of baskets, and the application going to the background.

#include <cmath>
#include <string>

#include "analytics/GameEngineAnalytics.h"
#include "competition/TournamentsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameProfile.h"
#include "match/Ball.h"
#include "match/FakeUser.h"
#include "match/Game.h"
#include "match/GameStadium.h"
#include "match/Global.h"
#include "match/Joypad.h"
#include "match/MatchManager.h"
#include "match/PanelOverlay.h"
#include "match/Player.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match/TrophyAward.h"

namespace courtrover {

namespace {

// Just under 25, so cut to whole seconds the clock starts at 24 and not at 25.
constexpr float kShotClockReset = 24.999f;
// The match clock counts 3600 units per game minute, and timeTable holds minutes.
constexpr float kMinute = 3600;

void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (!clip) return;
    if (GameEngineAudio* audio = GameEngineAudio::Instance()) audio->PlayOneShot(clip, false, volume);
}

void CloseOverlay(const engine::Ref<HudView>& hud) {
    if (hud && hud->panelOverlay) hud->panelOverlay->Close();
}

// How long after the period's end a walking player leaves the court, in frames.
int32_t WalkOffDelay(const Stick& player) {
    switch (player.role()) {
        case PlayerRole::Guard:
            return 25;
        case PlayerRole::Wing:
            return 35;
        case PlayerRole::Post:
            return 45;
        default:
            return 15;
    }
}

}  // namespace

float Game::CalculateTimeStep(int32_t matchTimeInSeconds, bool calcOverTime) {
    // The result is the step that spreads 48 game minutes, or 5 in overtime, over the given real
    // seconds. For 240 seconds it is 12; UpdateTime adds step * deltaTime * 60, so 720 units a
    // second and 172800 after 240 seconds, which is 48 minutes. Zero seconds must not be passed.
    return (calcOverTime ? 5.0f : 48.0f) / static_cast<float>(matchTimeInSeconds) * 60;
}

// Period p starts at timeTable[p - 1] and ends at timeTable[p]. The clock is set to the exact
// start, which also removes any time played past the end of the last period.
void Game::PreparePeriod() {
    if (joypad) joypad->Reset();
    const int32_t previous = period;
    ++period;
    if (previous == 0) {
        overtimeAnimation = 0;
        time = static_cast<float>(timeTable[0]) * kMinute;
    } else {
        intro = 0;
        if (period == 2) {
            overtimeAnimation = 0;
            time = static_cast<float>(timeTable[1]) * kMinute;
        } else {
            Team* own = TeamOf(TeamSide::Team1);
            Team* opponent = TeamOf(TeamSide::Team2);
            // Only the first overtime stores the score. The test must come before wasOvertime is
            // set, or the value would never be stored.
            if (own && !own->teamResult.wasOvertime) overtimeScoreAtStart = own->teamResult.Score();
            if (own) own->teamResult.wasOvertime = true;
            if (opponent) opponent->teamResult.wasOvertime = true;
            // Every overtime is the third period again, from minute 48 to 53.
            if (period >= 4) period = 3;
            overtimeAnimation = 0;
            time = static_cast<float>(timeTable[2]) * kMinute;
        }
    }
    if (hud) hud->UpdateTimeDisplay(true);
    side = -1;
    ApplyFormations();
    ResetForNextPlay(period > 1);
    // These flags make the horn, the statistics and the centre camera happen once per period, so
    // each new period has to clear them.
    statsShownAfterPeriod = hornPlayedAfterPeriod = showCenterCamAfterPeriod = false;
    if (hud) hud->ShowPauseButton(true);
}

void Game::UpdateTime() {
    if (const Stick* holder = HadBall(); holder && start > 0 && end == 0) {
        // Possession is counted in calls, not in seconds.
        if (Team* team = TeamOf(holder->teamSide)) ++team->teamResult.ballPossessionTicks;
    }
    const bool clockRuns = start != 0 && end == 0 && !IsPause() && !isTutor && !isSlamDunk;
    const bool test1vs1 = gp && gp->test1vs1;
    AtmosphereView* atmosphere = Atmosphere();
    // While the clock stands (before a tip-off, between periods) the big screen keeps up with a score set
    // from outside play, as the debug tools set it.
    if (!clockRuns && atmosphere) atmosphere->OnScoreChanged();
    if (clockRuns && isGameRunning() && !IsDunking() && !test1vs1) {
        time += (period < 3 ? timeStep : timeStepOvertime) * deltaTime() * 60;
        // The shot clock stands while nobody holds the ball, and runs at twice deltaTime.
        if (hasBall != -1) {
            const int32_t before = static_cast<int32_t>(timeShot);
            timeShot = engine::Mathf::Max(timeShot - 2 * deltaTime(), 0.0f);
            const int32_t after = static_cast<int32_t>(timeShot);
            // The warning sounds when the whole second changes at 5 or below: 5.01 to 4.99 plays
            // it, 6.01 to 5.99 does not. At 0 nothing changes any more, so it stops.
            if (before <= 5 && after < before) PlayShotClockWarning();
        }
        if (atmosphere) atmosphere->OnClockChanged();
    }
    const Stick* toucher = StickAt(lastTouch);
    const Stick* holder = HasBall();
    // The last toucher and the holder being on different teams means that possession has changed.
    if (isGameRunning() && toucher && holder && toucher->teamSide != holder->teamSide)
        timeShot = kShotClockReset;

    // The horn can sound well before the period ends, because an attack or replay may still be
    // finished after it.
    if (TimeLeftThisPeriod() <= 0 && !hornPlayedAfterPeriod) {
        PlayWhistle(Whistle::PeriodEnd, 1);
        hornPlayedAfterPeriod = true;
    }
    if (period < 1 || period > 4 || end != 0) return;
    if (time < static_cast<float>(timeTable[static_cast<size_t>(period)]) * kMinute) return;
    // Asked last on purpose: the call can clear replayLastScore, which must not happen while there
    // is still time on the clock.
    if (!IsLastAttackAndReplayFinished()) return;
    // end = 1 starts the count that EndPeriodAndGame raises. The open fouls, throw-ins and
    // penalties are cleared with it, so nothing is carried into the break.
    end = 1;
    timer = timerSound = 0;
    penalty = foul = goal = TeamSide::NotSet;
    kickoff = 0;
    throwin = Out::NotSet;
    foulStick = fouledStick = -1;
    if (hud) hud->HideOvertimeLabel();
    if (atmosphere) atmosphere->OnClockChanged();
    const int32_t own = TeamScore(TeamSide::Team1);
    const int32_t opponent = TeamScore(TeamSide::Team2);
    // The first period never ends the match. After the second or an overtime a level score leaves
    // endMatch at 0, and PreparePeriod then starts an overtime.
    if (period >= 2 && own != opponent) {
        ReportMatchEnd();
        endMatch = 1;
    }
    MatchManager::Instance()->SaveLocalGameState(own, opponent, static_cast<int32_t>(time / kMinute),
                                                 sceneName, endMatch == 1);
}

// Answers whether the period may end now. Replays and free throws hold it back, and so does a shot
// still in the air.
bool Game::IsLastAttackAndReplayFinished() {
    const bool held = hasBall != -1;
    if (replayLastScore) {
        // A pending score replay is given up once the ball has bounced without a basket, or a
        // player holds it with no goal set.
        const bool bouncedWithoutBasket = ball && ball->bounce > 0 && !ball->isGoal;
        if (!bouncedWithoutBasket && !(held && goal == TeamSide::NotSet)) return false;
        replayLastScore = false;
    }
    if (replay != TeamSide::NotSet) return false;
    // Free throws awarded at the buzzer are taken: the period ends once the last attempt is decided.
    if (penalty != TeamSide::NotSet) return false;
    // These stand for a stopped or settled play, so there is no shot left to wait for. A player
    // still holding the ball does not get to shoot.
    if (held || kickoff != 0 || throwin != Out::NotSet || foul != TeamSide::NotSet || shootout != 0 ||
        out != Out::NotSet)
        return true;
    // A shot released just before the end still counts: it is flying, not fixed and has not
    // bounced yet. Its first bounce lets the period end.
    const bool inTheAir =
        ball && ball->fixedPos == engine::Vector3::Zero() && ball->flyTime > 0 && ball->bounce == 0;
    return !inTheAir;
}

void Game::EndPeriodAndGame() {
    const bool pressed = SkipPressed();
    if (endMatch == 0 && end == 1 && stadium) PlayClip(stadium->audioClipCrowdExcite, 1);
    // Runs before the check of end; while endMatch is 0 none of its stages applies, so a call
    // during play does nothing.
    EndOfMatchSequence(pressed);
    if (end == 0) return;
    if (end == 1 && hud) hud->HidePauseMenu();
    // end counts the calls since the period's end. The tests for 1 above therefore hold only once,
    // and WalkOff uses the count as its delay.
    ++end;
    if (endMatch != 0 && timerSound > 3) {
        timerSound = 0;
        if (stadium) PlayClip(stadium->audioClipCrowdExcite, 1);
    }
    if (endMatch == 0 && period >= 1) {
        BetweenPeriods();
        // BetweenPeriods sets end to 0 when it has started the next period. WalkOff must then not
        // run, as it would take the ball away and send players off the court.
        if (end == 0) return;
    }
    WalkOff();
}

// endMatch is the stage: 1 the result, 2 a short wait, 3 the choice, 4 the trophy, 5 the wait for
// the statistics, 6 the statistics, 7 the way back to the menu. The stages are separate tests, so
// one call can pass several: without a trophy, 2 goes through 3 to 5 at once.
void Game::EndOfMatchSequence(bool pressed) {
    if (endMatch == 1) {
        endMatch = 2;
        const int32_t own = TeamScore(TeamSide::Team1);
        const int32_t opponent = TeamScore(TeamSide::Team2);
        won = own > opponent ? TeamSide::Team1 : opponent > own ? TeamSide::Team2 : TeamSide::NotSet;
        if (won != TeamSide::NotSet && stadium) PlayClip(stadium->audioClipCrowdEndGame, 1);
        if (CheckShowTrophy() && won == TeamSide::Team1 && hud) hud->ShowPauseButton(false);
        if (hud) hud->HidePauseMenu();
        // The boards stood still since the intro: they scroll again over the end of the match.
        if (AtmosphereView* atmosphere = Atmosphere()) atmosphere->SetPerimetersPaused(false);
    }
    if (endMatch == 2 && timer > 1) {
        CloseOverlay(hud);
        endMatch = 3;
    }
    if (endMatch == 3) {
        if (!CheckHasWonTrophy()) {
            endMatch = 5;
        } else {
            // Called each frame of stage 3 until the scene is set up and TrophyScene itself moves
            // on to 4.
            TrophyScene();
        }
    }
    if (endMatch == 4) {
        TrophyAward* award = stadium ? stadium->tropyhAward.Get() : nullptr;
        for (int32_t index = 0; index < stickCountTeam; ++index) {
            Stick* player = StickAt(index);
            if (!player || !award || !award->lookAt) continue;
            player->SetRot3d(award->lookAt->Position());
            // The holder keeps still with the trophy, the others jump at random once the glitter
            // has gone off.
            if (index != TrophyHolder && award->glitterFired && RandomValue() < 0.05f) player->doChearJump();
        }
        canSkipSequence = timer > 8;
        if ((timer > 8 && pressed) || Game::AutoplayActive()) {
            // The timer is put at the limit of stage 5, so that stage does not add its own wait
            // after the trophy.
            timer = static_cast<float>(gamePlay.ShowStatsAfterMatchSeconds);
            endMatch = 5;
        }
    }
    if (endMatch == 5) {
        canSkipSequence = timer > 2;
        if ((timer > 2 && pressed) || timer > static_cast<float>(gamePlay.ShowStatsAfterMatchSeconds)) {
            if (joypad) joypad->Reset();
            endMatch = 6;
            CloseOverlay(hud);
            if (hud) hud->ShowStatsAfterGame();
        }
    }
    if (endMatch == 6) {
        // If the player closes the statistics they are opened again, until the time is up.
        if (hud && !hud->IsPauseMenuOpen()) hud->ShowStatsAfterGame();
        if (timer > static_cast<float>(gamePlay.BackToMenuAfterMatchSeconds)) {
            // No stage handles 7, so the return to the menu is asked for once.
            endMatch = 7;
            if (hud) hud->PauseMenuBackToMenu();
        }
    }
}

// The fade begins at 3.8 and takes 0.2 seconds, so the screen is black at 4 when the players are
// moved.
void Game::TrophyScene() {
    if (TimerReached(3.8f)) {
        CloseOverlay(hud);
        if (hud) hud->FadeToBlack(0.2f);
    }
    if (timer <= 4) return;
    // Dereferenced without a test because the caller has checked CheckHasWonTrophy, which requires
    // the stadium and its award.
    TrophyAward& award = *stadium->tropyhAward;
    isTrophyAwardVisible = true;
    if (cameras) cameras->UseTrophyCamera(award.cameraTrophy.Get());
    award.InitCameraWithAspectRatio();
    award.ShowTrophyAward(true, StickAt(TrophyHolder), global ? global->trophy3D.Get() : nullptr);
    if (hud) {
        hud->ShowPauseButton(false);
        hud->FadeFromBlack(0.5f);
    }
    const engine::Vector3 lookAt = award.lookAt ? award.lookAt->Position() : engine::Vector3::Zero();
    for (int32_t index = 0; index < stickCountTeam; ++index) {
        Stick* player = StickAt(index);
        if (!player) continue;
        // The remainder reuses places when there are more players than places. The list must not
        // be empty.
        const auto& spot = award.playerPositions[static_cast<size_t>(index) % award.playerPositions.size()];
        if (spot) {
            // runTo is set to the same place, so the player has no reason to run off it.
            player->pos3d = player->runTo = spot->Position();
            player->GetTransform().SetPosition(player->pos3d);
        }
        player->active = true;
        player->heightFixed = true;
        player->SetRot3d(lookAt);
        if (index == TrophyHolder) {
            player->doStand();
        } else {
            player->doChearTrophy();
        }
    }
    for (int32_t index = stickCountTeam; index < stickCount; ++index) {
        if (Stick* player = StickAt(index)) player->Owner().SetActive(false);
    }
    if (ball) {
        ball->Reset(lookAt.x, lookAt.y, lookAt.z);
        ball->Owner().SetActive(false);
    }
    if (referee) referee->Owner().SetActive(false);
    endMatch = 4;
}

void Game::BetweenPeriods() {
    if (timer > static_cast<float>(gamePlay.ShowStatsAfterPeriodSeconds) && !statsShownAfterPeriod) {
        CloseOverlay(hud);
        if (hud) hud->ShowStatsAfterPeriod(period);
        statsShownAfterPeriod = true;
        // The timer restarts at 2, and the wait below is measured from there: with a
        // randomStartNextPeriod of 3 the next period starts once timer passes 5, or as soon as the
        // statistics are closed.
        timer = 2;
    }
    if (!statsShownAfterPeriod) return;
    const bool statsClosed = !(hud && hud->IsPauseMenuOpen());
    const float botWait = fakeUser ? fakeUser->randomStartNextPeriod : 0;
    if (!statsClosed && timer <= botWait + 2) return;
    if (joypad) joypad->Reset();
    if (hud) hud->HidePauseMenu();
    PreparePeriod();
    PrepareKickoff();
    start = 0;
    // The zero tells EndPeriodAndGame that play has begun again.
    end = 0;
}

void Game::WalkOff() {
    // Cleared on every call, so nobody can pick up the ball again during the break.
    getBall = hasBall = hadBall = -1;
    for (const auto& handle : stick) {
        Stick* player = handle.Get();
        if (!player || !player->CanRun()) continue;
        player->defend = 0;
        player->holdingBall = Stick::Hands::None;
        // After the first period everybody leaves. Later only the winners stay, and after a draw,
        // with won not set, all go.
        const bool leaves = period == 1 || player->teamSide != won;
        if (leaves) {
            player->dontRun = true;
            player->dontWalk = false;
            // The players leave one after another. A Wing with KI 2 waits 10 * 2 + 35 = 55 calls
            // and gets his target when end reaches 56.
            if (end > 10 * player->KI + WalkOffDelay(*player)) {
                const float offset = player->basePos.x * 0.5f;
                const float x = player->teamSide == TeamSide::Team1 ? offset - HALFX : HALFX - offset;
                const float z = -10 * BLOCKZ - 0.25f * static_cast<float>(player->KI) * BLOCKZ;
                player->runTo = {x, 0, z};
            }
            continue;
        }
        // TrophyScene has already placed these players, and a new target would pull them away.
        if (isTrophyAwardVisible) continue;
        player->dontRun = false;
        // Resetting life keeps the target from being set again each frame. The sines of KI spread
        // the winners around the court, with the same place for the same KI each time.
        if (player->life > 1) {
            player->life = 0;
            const float k = static_cast<float>(player->KI + 11);
            player->runTo = {std::sin(k * 0.7f) * BLOCKX * 1.2f, 0,
                             std::sin(k * 1.2f) * BLOCKZ * 0.75f - 1.5f * BLOCKZ};
        }
        // On the way, more than 0.11 blocks from the target, a winner jumps now and then; once
        // there he dances, but not in the middle of a jump.
        if (distToRunTo(*player) > 0.11f * BLOCKX) {
            if (RandomValue() < 0.035f) player->doChearJump();
            if (player->chearJump == 0 && player->run == 0) player->rot3d = player->rot3dnow;
        } else if (player->chearJump == 0) {
            player->doDance(false);
        }
    }
}

void Game::CountGoalInTeamResult() {
    // For a free throw goal may be unset, so the team comes from penalty.
    const TeamSide scoring = goal != TeamSide::NotSet ? goal : penalty;
    if (Team* team = TeamOf(scoring)) {
        TeamResult& result = team->teamResult;
        result.SetScore(result.Score() + shotPoints);
        if (penalty != TeamSide::NotSet) {
            ++result.FreeThrowCount;
            ++result.FreeThrowPoints;
        } else {
            ++result.FieldGoalCount;
            result.FieldGoalPoints += shotPoints;
            Stick* passer = StickAt(lastPass);
            // A last pass by the other team, such as an intercepted one, gives no assist.
            if (passer && passer->teamSide == scoring) {
                ++result.AssistCount;
                if (passer->player) ++passer->player->playerResult.assists;
            }
        }
        if (shotPoints == 3) {
            ++result.ThreePointerCount;
            result.ThreePointerPoints += 3;
        }
        // An alley-oop is not counted as a dunk as well, even if both flags are set.
        if (alleyOopReleased) {
            ++result.AlleyOopCount;
        } else if (dunkReleased) {
            ++result.DunkCount;
        }
        if (result.wasOvertime) ++result.ScoredOnExtraTime;
        const float minutes = time / kMinute;
        // Zero stands for no basket yet, so only the first one sets this minute.
        if (result.ScoredFirstGoalMinutes == 0) result.ScoredFirstGoalMinutes = minutes;
        result.ScoredLastGoalMinutes = minutes;
        if (const Stick* shooter = StickAt(lastShot)) {
            switch (shooter->role()) {
                case PlayerRole::Post:
                    ++result.ScoredPost;
                    break;
                case PlayerRole::Wing:
                    ++result.ScoredWing;
                    break;
                case PlayerRole::Guard:
                    ++result.ScoredGuard;
                    break;
                default:
                    break;
            }
        }
    }
    if (Team* own = TeamOf(TeamSide::Team1)) {
        // Grows only while Team1 is further behind than before. At 10:18 it becomes 8, and it
        // stays 8 when Team1 catches up.
        own->teamResult.biggestScoreDeficit = std::max(
            own->teamResult.biggestScoreDeficit, TeamScore(TeamSide::Team2) - TeamScore(TeamSide::Team1));
    }
    if (AtmosphereView* atmosphere = Atmosphere()) atmosphere->OnScoreChanged();
    if (fakeUser) fakeUser->AdjustSkillWinAfterGoal();
}

void Game::ReportMatchEnd() {
    MatchManager* matches = MatchManager::Instance();
    const MatchConfiguration* configuration = matches->GetMatchConfiguration();
    // Without a match ID nothing is reported. A first match reports both events.
    if (!configuration || configuration->MatchID.empty()) return;
    GameEngineAnalytics* analytics = GameEngineAnalytics::Instance();
    if (matches->IsFirstMatch()) analytics->FirstMatchEnded();
    analytics->MatchEnded();
}

bool Game::CheckShowTrophy() const {
    if (!stadium || !stadium->tropyhAward || !global || !global->trophy3D) return false;
    const std::optional<std::string> trophy = TournamentsManager::Instance()->GetMatchTrophy();
    return trophy && !trophy->empty();
}

// Meaningful only from the end of stage 1 on, when won has been set.
bool Game::CheckHasWonTrophy() const {
    return CheckShowTrophy() && won == TeamSide::Team1;
}

void Game::ResetPlayerResults() {
    for (const auto& character : stick) {
        if (character && character->player) character->player->ResetResults();
    }
}

void Game::PlayShotClockWarning() const {
    PlayClip(audioClipShotClockWarning, 1);
}

void Game::PlayHeartBeat() const {
    // Uses the stored running state and does not work it out again.
    if (isGameRunningCached) PlayClip(audioClipHeartBeat, 1);
}

void Game::OnApplicationPause(bool paused) {
    if ((hud && hud->backToMenuStarted) || suppressApplicationPauseDialog) return;
    applicationPaused = paused;
    const double now = engine::Time::RealtimeSinceStartupAsDouble();
    if (paused) {
        ++pauseCount;
        timePaused = now;
        return;
    }
    // A return without an earlier pause has no start time to measure from, so it is ignored.
    if (pauseCount <= 0) return;
    const float seconds = static_cast<float>(now - timePaused);
    pausedSecondsTotal += seconds;
    // Both limits must hold. With 30 seconds per pause and 60 in total, three pauses of 25 seconds
    // pass the first limit, but the third brings the total to 75 and the match cannot go on. Once
    // the match has ended the pauses no longer matter.
    const bool tryAgain =
        endMatch != 0 ||
        (seconds < static_cast<float>(gamePlay.ExitGameAfterApplicationPauseSeconds) &&
         pausedSecondsTotal < static_cast<float>(gamePlay.ExitGameAfterApplicationPauseSecondsTotal));
    if (hud) hud->ShowOfflineDialog(tryAgain, "background");
}

}  // namespace courtrover
