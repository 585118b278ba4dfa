/*
 * Keeps a challenge card in step with the community challenges manager and runs the claim of its
 * prizes. Showing the tab calls Set, which clears what the card last showed; from then on Update
 * hands the state read by UpdateProgress to UpdateTimer, so bar, buttons and countdown follow one
 * state in a frame. Taps run the other way: the card calls the panel's callbacks, the panel locks
 * the popup and asks the manager, and the answer leads back to the card and to a new set of
 * prizes. Functions look the manager up afresh instead of storing it, and cope with its absence.
 */
#include "goals/screens/PanelCommunityChallenges.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "framework/GameProfile.h"
#include "goals/screens/PopupMissions.h"
#include "goals/screens/PrizeNodes.h"
#include "shop/PrizeNode.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

CommunityChallengesManager* Manager() {
    return CommunityChallengesManager::InstanceIfAwake();
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Null comes back for an unset object and also for one whose transform is no RectTransform.
engine::RectTransform* RectOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? dynamic_cast<engine::RectTransform*>(&object->GetTransform()) : nullptr;
}

}  // namespace

// Without an active challenge the earlier callbacks and values stay in place, and hasUserChallenge
// keeps Update from touching the card.
void PanelCommunityChallenge::Set(std::function<void()> redeem,
                                  std::function<void(const std::string&)> simulate) {
    bar_.Save(RectOf(panelProgress));
    CommunityChallengesManager* manager = Manager();
    hasUserChallenge = manager && manager->HasActiveChallenge();
    SetActive(buttonSimulateComplete, false);
    if (hasUserChallenge) {
        onRedeem = std::move(redeem);
        onSimulate = std::move(simulate);
        // A zero timer lets the first Update refresh the time at once. The last-shown values go
        // back to their starting marks so that the labels are written again, even if the new
        // challenge has the same numbers as the one before.
        timeBeforeUpdateTime = 0;
        lastShownValue = -1;
        lastShownGrade = -1;
        lastSecondsRemaining = -2147483647;
        lastSecondsWaitStart = -2147483647;
        lastState = CommunityChallengeState::None;
        UpdateDescription();
        const auto* title = manager->titleChallenge();
        if (title && !title->Header.empty())
            SetText(labelHeader, GameEngineLocalization::Translate(title->Header));
        // Hidden before UpdateProgress, which only turns this button on: one left from an earlier
        // showing would otherwise stay up with nothing to claim.
        if (buttonRedeem) buttonRedeem->Owner().SetActive(false);
        UpdateProgress();
        UpdateShownGrade();
    }
}

void PanelCommunityChallenge::UpdateDescription() {
    CommunityChallengesManager* manager = Manager();
    const auto* grade = manager ? manager->GetCurrentGrade() : nullptr;
    const auto* title = manager ? manager->titleChallenge() : nullptr;
    if (!grade || !title) return;
    // The target is grouped first, 1500 becoming 1,500, and goes into the translated sentence as
    // ready text, so the translation needs only a plain {0} where the number belongs.
    SetText(labelDescription, engine::Format(GameEngineLocalization::Translate(title->Description),
                                             engine::Format("{0:N0}", grade->Target)));
}

