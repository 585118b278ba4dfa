// Both teams on the court: the bot's behaviour from the match set-up, the formation spots, the character
// update of every frame, the referee, the side with the ball, the connection watch, the debug one-on-one
// and the small geometry and number helpers the match code shares.

#include <algorithm>
#include <cmath>

#include "account/GameEngineConnectivity.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "framework/GameProfile.h"
#include "match/Ball.h"
#include "match/FakeUser.h"
#include "match/Formation.h"
#include "match/FormationDefinition.h"
#include "match/Global.h"
#include "match/MatchManager.h"
#include "match/Player.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/Team.h"

namespace courtrover {

namespace {

using engine::Vector3;

// +1 for 0 and above.
float SignOf(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

bool IsSideInbound(Game::Out out) {
    return out == Game::Out::Throwin1 || out == Game::Out::Throwin2;
}

}  // namespace

// Chooses where the bot's behaviour comes from: the opponent of a match set-up that has a MatchID,
// otherwise the profile through TestApplyBehaviour. The HUD comes last so that it follows either
// path.
void Game::ApplyBehaviour() {
    const MatchManager* matches = MatchManager::Instance();
    const MatchConfiguration* configuration = matches ? matches->GetMatchConfiguration() : nullptr;
    if (!configuration || configuration->MatchID.empty()) {
        TestApplyBehaviour();
    } else if (fakeUser) {
        const OpponentConfiguration& opponent = configuration->Opponent;
        fakeUser->behaviourDefending = opponent.BehaviorDefending;
        fakeUser->behaviourRunning = opponent.BehaviorRunning;
        fakeUser->behaviourPassing = opponent.BehaviorPassing;
        fakeUser->behaviourShooting = opponent.BehaviorShooting;
        fakeUser->SetSkillWinValue(opponent.SkillWin);
        // The profile fields are the ones TestApplyBehaviour reads, so a later call without a
        // set-up starts from this opponent's values.
        if (GameProfile* profile = GameProfile::Instance()) {
            profile->prototypeOpponentPlaySkillDefending = opponent.BehaviorDefending;
            profile->prototypeOpponentPlaySkillRunning = opponent.BehaviorRunning;
            profile->prototypeOpponentPlaySkillPassing = opponent.BehaviorPassing;
            profile->prototypeOpponentPlaySkillShooting = opponent.BehaviorShooting;
        }
    }
    if (hud) hud->UpdateDebugHUD();
}

void Game::TestApplyBehaviour() {
    const GameProfile* profile = GameProfile::Instance();
    if (!fakeUser || !profile) return;
    fakeUser->behaviourDefending = profile->prototypeOpponentPlaySkillDefending;
    fakeUser->behaviourRunning = profile->prototypeOpponentPlaySkillRunning;
    fakeUser->behaviourPassing = profile->prototypeOpponentPlaySkillPassing;
    fakeUser->behaviourShooting = profile->prototypeOpponentPlaySkillShooting;
    fakeUser->SetSkillWinValue(profile->prototypeOpponentPlaySkillDefending);
}

void Game::ApplyFormations() {
    for (const TeamSide team : {TeamSide::Team1, TeamSide::Team2}) {
        const Team* lineUp = TeamOf(team);
        const Formation* layout = lineUp && lineUp->formationDefinition
                                      ? lineUp->formationDefinition->templateFormation.Get()
                                      : nullptr;
        if (!layout) continue;
        const float s = team == TeamSide::Team1 ? static_cast<float>(-side) : static_cast<float>(side);
        for (int32_t k = 0; k < Team::maxPlayers; ++k) {
            Stick* character = StickAt(team == TeamSide::Team1 ? k : k + stickCountTeam);
            const FormationPlayer* slot = layout->GetFormationPlayer(k);
            if (!character || !slot) continue;
            const Vector3 local = slot->GetTransform().LocalPosition();
            character->basePosOff = {s * (local.z - 0.3f) * HALFX * 1.25f, 0, s * local.x * HALFZ * -2.5f};
            character->basePosOffInitValue = character->basePosOff;
            // The base position mirrors basePosOff into the other half and moves it two blocks
            // further: the example above gives x = -0.375 HALFX - 2 BLOCKX and z = -0.3625 HALFZ.
            character->basePos = {character->basePosOff.x * -0.75f + s * (-2 * BLOCKX), 0,
                                  character->basePosOff.z * 0.725f};
            character->basePosDefInitValue = character->basePos;
            if (character->player) character->player->SetRole(slot->role);
            character->SetInspectorName();
        }
    }
}

void Game::UpdateSticks() {
    Stick* holder = HasBall();
    // While the holder's pass is not 0 the target stays as it was. Otherwise it is cleared and
    // looked up anew, but only for a controlled holder without a penalty.
    if (!holder || holder->pass == 0) {
        passTarget = -1;
        if (holder && HasCtrl(holder) && penalty == TeamSide::NotSet)
            passTarget = holder->UserStickOnPassline();
    }
    // A ball out, a basket or a foul ends possession. The indices must be cleared before the next
    // test, which resets fixedPos in the same frame once hasBall is -1; the ball gets a downward
    // acceleration plus one along dir.
    if (holder && (out != Out::NotSet || goal != TeamSide::NotSet || foul != TeamSide::NotSet)) {
        getBall = hasBall = hadBall = -1;
        if (ball) ball->SetAcceleration(15 * ball->dir.x, -15, 15 * ball->dir.z);
    }
    if (hasBall == -1 && ball) ball->fixedPos = Vector3::Zero();

    int32_t benchTeam1 = 0;
    int32_t benchTeam2 = 0;
    for (const auto& reference : stick) {
        Stick* character = reference.Get();
        if (!character) continue;
        // The order of the cases matters: bench characters are placed even during the intro, and
        // with penaltyCount not 0 a basket brings no celebration, so the character goes on to
        // UpdateInPlay.
        if (!character->active) {
            UpdateBench(*character, benchTeam1, benchTeam2);
        } else if (intro != 0) {
            continue;
        } else if (goal != TeamSide::NotSet && penaltyCount == 0) {
            UpdateAfterBasket(*character);
        } else if (end == 0 && !character->dontMove) {
            UpdateInPlay(*character);
        }
    }

    if (!isGameRunning() || isSlamDunk) {
        ResetGuards();
    } else {
        if (hasBall == -1 && getBall == -1) GoForBall();
        CalcGuards();
        if (hasBall != -1) DefendBasketPath();
    }
    AvoidDoublePositions();
}

// The counters start at 0 each frame and are shared by all calls in it, so every bench character
// gets its own seat. Team 1 counts up from 1, team 2 down from -1: team 1's second sits at 4.9 + 2
// * 0.53 = 5.96 BLOCKX, team 2's first at -5.43 BLOCKX.
void Game::UpdateBench(Stick& character, int32_t& benchTeam1, int32_t& benchTeam2) const {
    const float c = character.teamSide == TeamSide::Team1 ? static_cast<float>(++benchTeam1)
                                                          : static_cast<float>(-(++benchTeam2));
    character.pos3d =
        character.runTo = {SignOf(c) * 4.9f * BLOCKX + c * 0.53f * BLOCKX, 0, HALFZ + 1.9f * BLOCKZ};
    if (character.sitting == 0 && character.Owner().ActiveSelf()) character.doSitting();
}

void Game::UpdateAfterBasket(Stick& character) {
    character.dontRun = false;
    character.defend = 0;
    if (character.teamSide == goal) {
        character.isJogging = true;
        RunToBase(character.KI, true);
        // Squeezes the scoring team towards negative z: a base z of 0.4 HALFZ becomes 0.1 - 0.75 =
        // -0.65 HALFZ.
        character.runTo.z = 0.25f * character.runTo.z - 0.75f * HALFZ;
        if (character.KI == lastShot) {
            if (character.CanRun()) {
                if (TimerReached(0.5f)) character.doEmotion(true, -1);
                if (TimerReached(2)) character.doChearJump();
            }
        } else if (character.CanRun() && RandomValue() < 0.002f) {
            character.doChearJump();
        }
        return;
    }
    character.dontRun = true;
    character.dontWalk = false;
    RunToBase(character.KI, true);
    // A walker close to the scorer steps one block aside: with the scorer at x = 3 BLOCKX, a
    // character at 2 BLOCKX heads for 1 BLOCKX. At equal x, SignOf(0) picks positive x.
    const Stick* scorer = StickAt(lastShot);
    if (scorer && scorer->pos3d.z > character.pos3d.z - BLOCKZ &&
        std::abs(character.pos3d.x - scorer->pos3d.x) < 2 * BLOCKX) {
        character.runTo.x = character.pos3d.x + BLOCKX * SignOf(character.pos3d.x - scorer->pos3d.x);
    }
}

void Game::UpdateInPlay(Stick& character) {
    // During a side inbound, characters beyond 90 percent of a half dimension stop where they
    // stand; the others walk on to their old target.
    if (IsSideInbound(out)) {
        character.dontRun = true;
        character.dontWalk = false;
        if (std::abs(character.pos3d.x) > 0.9f * HALFX || std::abs(character.pos3d.z) > 0.9f * HALFZ)
            character.runTo = character.pos3d;
        return;
    }
    character.distanceToBallPrev = character.distanceToBall;
    character.distanceToBall = distToBall(character);
    const bool setPiece = kickoff != 0 || throwin != Out::NotSet || foul != TeamSide::NotSet ||
                          penalty != TeamSide::NotSet || shootout != 0;
    // Set pieces take precedence over open play. If out is set but no set piece is on, neither
    // step runs and the old target stays.
    if (setPiece) {
        GameplaySpecial(character);
    } else if (out == Out::NotSet) {
        GameplayStandard(character.KI);
    }
}

void Game::UpdateReferee() {
    if (!referee) return;
    Stick& ref = *referee;
    if (end != 0) {
        ref.runTo = {BLOCKX, 0, BLOCKZ};
        return;
    }
    // Starting from the current position makes the distance below 0, so without a penalty or a
    // running game no new target is set.
    Vector3 target = ref.pos3d;
    if (penalty != TeamSide::NotSet && ball) {
        target = {8 * BLOCKX * SignOf(ball->x()), 0, HALFZ + BLOCKZ};
    } else if (isGameRunning() && ball) {
        float x = ball->x();
        // Outside the middle the referee stays one block nearer the centre than the ball, within
        // 5.5 blocks: a ball at 4 BLOCKX gives 3, at 7 gives 5.5, at 1.5 stays 1.5.
        if (std::abs(x) >= 2 * BLOCKX)
            x = engine::Mathf::Clamp(x - SignOf(x) * BLOCKX, -5.5f * BLOCKX, 5.5f * BLOCKX);
        // Keeps the referee from turning back during an attack: when the last holder's base is at
        // negative x, the target cannot fall below the referee's own x.
        if (const Stick* lastHolder = HadBall()) {
            if (lastHolder->basePos.x < 0) x = std::max(x, ref.pos3d.x);
            if (lastHolder->basePos.x > 0) x = std::min(x, ref.pos3d.x);
        }
        target = {x, 0, HALFZ + BLOCKZ};
    }
    const float away = distance(target.x, target.z, ref.pos3d.x, ref.pos3d.z);
    if (away > BLOCKX) ref.runTo = target;
    ref.dontRun = away < BLOCKX && !(period == 1 && start == 0);
}

// Measures how long one team has had the ball, going by the last holder, so the time also runs on
// while nobody holds it. A stoppage zeroes the timer but keeps teamWithBall, so the same team
// resuming draws no new steal limit.
void Game::UpdateTeam() {
    if (!isGameRunningCached) {
        teamWithBallTimer = 0;
        return;
    }
    const Stick* lastHolder = HadBall();
    if (!lastHolder) return;
    const TeamSide s = lastHolder->teamSide;
    if (s == teamWithBall) {
        teamWithBallTimer += deltaTime();
    } else {
        teamWithBallTimer = 0;
        teamStealSuccessCount = 0;
        // The score is judged at the change of possession, and the limit then stands until the
        // next change. A tie uses the losing limits, as IsTeamLeading needs a higher score.
        const bool leading = IsTeamLeading(s);
        const int32_t from = leading ? gamePlay.StealSuccessLimitWhenLeadingFromInUse()
                                     : gamePlay.StealSuccessLimitWhenLosingFromInUse();
        const int32_t to = leading ? gamePlay.StealSuccessLimitWhenLeadingToInUse()
                                   : gamePlay.StealSuccessLimitWhenLosingToInUse();
        // The settings may come in either order: 4 and 2 give Range(2, 5), and two equal values of
        // 3 give Range(3, 4).
        teamStealSuccessLimit = engine::Random::Range(std::min(from, to), std::max(from, to) + 1);
    }
    teamWithBall = s;
    if (fakeUser) fakeUser->AdjustDefense(s, teamWithBallTimer, lastHolder->IsOnDefenseSide());
}

void Game::CheckIsOnline() {
    if ((hud && hud->backToMenuStarted) || suppressOfflineDialog) return;
    const GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance();
    const bool abort = connectivity && connectivity->ShouldAbortGame();
    const auto limit = static_cast<float>(gamePlay.ShowOfflineDialogAfterSeconds);
    if (abort) {
        timerOffline = limit + 1;
    } else if (!connectivity || connectivity->hasConnectivity) {
        timerOffline = 0;
    } else {
        // Unscaled time keeps counting at time scale 0. A pause only holds the dialog back, so it
        // can appear at the first check after Resume.
        timerOffline += engine::Time::UnscaledDeltaTime();
    }
    // Some time without connection is needed: a limit of 0 would otherwise show the dialog while online.
    const Global* root = Global::global();
    if (timerOffline <= 0 || timerOffline < limit || (root && root->isPaused) || !hud) return;
    const bool normalMatchRunning = !isTutor && !isSlamDunk && endMatch == 0;
    // The first argument is true in the tutorial, in the slam dunk or once endMatch is set, unless
    // the game aborts. The timer is not reset, so the call repeats while the conditions hold.
    hud->ShowOfflineDialog(!normalMatchRunning && !abort, "disconnect");
}

// Sets stick 0 with the ball against stick 5. The intro has to end, since UpdateSticks skips
// active characters during it, and a leftover out, foul, kickoff or throw-in would keep
// UpdateInPlay from open play.
void Game::Prepare1vs1() {
    if (intro != 0) EndIntro();
    if (Stick* user = StickAt(0)) {
        user->pos3d = user->runTo = {BLOCKX, 0, 0};
        user->rot3d = 0;
    }
    if (Stick* opponent = StickAt(5)) opponent->pos3d = opponent->runTo = {HALFX, 0, 0};
    if (ball) ball->Reset(0, 0, 0);
    foul = TeamSide::NotSet;
    goal = TeamSide::NotSet;
    out = Out::NotSet;
    kickoff = 0;
    throwin = Out::NotSet;
    timer = 1;
    time = 0.01f;
    start = 1;
    if (referee) {
        referee->holdingBall = Stick::Hands::None;
        referee->doStand();
    }
    hasBall = hadBall = 0;
    SetCtrl(0, false);
    ResetForNextPlay(true);
    PlayWhistle(Whistle::Normal, 1);
}

bool Game::IsIn2PointArea(int32_t who) const {
    return distToBasket(who) < DIST3POINTER;
}

float Game::distToRunTo(int32_t who) const {
    const Stick* character = StickAt(who);
    return character ? distToRunTo(*character) : 0;
}

// Gives 0 to 180 degrees; a point's y is compared with world z. Seen from the origin, (1, 0) and
// (0, 1) give 90.
float Game::angleDiff(const Stick& stick, float point1x, float point1y, float point2x, float point2y) {
    const engine::Vector2 toFirst{point1x - stick.pos3d.x, point1y - stick.pos3d.z};
    const engine::Vector2 toSecond{point2x - stick.pos3d.x, point2y - stick.pos3d.z};
    const float lengths = toFirst.Magnitude() * toSecond.Magnitude();
    if (lengths < 1e-15f) return 0;
    const float cosine = (toFirst.x * toSecond.x + toFirst.y * toSecond.y) / lengths;
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    return std::acos(engine::Mathf::Clamp(cosine, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
}

// Stretches the unit disc onto the square from -1 to 1, with s as 2 * sqrt(2). The rim point
// (0.7071, 0.7071) becomes about (1, 1), while (1, 0) stays in place. The max with 0 catches
// slightly negative roots from rounding.
engine::Vector2 Game::EllipticalDiscToSquare(engine::Vector2 start) {
    constexpr float s = 2.828427f;
    const float x2 = start.x * start.x;
    const float y2 = start.y * start.y;
    const auto half = [](float value) { return 0.5f * engine::Mathf::Sqrt(std::max(0.0f, value)); };
    return {half(2 + x2 - y2 + s * start.x) - half(2 + x2 - y2 - s * start.x),
            half(2 - x2 + y2 + s * start.y) - half(2 - x2 + y2 - s * start.y)};
}

float Game::ScaleExponential(bool clamped, float sourceVal, float sourceMin, float sourceMax, float outputMin,
                             float outputMax) {
    const float v = ScaleValue(clamped, sourceVal, sourceMin, sourceMax, outputMin, outputMax);
    if (sourceVal < std::min(sourceMin, sourceMax) || sourceVal > std::max(sourceMin, sourceMax)) return v;
    const float t = sourceMax == sourceMin
                        ? 0
                        : engine::Mathf::Clamp((sourceVal - sourceMin) / (sourceMax - sourceMin), 0.0f, 1.0f);
    // Weighting by t bends the result towards outputMin: if ScaleValue gives 50 for 5 in a source
    // range of 0 to 10 with outputs 0 to 100, t = 0.5 makes it 25. Equal source bounds give
    // outputMin.
    return v * t + (1 - t) * outputMin;
}

int32_t Game::GetActiveLine(TeamSide teamSide) const {
    if (teamSide == TeamSide::NotSet) return 0;
    const Stick* first = StickAt(teamSide == TeamSide::Team1 ? 0 : stickCountTeam);
    return first ? first->line : 0;
}

bool Game::IsTeamLeading(TeamSide teamSide) const {
    if (teamSide == TeamSide::NotSet) return false;
    const TeamSide other = teamSide == TeamSide::Team1 ? TeamSide::Team2 : TeamSide::Team1;
    return TeamScore(teamSide) > TeamScore(other);
}

}  // namespace courtrover
