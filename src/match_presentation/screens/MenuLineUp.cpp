/*
 * Runs the line-up screen from opening to its end animation. Opening fills both sides and
 * schedules two delayed calls for the teams' strength and stars; the background's animation events
 * then lead to the end animation and at last set `done`. A skip press calls the same methods
 * early. Delayed calls go by name, so the names bound in Awake must match those passed to Invoke
 * and CancelInvoke.
 */
#include "match_presentation/screens/MenuLineUp.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/GameEngineInput.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/LineUpConfiguration.h"
#include "match_presentation/PanelStars.h"
#include "match_presentation/screens/MatchSceneActions.h"
#include "ui/CountingValue.h"

namespace courtrover {

namespace {

constexpr const char* kSetStatsOwn = "SetStatsOwn";
constexpr const char* kSetStatsOpponent = "SetStatsOpponent";
constexpr const char* kStartEndAnimation = "StartEndAnimation";

// Without its side or its team nothing is written; the strength and the stars are each optional.
void SetStats(const engine::Ref<LineUpConfiguration>& side, const Team* team) {
    if (!side || !team) return;
    if (side->countingValueTeamStrength)
        side->countingValueTeamStrength->SetValue(team->GetOverallSkillAverage(true), true);
    if (side->panelStars) side->panelStars->SetFromTeam(*team, 0, true);
}

}  // namespace

void MenuLineUp::Awake() {
    LineUpMenuView::Awake();
    BindInvoke(kSetStatsOwn, [this] { SetStatsOwn(); });
    BindInvoke(kSetStatsOpponent, [this] { SetStatsOpponent(); });
    BindInvoke(kStartEndAnimation, [this] { StartEndAnimation(); });
    if (buttonSkip) buttonSkip->onClick.Subscribe(Owner(), [this] { OnSkipClicked(); });
}

void MenuLineUp::OnMenuOpening() {
    LineUpMenuView::OnMenuOpening();
    shouldSkip = false;
    const TeamManager* teams = TeamManager::Instance();
    if (lineUpLeft && teams->teamOwn) lineUpLeft->SetTeam(*teams->teamOwn, false);
    if (lineUpRight && teams->teamOpponent) lineUpRight->SetTeam(*teams->teamOpponent, true);
    // Both delays count from the opening: 1.5 s for the user's team, 4.5 s for the opponent.
    Invoke(kSetStatsOwn, kStatsOwnDelay);
    Invoke(kSetStatsOpponent, kStatsOpponentDelay);
}

void MenuLineUp::OnMenuOpened() {
    LineUpMenuView::OnMenuOpened();
    if (buttonSkip) GameEngineInput::SetSelectedObject(&buttonSkip->Owner());
}

void MenuLineUp::SetStatsOwn() {
    // A skip can call this before the delay is over; the pending call is dropped so that the
    // numbers are not set a second time.
    CancelInvoke(kSetStatsOwn);
    SetStats(lineUpLeft, TeamManager::Instance()->teamOwn.get());
}

void MenuLineUp::SetStatsOpponent() {
    CancelInvoke(kSetStatsOpponent);
    SetStats(lineUpRight, TeamManager::Instance()->teamOpponent.get());
}

// Before the final formation a first press jumps to it; any other press ends the line-up.
void MenuLineUp::OnSkipClicked() {
    ClickNow();
    // A press at 3 s jumps the timeline to 8 s; a press at 9 s, or one without a director, goes
    // straight to the end animation.
    if (!fastForward && playableDirector && playableDirector->Time() < kFinalFormationTime) {
        playableDirector->SetTime(kFinalFormationTime);
        if (backgroundAnimator) backgroundAnimator->Play(kStateBackground, 0, 1);
        fastForward = true;
        // The jump may overtake the delayed calls, so both teams' numbers are set at once.
        SetStatsOwn();
        SetStatsOpponent();
        return;
    }
    shouldSkip = true;
    StartEndAnimation();
    if (buttonSkip) buttonSkip->Owner().SetActive(false);
}

void MenuLineUp::OnShowFinalFormation() {
    Invoke(kStartEndAnimation, kEndAnimationDelay);
}

void MenuLineUp::StartEndAnimation() {
    // Drops the call OnShowFinalFormation may have queued, which would otherwise start the end
    // state again after a skip.
    CancelInvoke(kStartEndAnimation);
    if (backgroundAnimator) backgroundAnimator->Play(kStateBackgroundEnd);
}

void MenuLineUp::OnBackgroundAnimationDone() {
    done = true;
}

void MenuLineUpBackgroundAnimationBehaviour::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (!menuLineUp) return;
    // Events are told apart by their exact name; other names do nothing.
    if (event.functionName == "OnShowFinalFormation") menuLineUp->OnShowFinalFormation();
    if (event.functionName == "OnBackgroundAnimationDone") menuLineUp->OnBackgroundAnimationDone();
}

}  // namespace courtrover
