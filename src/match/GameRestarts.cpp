// Restarts of play: the intro line-up, the tip-off, the end of every stoppage, the inbounds after a basket
// and from the lines, the common reset before the next play, and the referee's whistles.

#include <array>
#include <cmath>

#include "analytics/GameEngineAnalytics.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameProfile.h"
#include "match/Ball.h"
#include "match/Basket.h"
#include "match/FakeUser.h"
#include "match/Game.h"
#include "match/GameStadium.h"
#include "match/Global.h"
#include "match/Joypad.h"
#include "match/MatchManager.h"
#include "match/PanelOverlay.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/Team.h"

namespace courtrover {

namespace {

// Just under 25, so cutting off the fraction gives 24 straight after a reset.
constexpr float kShotClockReset = 24.999f;

// The tip-off spots by line-up position (x as for a side attacking toward negative x, z); spot 3 is the
// jumper's.
constexpr std::array<std::array<float, 2>, 5> kTipOffSpots{{{-2.5f * Game::BLOCKX, -1.2f * Game::BLOCKZ},
                                                            {-2.5f * Game::BLOCKX, 1.2f * Game::BLOCKZ},
                                                            {-0.5f * Game::BLOCKX, -1.5f * Game::BLOCKZ},
                                                            {-0.3f * Game::BLOCKX, 0},
                                                            {-0.5f * Game::BLOCKX, 1.5f * Game::BLOCKZ}}};
// Index into kTipOffSpots and also the slot in the team that is first given that spot. Reordering
// the table means changing this too.
constexpr int32_t kJumperSpot = 3;

// Zero counts as positive, so the result is never 0. A spot exactly on the middle line is still
// pushed to one side when a distance is multiplied by this.
float SignOf(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

// Puts a character at a floor point at once.
void PlaceAt(Stick& character, engine::Vector3 at) {
    // Sets the match's own position and the scene's together. The run target is not changed, so a
    // character that should stay there also needs runTo set by the caller.
    character.pos3d = at;
    character.GetTransform().SetPosition(at);
}

// Orders the side's players with the comparison (negative: the first before the second). Comparisons that
// call players within a tolerance equal are no strict order, so this is a plain insertion sort.
template <class Compare>
void OrderBy(std::array<Stick*, 5>& players, Compare compare) {
    // Players who compare as equal keep their order, since a swap needs a result below zero.
    // Between two of the same height the one with the lower index stays in front.
    for (size_t i = 1; i < players.size(); ++i) {
        for (size_t j = i; j > 0 && compare(*players[j], *players[j - 1]) < 0; --j)
            std::swap(players[j], players[j - 1]);
    }
}

void CloseOverlay(const engine::Ref<HudView>& hud) {
    if (hud && hud->panelOverlay) hud->panelOverlay->Close();
}

}  // namespace

// Sets the scene for intro step 1. In the tutorial all the characters are switched off and the
// tutorial takes over; otherwise the teams, the referee and the ball are put in place for the
// line-up.
void Game::PrepareStartup() {
    if (isTutor) {
        for (const auto& character : stick) {
            if (character) character->Owner().SetActive(false);
        }
        for (const auto* group : {&mascots, &cheerleaders}) {
            for (const auto& character : *group) {
                if (character) character->Owner().SetActive(false);
            }
        }
        if (referee) referee->Owner().SetActive(false);
        if (tutorial) tutorial->PrepareTutorForIntro();
        return;
    }
    const bool mascotMode = global && global->easterEggMascotMode;
    int32_t team1Line = 0;
    int32_t team2Line = 0;
    for (const auto& handle : stick) {
        Stick* player = handle.Get();
        // Inactive players use up no place in the line, so the numbers have no gaps.
        if (!player || !player->active) continue;
        int32_t line = 0;
        if (player->teamSide == TeamSide::Team2) {
            // Team2 gets 6, 5, 4 and so on, Team1 -6, -5, -4 and so on, so both lines are filled
            // from the outside in. In mascot mode Team1 gets -12, -10, -8, which doubles the space
            // between its players.
            line = 6 - team2Line++;
        } else {
            line = mascotMode ? -12 + 2 * team1Line : -6 + team1Line;
            ++team1Line;
        }
        player->line = line;
        const float k = static_cast<float>(line);
        const float r1 = RandomRange(-0.02f, 0.02f);
        const float r2 = RandomRange(-0.03f, 0.03f);
        const engine::Vector3 at{SignOf(k) * 0.75f * BLOCKX + k * 0.65f * BLOCKX + r1 * BLOCKX, 0,
                                 (r2 - 2) * BLOCKZ};
        PlaceAt(*player, at);
        // The target equals the place, so the player does not run off during the line-up.
        player->runTo = at;
        player->doStand();
    }
    if (referee) {
        const engine::Vector3 at{RandomRange(-0.02f, 0.02f) * BLOCKX, 0, 0.4f * BLOCKZ};
        PlaceAt(*referee, at);
        referee->runTo = at;
        referee->dontRun = false;
    }
    if (ball) ball->Reset(0, 0, 0);
    // All characters face the same way, and the lock holds until PrepareKickoff or EndIntro
    // releases it.
    for (const auto& character : stick) {
        if (!character) continue;
        character->rot3d = character->rot3dnow = 90;
        character->rotationFixed = true;
    }
    GameEngineAudio* audio = GameEngineAudio::Instance();
    // The music goes to the secondary background source, which EndIntro later turns down.
    if (gp && gp->startedLevelScene && !skipIntro && audio && audioClipGameIntro)
        audio->PlayBackgroundMusic(audio->audioBackgroundSecondary, audioClipGameIntro, 1, 0.6f, true);
}

// Sets up a tip-off: targets, jumpers, referee and a cleared state of play. Around the intro it
// runs twice, in step 6 to send the players off and in EndIntro to finish the reset. Kickoff then
// takes over from kickoff 1.
void Game::PrepareKickoff() {
    if (stadium && stadium->audioSourceCrowdGoal) {
        // The fade outlives this call, so it keeps its own reference to the source and tests it at
        // each step.
        const engine::Ref<engine::AudioSource> crowd = stadium->audioSourceCrowdGoal;
        engine::Tween::Float(crowd->Volume(), 0, 2, [crowd](float volume) {
            if (crowd) crowd->SetVolume(volume);
        });
    }
    // Both this test and lerpSticks below need the old value of goal, so they have to stay above
    // the line that clears it.
    if (stadium && goal == TeamSide::NotSet && intro == 0)
        PlayRecordableAudioClip(stadium->audioClipCrowdStartGame, engine::Vector3::Zero(), 1);
    for (int32_t index = 0; index < stickCount; ++index) {
        Stick* player = StickAt(index);
        if (!player) continue;
        if (player->active) player->doWaitIdle();
        player->dontRun = player->isJogging = player->rotationFixed = false;
        player->defend = 0;
        // Gives each player a base target first; the loop below replaces it for those who have a
        // tip-off spot.
        RunToBase(index, true);
    }
    for (int32_t slot = 0; slot < stickCountTeam && slot < static_cast<int32_t>(kTipOffSpots.size());
         ++slot) {
        const auto& spot = kTipOffSpots[static_cast<size_t>(slot)];
        // The teams get mirrored spots with the same z. With side 1, slot 0 has x -2.5 blocks, so
        // Team1's player goes to 2.5 and Team2's to -2.5.
        const float x = spot[0] * static_cast<float>(side);
        if (Stick* own = StickAt(slot)) own->runTo = {-x, 0, spot[1]};
        if (Stick* other = StickAt(slot + stickCountTeam)) other->runTo = {x, 0, spot[1]};
    }
    // Has to follow the loop above, because it trades and compares the targets set there, and to
    // come before SetCtrl, which uses the jumper it finds.
    UseLargestPlayers(TeamSide::Team1);
    UseLargestPlayers(TeamSide::Team2);
    SetCtrl(kickoffJumpTeam1, true);
    // False at the first tip-off of the match, where the players run on from the line-up. In later
    // periods they are put on their spots at once.
    const bool lerpSticks = period != 1 || goal != TeamSide::NotSet;
    if (ball) ball->Reset(0, 0, 0);
    hasBall = hadBall = getBall = -1;
    goal = penalty = foul = replay = TeamSide::NotSet;
    out = throwin = Out::NotSet;
    kickoff = 1;
    foulStick = fouledStick = -1;
    penaltyStep = 0;
    timer = 0;
    if (referee) {
        const engine::Vector3 at{0, 0, 0.6f * BLOCKZ};
        PlaceAt(*referee, at);
        referee->runTo = at;
        referee->rot3d = referee->rot3dnow = 90;
        // The referee keeps the ball in his hands until step 4 of Kickoff lets it go.
        referee->holdingBall = Stick::Hands::Both;
        referee->doRefThrowUpIdle();
    }
    // During the intro this would disturb the players' run; EndIntro calls this method again with
    // the counter at 0.
    if (intro == 0) ResetForNextPlay(lerpSticks);
}

// Picks the jumper and the two players he can pass to. It needs five players on the side; with
// fewer it returns and leaves targets and jumper as they were.
void Game::UseLargestPlayers(TeamSide teamSide) {
    const int32_t first = teamSide == TeamSide::Team1 ? 0 : stickCountTeam;
    std::array<Stick*, 5> players{};
    for (size_t i = 0; i < players.size(); ++i) {
        players[i] = StickAt(first + static_cast<int32_t>(i));
        if (!players[i]) return;
    }
    OrderBy(players, CompareHeight);
    // This refers to the player himself, not to his slot in the array, so it still means the same
    // player after the second sort.
    Stick& tallest = *players[0];
    Stick& onSpot = *StickAt(first + kJumperSpot);
    // The tallest takes the jumper's spot and the player who had it takes his. If they are the
    // same player nothing changes.
    Swap(tallest.runTo, onSpot.runTo);
    // Sorted after the trade, so that the first two, who become the pass targets, are found by the
    // spots they will really stand on.
    OrderBy(players, CompareRunTargetX);
    const bool team1 = teamSide == TeamSide::Team1;
    (team1 ? kickoffJumpTeam1 : kickoffJumpTeam2) = tallest.KI;
    (team1 ? kickoffJumpTeam1PassTo1 : kickoffJumpTeam2PassTo1) = players[0]->KI;
    (team1 ? kickoffJumpTeam1PassTo2 : kickoffJumpTeam2PassTo2) = players[1]->KI;
}

// Has two parts: the referee's steps 1 to 4, which run only with updateRef, and the jump and tip
// for the player passed in, which run at step 5. A call with updateRef false does just the second
// part.
void Game::Kickoff(Stick& who, bool updateRef) {
    // The players run to the tip-off spots during the intro's last steps; the referee waits for its end.
    if (updateRef && intro == 0) {
        switch (kickoff) {
            case 1:
                if (timer <= 0.5f) break;
                // Before the tip-off of period 3 the overtime banner comes first, before that of
                // period 2 the second-half banner. The state leaves 0 here, so the banner starts
                // once; when it is over and another 0.5 has passed, the same step goes on to
                // NextStep.
                if (period == 3 && overtimeAnimation == 0) {
                    if (hud) hud->PlayOvertimeAnimation();
                    overtimeAnimation = 1;
                    timer = 0;
                } else if (period == 2 && secondHalfAnimation == 0) {
                    if (hud) hud->PlaySecondHalfAnimation();
                    secondHalfAnimation = 1;
                    timer = 0;
                } else {
                    NextStep(kickoff);
                }
                break;
            case 2:
                if (timer <= 1.5f) break;
                PlayWhistle(Whistle::Kickoff, 1);
                if (const MatchConfiguration* configuration =
                        MatchManager::Instance()->GetMatchConfiguration())
                    GameEngineAnalytics::Instance()->MatchStarted(configuration->MatchID);
                NextStep(kickoff);
                break;
            case 3:
                // The random part is drawn anew at each check, so the step ends with the first
                // draw that the timer has passed.
                if (timer <= 1.5f + gamePlay.StartKickoff.OpponentTimeRangeRandom()) break;
                if (referee) referee->doRefThrowUp();
                NextStep(kickoff);
                break;
            case 4:
                // The ball goes up when the referee's throw releases it. The time limit takes over
                // if that signal does not come or there is no referee, so the tip-off cannot hang
                // here.
                if (!(referee && referee->releaseBall) &&
                    timer <= 1.8f + gamePlay.StartKickoff.OpponentTimeRangeRandom())
                    break;
                if (referee) referee->holdingBall = Stick::Hands::None;
                if (ball) ball->DoKickOff();
                NextStep(kickoff);
                // Drops buttons pressed while waiting, so that they do not count as a jump.
                if (joypad) joypad->ButtonReset(0);
                break;
            default:
                break;
        }
    }
    // Once one jumper has tipped the ball kickoff is 0, so a call for the other jumper in the same
    // frame stops here.
    if (kickoff != 5 || !ball) return;
    const bool user = HasCtrl(&who);
    if (who.kickoffJump == 0 && (user ? who.UserKickoffJump() : who.AIKickoffJump())) {
        who.doKickoffJump();
        // Moves the jumper in to 0.2 block from the middle, staying on his own side.
        who.runTo.x = 0.2f * BLOCKX * SignOf(who.runTo.x);
    }
    // Without a finger bone the height is estimated from the player's position.
    const float fingers =
        who.transformRightHandFingers ? who.transformRightHandFingers->Position().y : who.pos3d.y + HAND_Y;
    // The ball can be tipped only when it is no longer rising and its centre is at most one ball
    // radius above the fingers.
    if (ball->accY() > 0.01f || ball->y() > fingers + BALL_R) return;
    const int32_t receiver = user ? who.UserKickoffPassTo() : who.AIKickoffPassTo();
    const Stick* target = StickAt(receiver);
    // Without a receiver nothing has been changed yet, so the tip is tried again at the next call.
    if (!target) return;
    ball->PassToKickoff(target->pos3d.x, target->pos3d.z, RandomRange(0.5f, 0.7f));
    if (Team* team = TeamOf(who.teamSide)) ++team->teamResult.PassAttempts;
    // From here the match is in play: the ball belongs to nobody while it flies and getBall names
    // the player it is meant for.
    kickoff = 0;
    start = 1;
    hasBall = -1;
    getBall = receiver;
    lastPass = lastShot = -1;
    SetCtrl(receiver, false);
    if (joypad) joypad->ButtonReset(0);
}

// Ends every kind of stoppage, in the order score, replay, ball out, foul. Each one waits a short
// time and then goes on at a button press or, with a fake user, when its random time is up. A
// branch can set up the state that a later branch handles in the same call.
void Game::GameStarters() {
    canSkipSequence = false;
    const bool pressed = SkipPressed();
    const float unready = 0.5f;
    if (goal != TeamSide::NotSet && penalty == TeamSide::NotSet) {
        canSkipSequence = timer > unready;
        if ((timer > unready && pressed) || (fakeUser && timer > fakeUser->randomStartReplays)) {
            if (joypad) joypad->Reset();
            CloseOverlay(hud);
            // Sets replay, so the replay branch below starts the first run in this same call.
            if (replayLastScore && HasReplayCameras()) {
                PrepareReplay();
            } else {
                // The side that conceded inbounds: a score by Team1 gives Goalkick2. After the end
                // of the match out is still set, but no inbound is prepared.
                out = goal == TeamSide::Team1 ? Out::Goalkick2 : Out::Goalkick1;
                if (end == 0) PrepareGoalkick();
            }
        }
    }
    if (replay != TeamSide::NotSet) {
        // A replay has its own timer, so its waiting time does not depend on the match timer.
        timerReplay += deltaTime();
        RestartReplay();
        canSkipSequence = timerReplay > unready;
        if ((timerReplay > unready && pressed) || (fakeUser && timerReplay > fakeUser->randomEndReplays)) {
            if (joypad) joypad->Reset();
            // Has to come before the next line, since it is what puts the scorer's side back into
            // goal.
            EndReplay();
            out = goal == TeamSide::Team1 ? Out::Goalkick2 : Out::Goalkick1;
            // If the score came with the last of the period's time, there is no inbound and the
            // centre camera is asked for instead.
            if (end == 0 && TimeLeftThisPeriod() > 0) {
                PrepareGoalkick();
            } else {
                showCenterCamAfterPeriod = true;
            }
        }
    }
    if (out != Out::NotSet && end == 0) {
        canSkipSequence = timer > unready;
        if ((timer > unready && pressed) || (fakeUser && timer > fakeUser->randomStartSpecial)) {
            if (joypad) joypad->Reset();
            if (out == Out::Throwin1 || out == Out::Throwin2) {
                CloseOverlay(hud);
                PrepareThrowin();
            } else if (out == Out::Goalkick1 || out == Out::Goalkick2) {
                PrepareGoalkick();
            }
        }
    }
    if (foul != TeamSide::NotSet && end == 0) {
        // A foul that leads to a penalty stays on view for 2 instead of 0.5 before a press is
        // taken.
        const float wait = foulIsPenalty ? 2.0f : unready;
        canSkipSequence = timer > wait;
        if ((timer > wait && pressed) || (fakeUser && timer > fakeUser->randomStartAfterFoul)) {
            if (referee) referee->doStand();
            Stick* fouler = StickAt(foulStick);
            if (!fouler) {
                PrepareFreekick();
            } else {
                fouler->doStand();
                if (foulIsPenalty) {
                    // The penalty goes to the side opposite to foul, and it is set first because
                    // PreparePenalty follows at once.
                    penalty = Other(foul);
                    PreparePenalty();
                } else {
                    PrepareFreekick();
                }
            }
            // Also lets ShowPlayerNames show the labels again, which are hidden while a fouling
            // player is set.
            foulStick = -1;
        }
    }
}

// Turns a score into an inbound from the end line. With side 1, Goalkick2 gives x -HALFX and
// Throwin2, and PrepareThrowin then moves the spot just outside the court. For any other value of
// out just z is changed.
void Game::PrepareGoalkick() {
    outPos.z = -BLOCKZ;
    if (out == Out::Goalkick2) {
        outPos.x = -(HALFX * static_cast<float>(side));
        out = Out::Throwin2;
    } else if (out == Out::Goalkick1) {
        outPos.x = HALFX * static_cast<float>(side);
        out = Out::Throwin1;
    }
    PrepareThrowin();
}

// Works out one player's target for an inbound and stores it in runTo; ResetForNextPlay moves him
// there. The side with the ball starts from its attacking places, the other from its base places,
// and both are then shifted along the court toward the ball.
void Game::PlaceForThrowin(Stick& player, TeamSide inbounding, bool endLine) {
    player.dontRun = player.isSprinting = player.isJogging = false;
    player.defend = 0;
    if (player.active) {
        if (player.dunk != 0) {
            player.doWaitIdle();
        } else {
            player.doStand();
        }
    }
    const bool attacker = player.teamSide == inbounding;
    float z = attacker ? player.basePosOff.z : player.basePos.z;
    float x = attacker ? player.basePosOff.x : player.basePos.x;
    // Players are scattered by up to one block at an end line inbound, but only by 0.15 block at
    // the sideline.
    const float spread = endLine ? 1.0f : 0.15f;
    if (endLine) {
        // When the ball comes in at the attackers' own end, they stay back at their base x.
        // Defenders whose attacking half holds the ball move up 70 percent of the way: from base
        // -5 and attacking place 5 they go to 2.
        const bool inDefensiveHalf = player.IsOnDefenseSide(outPos);
        if (attacker && inDefensiveHalf) x = player.basePos.x;
        if (!attacker && !inDefensiveHalf)
            x = player.basePos.x + 0.7f * (player.basePosOff.x - player.basePos.x);
    } else {
        const float h = HALFX;
        const float u = attacker ? 0.9f : 0.5f;
        const bool left = player.basePos.x < 0;
        // The value d is 0 when the ball is out at the player's own end and grows to u at the far
        // end: 0.9 for attackers, 0.5 for defenders. The two cases mirror each other for bases
        // left and right of the middle.
        float d = left ? ScaleValue(true, outPos.x, -h, h, 0, u) : ScaleValue(true, outPos.x, -h, h, u, 0);
        d = engine::Mathf::Clamp(d, 0.0f, 1.0f);
        if (attacker) {
            // At d 0 the attacker stands 1.3 half lengths behind his attacking place and closes up
            // as d grows. With h 10 and an attacking place at 8, he is at -5 for d 0 and at 6.7
            // for d 0.9.
            const float a = left ? player.basePosOff.x - 1.3f * h : player.basePosOff.x + 1.3f * h;
            x = a + d * (player.basePosOff.x - a);
        } else {
            // A defender moves from his base toward the other half. With h 10 and base -8, a ball
            // at the far end gives d 0.5 and x -0.5.
            x = left ? player.basePos.x + d * 1.5f * h : player.basePos.x - d * 1.5f * h;
        }
    }
    x += spread * RandomRange(-1, 1) * BLOCKX;
    // Players near the middle get a random shift to either side. Those far out are pulled in by 10
    // to 30 percent instead, since a shift could put them over the line.
    if (std::abs(z) < 0.7f * HALFZ) {
        z += RandomRange(-0.5f, 0.5f) * BLOCKZ;
    } else {
        z *= RandomRange(0.7f, 0.9f);
    }
    player.runTo = {engine::Mathf::Clamp(x, -7.5f * BLOCKX, 7.5f * BLOCKX), 0, z};
}

// Moves the ball's spot just outside the court, gives all players their targets, picks the
// inbounder and puts everyone in place. It expects outPos and out to be set. Throwin then plays
// the inbound.
void Game::PrepareThrowin() {
    if (gp && gp->test1vs1) {
        Prepare1vs1();
        return;
    }
    // In builds other than production Team1 gets the ball if the first opponent is missing, posing
    // or inactive, because he could not take part in an inbound.
    if (!GameEngine::IsProductionBuild()) {
        const Stick* firstOpponent = StickAt(stickCountTeam);
        if (!firstOpponent || firstOpponent->poseMode || !firstOpponent->active) out = Out::Throwin1;
    }
    // Despite its name this is true for a spot on the end line, where x is at its limit, and false
    // for the sideline.
    throwinFromSide = std::abs(outPos.x) > 0.99f * HALFX;
    if (!throwinFromSide) {
        outPos.x = engine::Mathf::Clamp(outPos.x, -HALFX, HALFX);
        // A quarter block outside the line. SignOf gives 1 for a z of 0, so the spot never ends up
        // in the middle of the court.
        outPos.z = (HALFZ + 0.25f * BLOCKZ) * SignOf(outPos.z);
    } else {
        outPos.x = (HALFX + 0.25f * BLOCKX) * SignOf(outPos.x);
        outPos.z = engine::Mathf::Clamp(outPos.z, -HALFZ, HALFZ);
        // Out of the lane, unless it is the inbound after a basket.
        if (goal == TeamSide::NotSet && std::abs(outPos.z) < 2.6f * BLOCKZ)
            outPos.z = outPos.z <= 0 ? -2.6f * BLOCKZ : 2.8f * BLOCKZ;
    }
    const TeamSide inbounding = out == Out::Throwin1 ? TeamSide::Team1 : TeamSide::Team2;
    for (int32_t index = 0; index < stickCount; ++index) {
        if (Stick* player = StickAt(index)) PlaceForThrowin(*player, inbounding, throwinFromSide);
    }
    // Runs after all targets are set and before the inbounder is chosen, because the choice at the
    // sideline compares those targets.
    for (int pass = 0; pass < 5; ++pass)
        AvoidDoublePositions();

    const int32_t first = inbounding == TeamSide::Team1 ? 0 : stickCountTeam;
    int32_t inbounder = -1;
    if (throwinFromSide) {
        // At the end line it is always the second player of the side. At the sideline it is the
        // one whose target is nearest to the spot, among those who can run.
        inbounder = first + 1;
    } else {
        float best = 999;
        for (int32_t index = first; index < first + stickCountTeam; ++index) {
            const Stick* player = StickAt(index);
            if (!player || !player->CanRun()) continue;
            const float d = distance(player->runTo.x, player->runTo.z, outPos.x, outPos.z);
            if (d < best) {
                best = d;
                inbounder = index;
            }
        }
    }
    Stick* taker = StickAt(inbounder);
    // Nobody of the side can run (all fallen or in an action): the inbound is set up again next frame.
    if (!taker) return;
    // The inbounder's target and the ball share the same spot, so the reset at the end puts him
    // right at the ball.
    taker->runTo = {outPos.x, 0, outPos.z};
    if (ball) ball->Reset(outPos.x, outPos.y, outPos.z);
    hasBall = hadBall = inbounder;
    getBall = -1;
    SetCtrl(inbounder, true);
    // Has to take its value before out is cleared. Goal is cleared only now too, since the lane
    // rule above still needed it.
    throwin = out;
    goal = TeamSide::NotSet;
    out = Out::NotSet;
    timer = 0;
    // With true all players are put on their targets at once, so play starts from a finished
    // formation.
    ResetForNextPlay(true);
}

// Runs one inbound over many frames: hold the ball, wait for a decision, choose the receiver, play
// the throw and pass at its release. Nothing happens without a ball and a player holding it.
void Game::Throwin() {
    Stick* inbounder = HasBall();
    if (!inbounder || !ball) return;
    Stick& taker = *inbounder;
    if (throwin != Out::ThrowinDone) {
        if (taker.throwin == 0) taker.doThrowinIdle();
        // Set again in each call, so the ball follows the hands until ThrowinPass marks the throw
        // as done.
        ball->fixedPos = taker.PositionBetweenHands();
        ball->fixedPosLerpTime = 1;
        if (throwin == Out::Throwin1 || throwin == Out::Throwin2) taker.holdingBall = Stick::Hands::Both;
    }
    const bool user = HasCtrl(&taker);
    // The decision is kept once it is made, so the later frames of the throw do not ask again.
    // ThrowinEnd clears it for the next inbound.
    if (lastActionSelected == ActionSelected::None) {
        lastActionSelected = user ? taker.UserThrowinStarted() : taker.AIThrowinStarted();
        if (lastActionSelected == ActionSelected::None) return;
    }
    if (taker.throwin == 0) {
        int32_t receiver = user ? taker.UserStickOnPassline() : taker.AIThrowinPassTo();
        // If nobody stands on the pass line, or the computer has no choice, the nearest possible
        // receiver is taken.
        if (receiver == -1) receiver = GetClosestPassTarget(taker.KI);
        throwinPassTo = receiver;
        if (const Stick* target = StickAt(receiver)) {
            // The point is stored now, when the throw begins, and the pass goes there even if the
            // receiver has moved on by the release.
            throwinPassX = target->pos3d.x;
            throwinPassZ = target->pos3d.z;
        } else if (user) {
            // With no receiver at all these calls fill in the point to throw at.
            taker.UserThrowinNoTarget(throwinPassX, throwinPassZ);
        } else {
            taker.AIThrowinNoTarget(throwinPassX, throwinPassZ);
        }
        taker.runTo.x = throwinPassX;
        taker.runTo.z = throwinPassZ;
        taker.doThrowin();
    }
    // The release of the ball from the inbound's first phase, as the clip's release event does.
    if (taker.throwin == 1 && taker.timer > 0.7f) taker.throwin = 2;
    // Phase 2 is the moment of release, and ThrowinPass marks the inbound as done.
    if (taker.throwin == 2) ThrowinPass(taker);
}

void Game::ThrowinPass(Stick& inbounder) {
    const float toPoint = distance(ball->x(), ball->z(), throwinPassX, throwinPassZ);
    // A throw of one block has power 0.5, and one over the full width of 2 * HALFZ has 1.3.
    const float power = 0.5f + ScaleValue(true, toPoint, BLOCKX, 2 * HALFZ, 0, 0.8f);
    // Throws of less than 4 blocks go by way of the floor.
    const bool bounce =
        distance(inbounder.pos3d.x, inbounder.pos3d.z, throwinPassX, throwinPassZ) < 4 * BLOCKX;
    ball->PassTo(throwinPassX, throwinPassZ, power, bounce, true);
    if (Team* team = TeamOf(inbounder.teamSide)) {
        ++team->teamResult.PassAttempts;
        ++team->teamResult.ThrowinCount;
    }
    inbounder.holdingBall = Stick::Hands::None;
    // ThrowinEnd finds the inbounder through hadBall, so it must be set as hasBall is cleared.
    hadBall = inbounder.KI;
    hasBall = -1;
    getBall = StickAt(throwinPassTo) ? throwinPassTo : -1;
    lastPass = lastShot = -1;
    throwin = Out::ThrowinDone;
    SetCtrl(getBall, false);
    if (joypad) joypad->ButtonReset(0);
    // With no receiver, control goes to a player near the landing spot. If Team1 threw the ball
    // in, that player also counts as the one it is meant for.
    if (getBall == -1) {
        ChangeControlNearLandSpot();
        if (inbounder.teamSide == TeamSide::Team1) getBall = hasCtrl;
    }
}

// Waits until the inbounder's own throw is over, not just the pass, before the inbound ends. If he
// is missing it ends at once.
void Game::ThrowinEnd() {
    const Stick* inbounder = HadBall();
    if (throwin != Out::ThrowinDone || (inbounder && inbounder->throwin != 0)) return;
    throwin = Out::NotSet;
    lastActionSelected = ActionSelected::None;
}

// The common last step before play goes on. Callers that pass true must have set each player's
// runTo, because the players are put there without running.
void Game::ResetForNextPlay(bool lerpSticks) {
    if (stadium) {
        for (const auto& basket : stadium->baskets) {
            if (basket) basket->Reset();
        }
    }
    if (lerpSticks) {
        for (int32_t index = 0; index < stickCount; ++index) {
            Stick* player = StickAt(index);
            if (!player) continue;
            player->faint = 0;
            player->doStand();
            PlaceAt(*player, player->runTo);
        }
    }
    // Goes over all characters, whatever lerpSticks says, so no guarding pair from the last play
    // is carried over.
    for (const auto& character : stick) {
        if (!character) continue;
        character->dontRun = false;
        character->guarding.Reset();
        character->guardedFrom.Reset();
    }
    // Set before the displays below are refreshed, so that they show the new shot clock.
    timeShot = kShotClockReset;
    CloseOverlay(hud);
    if (hud) hud->UpdateTimeDisplay(true);
    if (AtmosphereView* atmosphere = Atmosphere()) atmosphere->OnClockChanged();
    joyRunTo = engine::Vector2::Zero();
    // A time scale of 0 is a pause and is kept; setting it here would start the match again behind
    // the pause. The tutorial keeps its own speed.
    if (engine::Time::TimeScale() > 0 && !isTutor) engine::Time::SetTimeScale(InMatchTimeScale());
}

// Adds the referee's gesture for a normal whistle and an intervention, then plays the sound at his
// place, or at the origin when there is no referee. The other signals come without a gesture.
void Game::PlayWhistle(Whistle whistle, float volume) {
    if ((whistle == Whistle::Normal || whistle == Whistle::Intervention) && referee) referee->doRefWhistle();
    PlayWhistle(whistle, referee ? referee->pos3d : engine::Vector3::Zero(), volume);
}

// Maps each signal to a clip: the tip-off shares the normal whistle, and the ends of a period and
// of the game share the horn.
void Game::PlayWhistle(Whistle whistle, engine::Vector3 point, float volume) {
    switch (whistle) {
        case Whistle::Kickoff:
        case Whistle::Normal:
            PlayRecordableAudioClip(audioClipWhistle, point, volume);
            break;
        case Whistle::Intervention:
            PlayRecordableAudioClip(audioClipIntervention, point, volume);
            break;
        case Whistle::PeriodEnd:
        case Whistle::GameEnd:
            PlayRecordableAudioClip(audioClipHorn, point, volume);
            break;
        case Whistle::ShootoutEnd:
            PlayRecordableAudioClip(audioClipWhistleEnd, point, volume);
            break;
    }
}

}  // namespace courtrover
