/*
 * Decides when a commentator's line is due and hands it over to be played. Initialize ties a
 * comment to its commentator, match and teams, the Check methods test the conditions, and Handle
 * plays the line and blocks repeats until Reset. Throw-in comments work in stages: the reported
 * event stores the side that has the ball, and the later checks compare the holder's side with it.
 */
#include "match_presentation/Comment.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/Commentator.h"
#include "match_presentation/HUD.h"

namespace courtrover {

namespace {

int32_t ScoreOf(const std::shared_ptr<Team>& team) {
    return team ? team->teamResult.Score() : 0;
}

int32_t AttemptsOf(const std::shared_ptr<Team>& team) {
    return team ? team->teamResult.FieldGoalAttempts : 0;
}

}  // namespace

void Comment::Initialize(Commentator* owner, Game* match, TeamManager* teams) {
    commentator = owner;
    game = match;
    teamManager = teams;
    timerHandle = timeoutHandle;
    timerComply = timeoutComply;
}

void Comment::Reset() {
    handled = false;
    ResetTimers();
}

void Comment::Handle() {
    if (handled) return;
    if (commentator) commentator->PlayComment(*this);
    handled = true;
    // Must follow the assignment above, since Reset clears handled: an OnHandle comment may play
    // again at once, while others stay handled until Reset is called.
    if (resetEvent == CommentReset::OnHandle) Reset();
}

std::shared_ptr<engine::AudioClip> Comment::GetRandomClip() const {
    if (AudioClips.empty()) return nullptr;
    // Range leaves out its upper bound, so the index stays within the list.
    return AudioClips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(AudioClips.size())))];
}

void Comment::ResetTimers() {
    timerHandle = 0;
    timerComply = 0;
}

int32_t Comment::ClockMinutes() {
    const HUD* hud = HUD::Current();
    // Without a HUD the minute is -1, which fails every minute test below.
    return hud ? hud->lastMinUpdated : -1;
}

bool CommentFirst45::Check() {
    return ClockMinutes() > 30;
}

void CommentEnding::Initialize(Commentator* owner, Game* match, TeamManager* teams) {
    Comment::Initialize(owner, match, teams);
    // Drawn once here, not in Check, so the threshold stays the same throughout the match.
    minute = engine::Random::Range(80, 85);
}

bool CommentEnding::Check() {
    return ClockMinutes() >= minute;
}

void CommentOnTeams::Initialize(Commentator* owner, Game* match, TeamManager* teams) {
    Comment::Initialize(owner, match, teams);
    // The teams are taken over at this moment; a team replaced in the manager later is not noticed
    // until the next Initialize.
    teamOwn = teams ? teams->teamOwn : nullptr;
    teamOther = teams ? teams->teamOpponent : nullptr;
}

bool CommentEntertaining::Check() {
    // Either total is enough: a 2-2 score qualifies, and so do four attempts without a score. A
    // missing team counts as 0.
    return ScoreOf(teamOwn) + ScoreOf(teamOther) > 3 || AttemptsOf(teamOwn) + AttemptsOf(teamOther) > 3;
}

bool CommentGoalless::Check() {
    return ClockMinutes() > 10 && ScoreOf(teamOwn) == 0 && ScoreOf(teamOther) == 0;
}

bool CommentJuggle::Check() {
    const int32_t holder = game ? game->hasBall : -1;
    // -1 means that nobody has the ball. A new holder's first check sets the time to 0, and the
    // frames after it add up, so this must be called once per frame.
    if (holder != -1 && holder == hasBall) {
        timeSame += engine::Time::DeltaTime();
    } else {
        timeSame = 0;
    }
    hasBall = holder;
    return timeSame > kHoldingSeconds;
}

void CommentJuggle::Reset() {
    Comment::Reset();
    // hasBall is kept, so the same holder starts a new count with the next check.
    timeSame = 0;
}

bool CommentPenaltyArea::Check() {
    prevIn = false;
    return false;
}

bool CommentPenaltyArea::LastPlayerInOffenseSide() const {
    if (!game) return false;
    // When nobody has the ball, HadBall() stands in for the holder.
    const Stick* holder = game->HasBall() ? game->HasBall() : game->HadBall();
    return holder && holder->IsOnOffenseSide();
}

void CommentThrowIn::MultiStageReportEvent(CommentEvent /*event*/) {
    teamThrowIn = HolderSide();
}

bool CommentThrowIn::MultiStageIsFinalized() {
    return HolderSide() != Game::TeamSide::NotSet;
}

Game::TeamSide CommentThrowIn::HolderSide() const {
    const Stick* holder = game ? game->HasBall() : nullptr;
    return holder ? holder->teamSide : Game::TeamSide::NotSet;
}

bool CommentThrowInSuccess::Check() {
    // While the ball has no holder, neither this check nor the one for failure is true.
    const Game::TeamSide holder = HolderSide();
    return holder != Game::TeamSide::NotSet && holder == teamThrowIn;
}

bool CommentThrowInFail::Check() {
    const Game::TeamSide holder = HolderSide();
    return holder != Game::TeamSide::NotSet && holder != teamThrowIn;
}

}  // namespace courtrover