CommunityChallengeState PanelCommunityChallenge::UpdateProgress() {
    CommunityChallengesManager* manager = Manager();
    if (!manager || !hasUserChallenge) return CommunityChallengeState::None;
    const CommunityChallengeState state = manager->GetChallengeState();
    const auto* grade = manager->GetCurrentGrade();
    // No grade gives a target of 0, which ShowChallengeProgress turns into an empty bar instead of
    // dividing by it.
    const int64_t target = grade ? grade->Target : 0;
    bool waiting = false;
    switch (state) {
        case CommunityChallengeState::None:
            break;
        case CommunityChallengeState::WaitStart:
            waiting = true;
            ShowProgressCustom(0, target);
            break;
        case CommunityChallengeState::Starting:
            ShowProgressCustom(0, target);
            break;
        // lastState still holds the state of the previous pass here, so the statistics are
        // scheduled once at the change and not in every running frame. A card opened in mid-run
        // starts from None and skips this; PanelCommunityChallenges::Show does the scheduling for
        // it.
        case CommunityChallengeState::Running:
            // The community's count starts climbing as the run begins.
            if (lastState == CommunityChallengeState::WaitStart ||
                lastState == CommunityChallengeState::Starting)
                manager->ScheduleGlobalStatisticsOnConditions();
            ShowProgressCustom(manager->GetProgress(true, 0), target);
            break;
        case CommunityChallengeState::Ending:
        case CommunityChallengeState::Ended:
            ShowProgressCustom(manager->GetProgress(true, 0), target);
            break;
        case CommunityChallengeState::AllRedeemed: {
            const int64_t final = manager->GetFinalGradeTarget();
            ShowProgressCustom(final, final);
            break;
        }
    }
    UpdateDebugButtons();
    SetActive(panelReset, waiting);
    if (labelDescription) labelDescription->Owner().SetActive(!waiting);
    if (buttonRedeem && manager->IsCurrentGradeRedeemable(true)) buttonRedeem->Owner().SetActive(true);
    // After the redeem button, so that the bar makes room in the frame the button comes.
    UpdateProgressBarLayout();
    // While the challenge waits for its start, both of these are off and panelReset stands in for
    // them. Once all grades are redeemed, the completed label takes the bar's place.
    SetActive(labelCompleted, state == CommunityChallengeState::AllRedeemed && !waiting);
    SetActive(panelProgress, state != CommunityChallengeState::AllRedeemed && !waiting);
    lastState = state;
    return state;
}

// The cap comes before the comparison, so a count climbing past the target causes no more writes.
// With a target of 1500, a count of 1700 reads 1,500/1,500; if the manager lets the overflow show,
// it reads 1,700/1,500 and the clamp still holds the bar at 1.
void ShowChallengeProgress(int64_t value, int64_t target, int64_t& lastShownValue,
                           const engine::Ref<engine::Text>& label, const engine::Ref<engine::Image>& bar,
                           float& barValue) {
    const CommunityChallengesManager* manager = Manager();
    if (!(manager && manager->ShowOverflowValue())) value = std::min(value, target);
    if (value == lastShownValue) return;
    SetText(label, engine::Format("{0:N0}/{1:N0}", value, target));
    // Divided as doubles, because a whole-number division would give 0 for 750 of 1500 where the
    // bar needs 0.5. The narrowing to float comes only after the division.
    barValue = target > 0
                   ? std::clamp(static_cast<float>(static_cast<double>(value) / static_cast<double>(target)),
                                0.0f, 1.0f)
                   : 0.0f;
    if (bar) bar->SetFillAmount(barValue);
    lastShownValue = value;
}

void PanelCommunityChallenge::ShowProgressCustom(int64_t value, int64_t target) {
    ShowChallengeProgress(value, target, lastShownValue, labelProgress, sliderFill, barValue);
}

void PanelCommunityChallenge::UpdateShownGrade() {
    CommunityChallengesManager* manager = Manager();
    if (!manager) return;
    // The index counts from 0, so the first grade reads 1. Unlike the progress, this number is
    // refreshed only by Set and UpdateAfterAction, not in every frame.
    const int32_t grade = manager->GetCurrentGradeIndex() + 1;
    if (grade == lastShownGrade) return;
    lastShownGrade = grade;
    SetText(labelGrade, std::to_string(grade));
}

// The wait starts over at half a second and carries nothing across: at 0.2 seconds a frame it runs
// 0.3, 0.1, -0.1, and the text is refreshed on the third frame. Passing force skips the wait.
void PanelCommunityChallenge::UpdateTimer(CommunityChallengeState state, bool force) {
    timeBeforeUpdateTime -= engine::Time::DeltaTime();
    if (timeBeforeUpdateTime > 0 && !force) return;
    CommunityChallengesManager* manager = Manager();
    SetActive(panelResetTime, true);
    switch (state) {
        case CommunityChallengeState::None:
            SetActive(panelResetTime, false);
            break;
        case CommunityChallengeState::WaitStart: {
            const int32_t seconds = manager ? manager->GetTimeWaitStart() : 0;
            // Refreshes come more than once a second and often meet the same whole second; the
            // label is then left alone.
            if (seconds != lastSecondsWaitStart)
                SetText(labelTimeWaitStart,
                        GameEngineMisc::SecondsToRemainingTimeStringShort(seconds, "NOW"));
            lastSecondsWaitStart = seconds;
            break;
        }
        case CommunityChallengeState::Starting:
            SetText(labelTime, GameEngineLocalization::Translate("STARTING"));
            break;
        case CommunityChallengeState::Ended:
            SetText(labelTime, GameEngineLocalization::Translate("ENDED"));
            break;
        // Running, Ending and AllRedeemed share this countdown. At 0 seconds or below the label
        // reads ENDING, even if the state is still Running, so the formatter gets only positive
        // values here.
        default: {
            const int32_t seconds = manager ? manager->GetTimeRemaining() : 0;
            if (seconds != lastSecondsRemaining)
                SetText(labelTime, seconds <= 0
                                       ? GameEngineLocalization::Translate("ENDING")
                                       : GameEngineMisc::SecondsToRemainingTimeStringShort(seconds, "NOW"));
            lastSecondsRemaining = seconds;
            break;
        }
    }
    timeBeforeUpdateTime = kTimePeriod;
}

