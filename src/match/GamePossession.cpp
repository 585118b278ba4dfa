// Who has the ball and whom the user steers: the ball check of every frame of open play (scores, the ball
// out of bounds, the shot clock, the next play, the ring touch), the change of control, the chase of a loose
// ball and where the ball comes down.

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "match/Ball.h"
#include "match/CameraMove.h"
#include "match/GameStadium.h"
#include "match/Joypad.h"
#include "match/MatchManager.h"
#include "match/PanelOverlay.h"
#include "match/Player.h"
#include "match/PresentationViews.h"
#include "match/Recorder.h"
#include "match/Stick.h"
#include "match/Team.h"

namespace courtrover {

namespace {

using engine::Vector3;

// A press of the switch button up to this long is no tap; from the hold time on it is a hold.
constexpr float kShortestTapSeconds = 0.0333f;
constexpr float kHoldSeconds = 0.25f;
// The shooter's camera shake when a dunk scores.
constexpr float kDunkShakeSeconds = 2;

// +1 for 0 and above.
float SignOf(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

}  // namespace

PanelOverlay* Game::Overlay() const {
    return hud ? hud->panelOverlay.Get() : nullptr;
}

// The order matters: goal, ball off court, shot clock, then the setup of the next play, and last
// the ring touch. Once goal or out is set, the outer test stays closed until it is cleared, so one
// basket is not counted again on the next frame.
void Game::CheckBall() {
    if (!ball) return;
    if (goal == TeamSide::NotSet && out == Out::NotSet && foul == TeamSide::NotSet && end == 0 &&
        throwin == Out::NotSet) {
        // Remembers a player for the out-of-bounds and scorer decisions below. With no holder
        // known yet it falls back to index 0, so lastTouch is not -1 from here on.
        if (hadBall != -1) {
            lastTouch = hadBall;
        } else if (lastTouch == -1) {
            lastTouch = 0;
        }

        if (ball->isGoal) {
            // Team1 attacks the basket at -side: with side = -1 a ball at positive x is its goal,
            // with side = 1 a ball at negative x.
            const bool team1Scored = (side == -1 && ball->x() > 0) || (side == 1 && ball->x() < 0);
            goal = team1Scored ? TeamSide::Team1 : TeamSide::Team2;
            if (lastShot == -1) lastShot = lastTouch;
            if (Stick* shooter = StickAt(lastShot)) {
                if (shooter->dunk != 0 && cameraMove) cameraMove->Shake(kDunkShakeSeconds);
                if (shooter->player) {
                    // Taken before the points are added, because the banner needs to know whether
                    // these are the player's first.
                    const int32_t pointsBefore = shooter->player->playerResult.points;
                    CountGoalInPlayerResult(shooter->player->playerResult);
                    ShowScoreBanner(*shooter, pointsBefore);
                }
            }
            if (mascots.size() >= 2 && mascots[0] && mascots[1]) {
                Stick& dancer = goal == TeamSide::Team1 ? *mascots[0] : *mascots[1];
                Stick& waiter = goal == TeamSide::Team1 ? *mascots[1] : *mascots[0];
                dancer.doCheerleaderDance(1);
                waiter.doWaitIdle();
            }
        }

        if (shootout == 0 && penalty == TeamSide::NotSet) {
            // The ball's centre must be past the line by more than its radius, so a ball that
            // still overlaps the line is in play.
            const bool offCourt =
                std::abs(ball->z()) > HALFZ + BALL_R || std::abs(ball->x()) > HALFX + BALL_R;
            if (out == Out::NotSet && hasBall == -1 && offCourt) {
                const Stick* toucher = StickAt(lastTouch);
                // The side that did not touch the ball last gets the throw-in: Throwin1 is
                // Team1's, Throwin2 is Team2's.
                out = toucher && toucher->teamSide == TeamSide::Team1 ? Out::Throwin2 : Out::Throwin1;
                PanelOverlay* overlay = Overlay();
                // Only the whistle and the banner depend on this test. The out itself stands even
                // when an overlay is already showing or the period has run out.
                if (end == 0 && !(overlay && overlay->Visible()) && TimeLeftThisPeriod() > 0) {
                    PlayWhistle(Whistle::Intervention, 1);
                    const TeamSide inbounding = out == Out::Throwin1 ? TeamSide::Team1 : TeamSide::Team2;
                    if (Team* team = TeamOf(inbounding); team && overlay) {
                        // The number shown is one above the stored count, so a stored 2 reads as
                        // the third throw-in.
                        overlay->Show(team, nullptr,
                                      GameEngineLocalization::Translate("{0}. THROW-IN",
                                                                        team->teamResult.ThrowinCount + 1),
                                      " ", -1);
                    }
                }
            }

            // Zero marks the spot as not chosen. PrepareNextPlay then fills in the ball's
            // position, while a shot clock violation sets its own spot just below.
            outPos = Vector3::Zero();
            Stick* holder = HasBall();
            // A shot or dunk already under way is allowed to finish, and a loose ball causes no
            // violation because there is no holder to charge.
            if (timeShot < 0.1f && holder && !IsShooting() && !IsDunking() && out == Out::NotSet) {
                out = holder->teamSide == TeamSide::Team1 ? Out::Throwin2 : Out::Throwin1;
                // The throw-in is moved to the sideline on the ball's half, with x held between
                // the two free-throw lines, so it is not taken from near a basket.
                outPos = {engine::Mathf::Clamp(ball->x(), -FREETHROWLINEX, FREETHROWLINEX), 0,
                          HALFZ * SignOf(ball->z())};
                PlayWhistle(Whistle::Intervention, 1);
                PanelOverlay* overlay = Overlay();
                if (overlay && !overlay->Visible()) {
                    overlay->Show(TeamOf(holder->teamSide), holder->player,
                                  GameEngineLocalization::Translate("SHOT CLOCK VIOLATION"), " ", -1);
                }
            }
        }

        if (out != Out::NotSet || goal != TeamSide::NotSet) {
            PrepareNextPlay();
            if (goal != TeamSide::NotSet) {
                // Needs goal, set above, to find the team. It runs before the save so that the
                // stored score includes this basket.
                CountGoalInTeamResult();
                if (MatchManager* matches = MatchManager::Instance()) {
                    matches->SaveLocalGameState(TeamScore(TeamSide::Team1), TeamScore(TeamSide::Team2),
                                                static_cast<int32_t>(time / 3600), sceneName, false);
                }
                if (stadium && stadium->audioSourceCrowdGoal && stadium->audioClipCrowdGoldenGoal) {
                    engine::AudioSource& crowd = *stadium->audioSourceCrowdGoal;
                    crowd.SetClip(stadium->audioClipCrowdGoldenGoal);
                    crowd.SetVolume(1);
                    crowd.Play();
                    // Into the next frame's slot: the basket's own sounds keep this frame's.
                    if (recorder) recorder->RecordAudioClip(stadium->audioClipCrowdGoldenGoal, 1, 1);
                }
            }
        }
    }

    // Touching the ring makes the ball loose for everyone. Setting hadBall to -1 also keeps this
    // block, with its sound, from repeating while hitRing stays set.
    if (ball->hitRing && hadBall != -1) {
        if (!isTutor && stadium)
            PlayRecordableAudioClip(stadium->audioClipCrowdShotOnTargetBar, ball->Position(), 1);
        // Must come before hadBall is wiped, or a ball that bounces off the ring and out of court
        // could not be charged to the shooter's team.
        lastTouch = hadBall;
        getBall = hasBall = hadBall = -1;
    }

    const Stick* holder = HasBall();
    const Stick* user = StickAt(0);
    const Stick* opponent = StickAt(5);
    if (GameProfile::IsAwake() && GameProfile::Instance()->test1vs1 && holder &&
        holder->teamSide == TeamSide::Team2 && timeBall > 2 && user && opponent &&
        opponent->pos3d.x < user->pos3d.x - BLOCKX) {
        Prepare1vs1();
    }

    // A ball that hangs on the ring, or lies wedged between the ring and the board (still, though the solver
    // keeps reporting a speed), is pushed off sideways.
    const Vector3 at = ball->Position();
    const bool still = std::abs(ball->accY()) < 0.001f || (at - looseBallLastPosition).SqrMagnitude() < 1e-6f;
    // Stored on each call, so the test above measures the movement since the previous one; its
    // limit of 1e-6 squared means less than 0.001 units.
    looseBallLastPosition = at;
    // The push needs a ball that is not pinned by fixedPos, is above basket height and has a
    // flyTime over 3, so an ordinary shot at the top of its arc is left alone. It goes toward the
    // side of z the ball is already on.
    if (ball->fixedPos == Vector3::Zero() && still && ball->y() > BASKETY && ball->flyTime > 3) {
        ball->SetAccZ(ball->z() >= 0 ? 10.0f : -10.0f);
    }
}

// Adds shotPoints as they stand, so a basket worth 3 also raises threepointers. During a penalty
// the same basket counts both as a shot and as a free throw.
void Game::CountGoalInPlayerResult(PlayerResult& result) const {
    ++result.shots;
    result.points += shotPoints;
    if (shotPoints == 3) ++result.threepointers;
    if (penalty != TeamSide::NotSet) ++result.freethrows;
}

// Expects the new points to be in the player's result already. Going from 0 to 1 gives the
// first-point text, from 0 to 2 the first 2 points, and from 5 to 7 the plain total of 7.
void Game::ShowScoreBanner(const Stick& shooter, int32_t pointsBefore) const {
    PanelOverlay* overlay = Overlay();
    Team* team = TeamOf(goal);
    if (!overlay || !team || !shooter.player) return;
    const int32_t total = shooter.player->playerResult.points;
    std::string text;
    if (total == 1) {
        text = GameEngineLocalization::Translate("FIRST POINT THIS GAME");
    } else if (pointsBefore == 0) {
        text = GameEngineLocalization::Translate("FIRST {0} POINTS THIS GAME", total);
    } else {
        text = GameEngineLocalization::Translate("{0} POINTS THIS GAME", total);
    }
    overlay->Show(team, shooter.player, text, shooter.player->playerName, -1);
}

// Freezes the restart spot and lets the players drift on instead of stopping dead. It reads ball
// without a test, which CheckBall has made before calling.
void Game::PrepareNextPlay() {
    timer = 0;
    if (outPos == Vector3::Zero()) outPos = {ball->x(), 0, ball->z()};
    for (const auto& character : stick) {
        if (!character) continue;
        character->dontWalk = false;
        character->dontRun = RandomValue() < 0.5f;
        character->defend = 0;
        // In a penalty the players keep the targets they have; only the flags above are reset.
        if (penalty != TeamSide::NotSet) continue;
        // The target lies two BLOCKX ahead in the running direction, limited to the court's
        // length. runDir is flat, so its y is the court's z. About one player in ten stops where
        // he is instead.
        character->runTo.x =
            engine::Mathf::Clamp(character->pos3d.x + 2 * character->runDir.x * BLOCKX, -HALFX, HALFX);
        character->runTo.z = character->pos3d.z + character->runDir.y * BLOCKZ;
        if (RandomValue() < 0.1f) character->runTo = character->pos3d;
    }
}

// evalCtrl works as a request level: from 1 upward a switch is due. A tap switches whatever the
// level is, while a hold, or a controlled player who is down, raises it.
void Game::ChangeControl() {
    if (kickoff != 0) return;
    bool tap = false;
    if (start != 0 && hasBall != hasCtrl && joypad) {
        if (joypad->ButtonPushStart(1)) {
            // A press held past the hold time then switches at once.
            evalCtrl = 0.999f;
        } else if (joypad->ButtonPushAfterStart(1) && joypad->buttonPressTime >= kHoldSeconds) {
            evalCtrl += deltaTime();
            if (evalCtrl >= 1) {
                // A hold picks by plain distance to the ball and returns early, so the tap and
                // automatic rules below do not also run in that frame.
                const int32_t nearest = GetNearestDefender();
                if (nearest != -1 && nearest != hasCtrl) SetCtrl(nearest, false);
            }
            return;
        } else if (joypad->button1 == -1) {
            // A press of 0.1 seconds counts as a tap, one of 0.02 is too short, and one of 0.3 has
            // already been treated as a hold.
            tap = joypad->buttonPressTime > kShortestTapSeconds && joypad->buttonPressTime < kHoldSeconds;
            evalCtrl = 0;
        }
    }
    const Stick* controlled = StickAt(hasCtrl);
    if (isGameRunningCached && controlled && (controlled->faint != 0 || controlled->trip != 0))
        evalCtrl = 999;
    if (hasBall == hasCtrl || penalty != TeamSide::NotSet || (!tap && evalCtrl < 1)) return;
    // A tap leaves out the player now controlled, so it moves to someone else. The automatic
    // switch may find that he is still the best choice.
    const int32_t next = GetNextDefender(tap);
    if (next != -1) SetCtrl(next, true);
    if (tap && joypad) joypad->ButtonReset(0);
}

// Considers Team1 players who have not fainted and returns -1 if there are none. On equal
// distances, which the cut to tenths makes likely, the lower index wins.
int32_t Game::GetNearestDefender() const {
    int32_t nearest = -1;
    float best = 999;
    for (int32_t i = 0; i < stickCount; ++i) {
        const Stick* character = StickAt(i);
        if (!character || character->teamSide != TeamSide::Team1 || character->faint != 0) continue;
        const float d = distToBall(*character);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

// Prefers players between the ball and the user's own basket. With the basket along positive x
// from the ball, a player 4 units ahead scores 4, while one 2 units behind scores 3 * 2 = 6 and
// loses although he is closer.
int32_t Game::GetNextDefender(bool nextCtrl) {
    if (!ball) return -1;
    // The frame at the ball that looks toward the user's own basket: its z runs toward the basket, its x
    // across.
    const engine::Vector2 origin{ball->x(), ball->z()};
    engine::Vector2 forward = engine::Vector2{BASKETX * static_cast<float>(side), 0} - origin;
    // A ball exactly at the basket's position has no direction to it, so a fixed one is used
    // instead of dividing by a zero length.
    forward = forward.Magnitude() > 0 ? forward.Normalized() : engine::Vector2{0, 1};
    int32_t bestIndex = -1;
    float best = 999;
    for (int32_t i = 0; i < stickCount; ++i) {
        const Stick* character = StickAt(i);
        if (!character || character->teamSide != TeamSide::Team1 || character->faint != 0) continue;
        if (nextCtrl && i == hasCtrl) continue;
        const float d = distToBall(*character);
        const engine::Vector2 offset = engine::Vector2{character->pos3d.x, character->pos3d.z} - origin;
        const float along = offset.x * forward.x + offset.y * forward.y;
        const float across = offset.x * forward.y - offset.y * forward.x;
        // Sideways offset is added to the distance, so a player in line with the basket beats one
        // equally far off to the side.
        const float score = std::abs(across) + (along < 0 ? 3 * d : d);
        if (score < best) {
            best = score;
            bestIndex = i;
        }
    }
    return bestIndex;
}

// Looks for a spot more than two BLOCKX from the ball, first the predicted landing, then points on
// the path. If none is that far away, the last falling point found is returned, or the first
// landing spot when there was none.
Vector3 Game::GetBallLandSpot() const {
    if (!ball) return Vector3::Zero();
    if (ball->fixedPos != Vector3::Zero()) return ball->Position();
    const auto fromBall = [&](Vector3 point) { return distance(point.x, point.z, ball->x(), ball->z()); };
    if (fromBall(ball->previewFirstLandSpot) > 2 * BLOCKX) return ball->previewFirstLandSpot;
    Vector3 remembered = ball->previewFirstLandSpot;
    // Samples every fifth preview point. Starting at 5 keeps the look back at i - 1 inside the
    // list, and a short list skips the loop.
    for (size_t i = 5; i < ball->preview.size(); i += 5) {
        const Vector3 point = ball->preview[i];
        // Only the descending part below twice HEADY counts, so points high on the arc are not
        // taken as a place to wait for the ball.
        const bool falling = point.y <= ball->preview[i - 1].y && point.y < 2 * HEADY;
        if (!falling) continue;
        if (fromBall(point) > 2 * BLOCKX) return point;
        remembered = point;
    }
    return remembered;
}

// Measures from where the ball will come down rather than where it is now, so control goes to the
// player best placed to meet it.
void Game::ChangeControlNearLandSpot() {
    const Vector3 spot = GetBallLandSpot();
    int32_t nearest = -1;
    float best = 999;
    for (int32_t i = 0; i < stickCount; ++i) {
        const Stick* character = StickAt(i);
        if (!character || character->teamSide != TeamSide::Team1 || !character->CanRun()) continue;
        const float d = distToPos(*character, spot.x, spot.y, spot.z);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    SetCtrl(nearest, true);
}

// Sends at most one player per team after the ball, leaving out the one in getBall because he is
// already the receiver.
void Game::GoForBall() {
    if (isTutor || !ball) return;
    const Vector3 next = ball->preview[0];
    const auto candidate = [&](TeamSide team) -> Stick* {
        Stick* nearest = nullptr;
        float best = 999;
        for (int32_t i = 0; i < stickCount; ++i) {
            Stick* character = StickAt(i);
            if (!character || character->teamSide != team || !character->CanRun() || i == getBall) continue;
            // The user's own player is left to the user until he is within BLOCKX of the ball;
            // only then can he be steered to it.
            if (HasCtrl(character) && distToBall(*character) >= BLOCKX) continue;
            const float d = distToPos(*character, next.x, next.y, next.z);
            if (d < best) {
                best = d;
                nearest = character;
            }
        }
        return nearest;
    };
    for (const TeamSide team : {TeamSide::Team1, TeamSide::Team2}) {
        Stick* chaser = candidate(team);
        // A ball more than 2% past the end line is not chased. The sidelines are not tested here.
        if (!chaser || std::abs(next.x) >= HALFX * 1.02f) continue;
        const float factor = engine::Mathf::Clamp(chaser->skillWin(), 0.0f, 1.0f);
        // Skill sets the reaction delay: a skillWin of 0.75 waits until flyTime reaches 0.5, a
        // value of 1 or more reacts at once, and 0 or less waits until 2.
        if (ball->flyTime < 2 * (1 - factor)) continue;
        // Stays set after the chase until something clears it, as PrepareNextPlay does for all
        // players.
        chaser->dontWalk = true;
        chaser->runTo = {next.x, 0, next.z};
    }
}

}  // namespace courtrover
