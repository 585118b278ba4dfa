/*
 * Keeps the list of completed tutorial step names and mirrors it to the back end. CompleteStep and
 * CompleteSteps pass each name through the same duplicate check, and a name that is new is
 * reported to analytics and followed by an upload of the whole list. Names that arrive with the
 * login data pass the same check but are neither reported nor uploaded from here. The lists of
 * disabled steps are read from the title data at each call, so none of that is cached.
 */
#include "match_presentation/TutorialManager.h"

#include <algorithm>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameSettings.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "analytics/GameEngineAnalytics.h"
#include "engine/core/SceneObject.h"
#include "engine/data/JsonMapping.h"
#include "framework/GameEngineCobalt.h"
#include "match_presentation/FTUEMask.h"

namespace courtrover {

namespace {

// Null while the account, its title data or the game settings in it are missing; both callers then
// answer that the step is not disabled. The pointer leads into the account's own data, so use it
// at once and do not store it.
const GameSettings* TitleDataSettings() {
    const PlayerAccount* account = PlayerAccount::Instance();
    if (!account || !account->titleData || !account->titleData->GameSettings_) return nullptr;
    return &*account->titleData->GameSettings_;
}

// A list that is not there counts as an empty one.
bool Lists(const GameSettingsTextList& list, const std::string& name) {
    return list && std::find(list->begin(), list->end(), name) != list->end();
}

void ReportStep(const std::string& step) {
    if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
        analytics->TutorialStepCompleted(step);
}

}  // namespace

void TutorialManager::Awake() {
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { Reset(); });
    Reset();
}

// A value without a name gives an empty string instead of failing.
std::string TutorialManager::StepName(TutorStep step) {
    return std::string(engine::EnumToName(step).value_or(""));
}

bool TutorialManager::DidCompleteStep(const std::string& step) const {
    const auto& steps = tutorial.StepsCompleted;
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

bool TutorialManager::MarkStepComplete(const std::string& step) {
    if (DidCompleteStep(step)) return false;
    tutorial.StepsCompleted.push_back(step);
    return true;
}

void TutorialManager::CompleteStep(const std::string& step, FTUEMask* ftueMaskToDisable) {
    // Marking has to come before the save, because UpdateTutorial serializes the list as it stands
    // at that moment.
    if (MarkStepComplete(step)) {
        ReportStep(step);
        UpdateTutorial();
    }
    if (ftueMaskToDisable) ftueMaskToDisable->Owner().SetActive(false);
}

void TutorialManager::CompleteSteps(const std::vector<std::string>& steps) {
    bool anyNew = false;
    for (const std::string& step : steps) {
        if (!MarkStepComplete(step)) continue;
        ReportStep(step);
        anyNew = true;
    }
    if (anyNew) UpdateTutorial();
}

void TutorialManager::UpdateTutorial() {
    PlayerAccount* account = PlayerAccount::Instance();
    if (!account) return;
    // A failed save changes nothing here: the next one sends the whole list again.
    account->ExecuteTyped(
        ServerFunctions::TutorialUpdate, TutorialUpdateRequest{PlayerAccount::SerializeObject(tutorial)},
        [](const engine::Json&) {}, [](const GameEnginePlayerAccountErrorExecute&) {});
}

bool TutorialManager::IsGameplayStepDisabled(TutorStep step) const {
    const GameSettings* settings = TitleDataSettings();
    return settings && Lists(settings->TutorialStepsGameplayDisabled, StepName(step));
}

bool TutorialManager::IsStepDisabled(const std::string& step) const {
    const GameSettings* settings = TitleDataSettings();
    return settings && Lists(settings->TutorialStepsDisabled, step);
}

std::string TutorialManager::GetTutorialSegment() const {
    return GameEngineCobalt::CurrentSegment("soft_launch_tutorial", "Control");
}

void TutorialManager::OnUserDataReceived(const std::optional<UserDataTexts>&,
                                         const std::optional<UserDataTexts>& userReadOnlyData) {
    if (!userReadOnlyData) return;
    const auto found = userReadOnlyData->find("Tutorial");
    if (found == userReadOnlyData->end()) return;
    // A record that cannot be read leaves the local list as it is.
    const auto progress = engine::FromJsonText<TutorialProgress>(found->second);
    if (!progress) return;
    // Merges instead of replacing: with A and B here and B and C received, the list becomes A, B,
    // C.
    for (const std::string& step : progress->StepsCompleted)
        MarkStepComplete(step);
}

}  // namespace courtrover