void PanelCommunityChallenge::Update() {
    if (!hasUserChallenge) return;
    UpdateTimer(UpdateProgress(), false);
}

void PanelCommunityChallenge::OnRedeemClicked() {
    if (buttonRedeem) buttonRedeem->SetInteractable(false);
    GameEngineAudio::ClickIfAwake();
    if (onRedeem) onRedeem();
}

void PanelCommunityChallenge::UpdateProgressBarLayout() {
    bar_.Apply(RectOf(panelProgress), rcDelta.Get(), buttonRedeem && buttonRedeem->Owner().ActiveSelf());
}

void PanelCommunityChallenge::UpdateAfterAction() {
    UpdateProgressBarLayout();
    UpdateDescription();
    UpdateShownGrade();
}

// The result is not looked at, since UpdateProgress goes by the manager alone: after a failed
// claim the next frame brings the button back if the grade is still redeemable. The button has to
// be hidden before UpdateAfterAction, which lays out the bar by whether the button is active.
void PanelCommunityChallenge::OnRedeemCompleted(bool /*success*/) {
    if (buttonRedeem) {
        buttonRedeem->SetInteractable(true);
        buttonRedeem->Owner().SetActive(false);
    }
    UpdateAfterAction();
    if (popupMissions) popupMissions->UpdateBadges();
}

void PanelCommunityChallenge::OnInfoClicked() {
    GameEngineAudio::ClickIfAwake();
    if (popupMissions && !popupMissions->IsPerformingAction() && imageInfo && imageInfo->ActiveInHierarchy())
        popupMissions->ShowCommunityChallengesInfo();
}

void PanelCommunityChallenge::UpdateDebugButtons() {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    CommunityChallengesManager* manager = Manager();
    if (!profile || !profile->debugCommunityChallenges || !manager) return;
    // A grade waiting to be claimed keeps the tester's button away, so completing and claiming are
    // not offered side by side once the redeem button is up.
    const bool redeemShown = buttonRedeem && buttonRedeem->Owner().ActiveSelf();
    SetActive(buttonSimulateComplete,
              !redeemShown && manager->GetChallengeState() == CommunityChallengeState::Running);
}

void PanelCommunityChallenge::OnSimulateClicked(const std::string& action) {
    GameEngineAudio::ClickIfAwake();
    if (onSimulate) onSimulate(action);
    UpdateAfterAction();
}

bool PanelCommunityChallenges::IsEligibile() {
    CommunityChallengesManager* manager = Manager();
    return manager && manager->IsEligible() && manager->HasUserAndTitleChallenge();
}

// Each showing sets the card up anew and builds the prizes from the current grade. Hiding only has
// the scheduled statistics to drop, as OnCloseDialog does too.
void PanelCommunityChallenges::Show(bool show) {
    MissionsSidePanel::Show(show);
    CommunityChallengesManager* manager = Manager();
    if (!manager) return;
    if (!show) {
        manager->UnscheduleGlobalStatistics();
        return;
    }
    if (panelCommunityChallenge)
        panelCommunityChallenge->Set(
            [this] { OnChallengeRedeemClicked(); },
            [this](const std::string& action) { OnChallengeSimulateClicked(action); });
    ShowPrizes();
    manager->ScheduleGlobalStatisticsOnConditions();
    manager->ResetNewChallenge();
}

void PanelCommunityChallenges::OnCloseDialog() {
    if (CommunityChallengesManager* manager = Manager()) manager->UnscheduleGlobalStatistics();
}

