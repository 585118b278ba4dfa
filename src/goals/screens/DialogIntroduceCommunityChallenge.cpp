/*
 * Lists the prizes once on start, then on each update passes the current grade's target and the
 * progress to ShowChallengeProgress, with _lastShownValue and barValue kept between calls. While
 * the challenge runs, the dialog also has the manager schedule its global statistics, and closing
 * the menu ends that.
 */
#include "goals/screens/DialogIntroduceCommunityChallenge.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "goals/CommunityChallengesManager.h"
#include "goals/screens/IntroductionPrizes.h"
#include "goals/screens/PanelCommunityChallenges.h"
#include "goals/screens/PrizeNodes.h"
#include "shop/CardPack.h"

namespace courtrover {

namespace {

constexpr float kPrizeScale = 0.3f;

CommunityChallengesManager* Manager() {
    return CommunityChallengesManager::InstanceIfAwake();
}

}  // namespace

void DialogIntroduceCommunityChallenge::Start() {
    _lastShownValue = -1;
    CreatePrizes();
    ShowProgressCurrentGrade();
}

void DialogIntroduceCommunityChallenge::Update() {
    CommunityChallengesManager* manager = Manager();
    if (!manager) return;
    // Tested on each update until it holds, so a challenge that starts running while the dialog is
    // open is picked up too; the flag keeps it to one request.
    if (!_scheduledStatisticsUpdate && manager->GetChallengeState() == CommunityChallengeState::Running) {
        manager->ScheduleGlobalStatisticsOnConditions();
        _scheduledStatisticsUpdate = true;
    }
    ShowProgressCurrentGrade();
}

void DialogIntroduceCommunityChallenge::OnMenuClosed() {
    CommunityChallengesManager* manager = Manager();
    // Ends only a schedule this dialog asked for.
    if (_scheduledStatisticsUpdate && manager) manager->UnscheduleGlobalStatistics();
}

void DialogIntroduceCommunityChallenge::CreatePrizes() {
    if (!panelPrizes) return;
    // Cleared before the checks below, so a second call cannot double the row and a missing
    // challenge leaves it empty.
    ClearPrizeNodes(*panelPrizes);
    CommunityChallengesManager* manager = Manager();
    const auto* title = manager ? manager->titleChallenge() : nullptr;
    if (!title || !title->Grades) return;
    for (const CardPackContent& prize : PickIntroductionPrizes(*title->Grades, _shownContentCount))
        MakePrizeNode(CardPack(prize), *panelPrizes, kPrizeScale);
}

void DialogIntroduceCommunityChallenge::ShowProgressCurrentGrade() {
    CommunityChallengesManager* manager = Manager();
    const auto* grade = manager ? manager->GetCurrentGrade() : nullptr;
    const int64_t progress = grade ? manager->GetProgress(true, 0) : 0;
    // Without a grade the bar and its label keep their last values and only _labelOn is hidden.
    if (grade) ShowProgressCustom(progress, grade->Target);
    if (_labelOn) _labelOn->SetActive(grade && progress > 0);
}

void DialogIntroduceCommunityChallenge::ShowProgressCustom(int64_t value, int64_t target) {
    ShowChallengeProgress(value, target, _lastShownValue, labelProgress, sliderFill, barValue);
}

}  // namespace courtrover
