// Fouls and free throws: the foul's presentation, the inbound after a foul away from the basket, the
// free-throw set-up and steps, the decision of each attempt, and the limits that turn steals into fouls.

#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "framework/GameEngineLocalization.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/GameStadium.h"
#include "match/Joypad.h"
#include "match/PanelOverlay.h"
#include "match/Player.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/Team.h"

namespace courtrover {

namespace {

// The free-throw spots by line-up position, for a shooting side whose basket is at positive x.
struct FreeThrowSpots {
    // Each pair is x, then z. PreparePenalty mirrors only x for the other basket.
    std::array<float, 2> shooting;
    std::array<float, 2> defending;
};
constexpr std::array<FreeThrowSpots, 5> kFreeThrowSpots{{
    {{3.5f * Game::BLOCKX, -1.5f * Game::BLOCKZ}, {4 * Game::BLOCKX, -2.8f * Game::BLOCKZ}},
    {{5 * Game::BLOCKX, 3.5f * Game::BLOCKZ}, {3.5f * Game::BLOCKX, 3 * Game::BLOCKZ}},
    {{7.3f * Game::BLOCKX, -1.8f * Game::BLOCKZ}, {8 * Game::BLOCKX, -1.8f * Game::BLOCKZ}},
    {{5.25f * Game::BLOCKX, 0}, {6.5f * Game::BLOCKX, -1.8f * Game::BLOCKZ}},
    {{7.3f * Game::BLOCKX, 1.6f * Game::BLOCKZ}, {8 * Game::BLOCKX, 1.6f * Game::BLOCKZ}},
}};
// The spot in line with the basket, 0.2 BLOCKX behind the ball's spot below.
constexpr int32_t kShooterSpot = 3;
constexpr float kBallSpotX = 5.45f * Game::BLOCKX;
// Lies above the numbered steps, so PenaltyEnd can tell a released ball with one comparison.
constexpr int32_t kReleased = 98;

float SignOf(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

void PlayStadiumClip(const Game& game, const std::shared_ptr<engine::AudioClip>& clip) {
    game.PlayRecordableAudioClip(clip, engine::Vector3::Zero(), 1);
}

}  // namespace

void Game::HandleFoul() {
    Stick* fouler = StickAt(foulStick);
    if (foul == TeamSide::NotSet || !fouler) return;
    if (TimerReached(0.5f)) {
        PlayWhistle(Whistle::Intervention, 1);
        if (stadium) PlayStadiumClip(*this, stadium->audioClipCrowdFoul);
        // The target is set to his own place first, so that he has nowhere left to run when he
        // stands.
        fouler->runTo = fouler->pos3d;
        fouler->doStand();
        if (hud && hud->panelOverlay) {
            const std::string name = fouler->player ? fouler->player->playerName : std::string();
            hud->panelOverlay->Show(TeamOf(foul), fouler->player, GameEngineLocalization::Translate("FOUL"),
                                    name, -1);
        }
        if (!foulIsPenalty) {
            // Clearing the index makes the next call return at the top, so the later emotion step
            // is left out for this foul. The foul side stays set, since PrepareFreekick still
            // needs it.
            foulStick = fouledStick = -1;
            for (const auto& character : stick) {
                if (character && character->faint != 0) character->runTo = character->pos3d;
            }
            return;
        }
        // Room around the spot of a shooting foul.
        for (const auto& handle : stick) {
            Stick* other = handle.Get();
            // Players whose targets are nearly two blocks or more away along x already leave
            // enough room; the others move two blocks to their own side of the fouler, kept within
            // the court.
            if (!other || other == fouler || std::abs(other->runTo.x - fouler->runTo.x) >= 1.99f * BLOCKX)
                continue;
            other->runTo = other->pos3d;
            const float away = other->pos3d.x < fouler->pos3d.x ? -1.0f : 1.0f;
            other->runTo.x =
                engine::Mathf::Clamp(other->pos3d.x + away * 2 * BLOCKX, -0.99f * HALFX, 0.99f * HALFX);
        }
    }
    if (TimerReached(1.25f)) {
        fouler->rot3d = 45;
        fouler->doEmotion(false, -1);
    }
}

void Game::PrepareFreekick() {
    outPos.x = foulPos.x;
    // The inbound comes from the sideline on the foul's side: a z of -3 gives -HALFZ, and 0 gives
    // HALFZ.
    outPos.z = HALFZ * SignOf(foulPos.z);
    // The side that did not foul gets the ball, so foul must be read before it is cleared below.
    out = foul == TeamSide::Team1 ? Out::Throwin2 : Out::Throwin1;
    foul = TeamSide::NotSet;
    PrepareThrowin();
}

// Gives the sign of x for the basket being shot at. With side at 1, Team1 gets -1 and the other
// team 1; with side at -1 these are reversed.
float Game::PenaltySideFactor() const {
    if (penalty == TeamSide::Team1) return side != 1 ? 1.0f : -1.0f;
    return side == -1 ? -1.0f : 1.0f;
}

// Sets up one attempt, not the whole series: PenaltyEnd calls it again after lowering the count,
// so statistics, positions and step state are renewed each time.
void Game::PreparePenalty() {
    if (Team* team = TeamOf(penalty)) ++team->teamResult.FreeThrowAttempts;
    if (hud) hud->ShowPanelPenaltyScoreIngame(true, penaltyCount, penalty);
    const float a = PenaltySideFactor();
    if (ball) ball->Reset(a * kBallSpotX, 0, 0);

    const int32_t shootingFirst = penalty == TeamSide::Team1 ? 0 : stickCountTeam;
    const int32_t defendingFirst = penalty == TeamSide::Team1 ? stickCountTeam : 0;
    // Spot by line-up position; a fouled player other than the position-3 player takes that spot and shoots.
    std::array<int32_t, 5> spotOf{0, 1, 2, 3, 4};
    int32_t shooter = shootingFirst + kShooterSpot;
    // With five a side and the second team shooting, a fouled index of 6 is position 1: spots 1
    // and 3 change places and player 6 shoots. A fouled player from outside the shooting side
    // leaves the usual shooter.
    if (StickAt(fouledStick) && fouledStick != shooter && fouledStick >= shootingFirst &&
        fouledStick < shootingFirst + stickCountTeam) {
        const int32_t position = fouledStick % stickCountTeam;
        Swap(spotOf[static_cast<size_t>(position)], spotOf[kShooterSpot]);
        shooter = fouledStick;
    }
    for (int32_t slot = 0; slot < stickCountTeam && slot < static_cast<int32_t>(kFreeThrowSpots.size());
         ++slot) {
        const FreeThrowSpots& shootingSpot =
            kFreeThrowSpots[static_cast<size_t>(spotOf[static_cast<size_t>(slot)])];
        const FreeThrowSpots& defendingSpot = kFreeThrowSpots[static_cast<size_t>(slot)];
        if (Stick* player = StickAt(shootingFirst + slot))
            player->runTo = {a * shootingSpot.shooting[0], 0, shootingSpot.shooting[1]};
        if (Stick* player = StickAt(defendingFirst + slot))
            player->runTo = {a * defendingSpot.defending[0], 0, defendingSpot.defending[1]};
    }
    for (int32_t index = 0; index < stickCount; ++index) {
        Stick* player = StickAt(index);
        if (!player) continue;
        player->dontRun = false;
        player->defend = 0;
        if (player->active) player->doStand();
    }
    hasBall = hadBall = lastShot = shooter;
    getBall = -1;
    SetCtrl(shooter, true);
    throwin = out = Out::NotSet;
    goal = foul = TeamSide::NotSet;
    timer = 0;
    penaltyStep = 0;
    // Allows PenaltyEnd to report a result once for this attempt.
    penaltyResultSet = false;
    if (cameras && ball) cameras->SetPenaltyCamera(ball->Position());
    ResetForNextPlay(true);
}

// A step machine for the player with the ball. A step that must wait returns; a finished one falls
// through, so one call can pass several steps.
void Game::Penalty() {
    Stick* shooter = HasBall();
    if (!shooter) return;
    const bool user = HasCtrl(shooter);
    if (penaltyStep == 0) {
        if (joypad) joypad->ButtonReset(0);
        out = Out::NotSet;
        penaltyStep = 1;
    }
    if (penaltyStep == 1) {
        shooter->doThrowinIdle();
        shooter->holdingBall = Stick::Hands::Both;
        // The shooter's idle pose is renewed on each call until half a second has passed since the
        // set-up.
        if (timer <= 0.5f) return;
        PlayWhistle(Whistle::Normal, 1);
        if (stadium) PlayStadiumClip(*this, stadium->audioClipCrowdPenalty);
        penaltyStep = 2;
    }
    if (penaltyStep == 2) {
        lastActionSelected = user ? shooter->UserPenaltyStarted() : shooter->AIPenaltyStarted();
        if (lastActionSelected == ActionSelected::None) return;
        hadBall = shooter->KI;
        shooter->doShot(false, false);
        dunkReleased = alleyOopReleased = false;
        replayLastScore = false;
        lastActionSelected = ActionSelected::None;
        penaltyStep = 3;
    }
    if (penaltyStep == 3) {
        const int32_t release = user ? shooter->UserPenaltyRelease() : shooter->AIPenaltyRelease();
        // Zero means not yet released, so the shot is held at this step.
        if (release == 0) return;
        penaltyStep = 4;
    }
    if (penaltyStep == 4) ReleasePenalty(*shooter);
}

void Game::ReleasePenalty(Stick& shooter) {
    shotPoints = 1;
    // One draw gives the angle for both offsets, and the miss value scales them, so they lie on an
    // ellipse around the ring's centre.
    const float u = RandomValue();
    bool success = false;
    const float m = GetShotMissValue(shooter.KI, success, false);
    const float d = ball && ball->x() < 0 ? -1.0f : 1.0f;
    constexpr float kTwoPi = 6.2831855f;
    float g = 1.2f * m * BASKETRING_R * std::sin(kTwoPi * u);
    float h = m * BASKETRING_R * std::cos(kTwoPi * u);
    // A miss that points past the basket, away from the shooter, goes twice as far and wide of the ring.
    if (!success && SignOf(g) == d) {
        g *= 2;
        if (std::abs(h) < BASKETRING_R) h += BASKETRING_R * SignOf(h);
    }
    if (ball) ball->ShotTo(g + d * BASKETX, h, EnsureBotMisses(static_cast<int32_t>(penalty)));
    if (!isTutor && stadium) PlayStadiumClip(*this, stadium->audioClipCrowdExcite);
    shooter.doShotRelease();
    throwin = Out::NotSet;
    getBall = hasBall = lastPass = -1;
    hadBall = lastShot = shooter.KI;
    if (joypad) joypad->buttonPressTime = 0;
    lastActionSelected = ActionSelected::None;
    penaltyStep = kReleased;
}

void Game::PenaltyEnd() {
    if (penaltyStep < kReleased || !ball) return;
    // Any of these settles the attempt: a goal, a ball fallen below the ring after half a second,
    // a bounce, or a ball beyond the end line.
    const bool decided = ball->isGoal || (ball->flyTime > 0.5f && ball->y() < BASKETY - BALL_D) ||
                         ball->bounce > 0 || std::abs(ball->x()) > HALFX;
    if (decided && !penaltyResultSet) {
        penaltyResultSet = true;
        if (hud) hud->SetPenaltyResultIngame(penalty, ball->isGoal);
    }
    // The last attempt ends as soon as it is settled, while earlier ones wait for a bounce and
    // three seconds of flight before the next set-up.
    if (penaltyCount == 1 && decided) penaltyCount = 0;
    if (penaltyCount >= 2) {
        if (ball->bounce >= 1 && ball->flyTime > 3) {
            --penaltyCount;
            PreparePenalty();
            return;
        }
        if (ball->isGoal || ball->bounce > 0) {
            if (Stick* shooter = StickAt(lastShot)) shooter->doEmotion(ball->isGoal, -1);
        }
    }
    if (penaltyCount == 0) {
        penalty = TeamSide::NotSet;
        penaltyStep = 0;
        if (joypad) joypad->ButtonReset(0);
        if (hud) hud->HidePanelPenaltyScoreDelayed();
    }
}

// Zero stands for a limit not yet taken from the tuning; the first request fills it in, and raised
// values are kept afterwards.
int32_t Game::GetStealFoulLimit(bool in2pointArea) {
    int32_t& limit = in2pointArea ? stealFoulLimit2pointArea : stealFoulLimit;
    if (limit == 0)
        limit = in2pointArea ? gamePlay.StealFoulLimit2pointAreaInUse() : gamePlay.StealFoulLimitInUse();
    return limit;
}

void Game::IncreaseStealFoulLimit(bool in2pointArea) {
    // The limit is taken from the tuning first, so that the increase never lowers it.
    const int32_t current = GetStealFoulLimit(in2pointArea);
    // With a tuned limit of 3 and an increase of 2, the first foul gives 5; adding to the unset 0
    // would give 2.
    if (in2pointArea) {
        stealFoulLimit2pointArea = current + gamePlay.IncreaseStealFoulLimit2pointArea;
    } else {
        stealFoulLimit = current + gamePlay.IncreaseStealFoulLimit;
    }
}

}  // namespace courtrover