int32_t PanelCommunityChallenges::GetBadgeValue() {
    CommunityChallengesManager* manager = Manager();
    if (!manager) return 0;
    // The badge is a flag and not a count: a claimable grade together with two new challenges
    // still gives 1.
    return manager->IsCurrentGradeRedeemable(true) || manager->GetNewChallengesCount(false) > 0 ? 1 : 0;
}

// Called on opening and again after a claim, when the current grade may have moved on. Old nodes
// are cleared first so that rewards do not pile up, and ShowPrizesRedeemed must follow the
// building, because it walks the nodes now in the panel. Without a current grade the panel stays
// empty.
void PanelCommunityChallenges::ShowPrizes() {
    CommunityChallengesManager* manager = Manager();
    if (!panelPrizes || !manager) return;
    ClearPrizeNodes(*panelPrizes);
    if (const auto* grade = manager->GetCurrentGrade())
        for (const CardPackContent& reward : grade->Rewards)
            MakePrizeNode(CardPack(reward), *panelPrizes, 1.0f);
    UpdateRewardsLabel();
    ShowPrizesRedeemed(manager->RedeemedAll());
    PlayEntryAnimation();
}

void PanelCommunityChallenges::UpdateRewardsLabel() {
    CommunityChallengesManager* manager = Manager();
    if (!manager) return;
    // Until the player has contributed, the label shows the challenge's contribute description in
    // place of the heading, or nothing if there is none.
    SetText(labelRewards, manager->HasContributed()
                              ? GameEngineLocalization::Translate("REWARDS")
                              : manager->GetActiveChallengeContributeDescription().value_or(std::string()));
}

void PanelCommunityChallenges::ShowPrizesRedeemed(bool redeemed) {
    if (!panelPrizes) return;
    for (PrizeNode* node : PrizeNodesIn(*panelPrizes))
        if (node->badgeOwned) node->badgeOwned->SetActive(redeemed);
}

// Locking only sets lockRefresh, while unlocking also makes the popup interactable. A path that
// locks therefore has to end in a call with false.
void PanelCommunityChallenges::LockPopupMissions(bool lock) {
    if (!popupMissions) return;
    popupMissions->lockRefresh = lock;
    if (!lock) popupMissions->SetInteractable(true);
}

void PanelCommunityChallenges::OnChallengeRedeemClicked() {
    PopupMissions* popup = popupMissions.Get();
    CommunityChallengesManager* manager = Manager();
    if (!popup || !manager || !popup->IsInteractable() || popup->IsPerformingAction()) return;
    LockPopupMissions(true);
    // The callback holds a Ref and tests it, instead of capturing this, so an answer that comes
    // after the panel is gone does nothing.
    engine::Ref<PanelCommunityChallenges> self(this);
    manager->RedeemActiveChallenge([self](bool success) {
        if (!self) return;
        CommunityChallengesManager* challenges = Manager();
        self->LockPopupMissions(true);
        MenuManager* menus = MenuManager::Current();
        // Copied into the pack popup's callback and run when that fires, by which time the panel
        // may be gone; hence its own test of self.
        const auto finish = [self, success] {
            if (!self) return;
            if (self->panelCommunityChallenge) self->panelCommunityChallenge->OnRedeemCompleted(success);
            self->LockPopupMissions(false);
        };
        // With packs to open, the card's update and the unlocking wait for the pack popup's
        // callback. Without packs or a menu manager nothing would ever call back, so finish runs
        // at once.
        if (challenges && challenges->HasCardPacks() && menus)
            menus->ShowPopupPackOpen(
                challenges->GetCardPacks(), [finish](bool) { finish(); }, true, 0, true);
        else
            finish();
        // Does not wait for the packs: the prizes are rebuilt as soon as the pack popup has been
        // asked for.
        self->ShowPrizes();
    });
}

// Repeats the debug check made for the button, so an action does nothing once the switch is off,
// even if the button is still up. The answer only frees the popup, whatever its result; no packs
// are opened here.
void PanelCommunityChallenges::OnChallengeSimulateClicked(const std::string& action) {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    PopupMissions* popup = popupMissions.Get();
    CommunityChallengesManager* manager = Manager();
    if (!profile || !profile->debugCommunityChallenges || !popup || !manager || !popup->IsInteractable() ||
        popup->IsPerformingAction())
        return;
    LockPopupMissions(true);
    engine::Ref<PanelCommunityChallenges> self(this);
    manager->Simulate(action, nullptr, [self](bool) {
        if (self) self->LockPopupMissions(false);
    });
}

}  // namespace courtrover
