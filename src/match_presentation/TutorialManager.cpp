#include "match_presentation/TutorialManager.h"

#include <algorithm>

#include "account/PlayerAccount.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {

void TutorialManager::Awake() {
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { Reset(); });
    Reset();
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

void TutorialManager::OnUserDataReceived(const std::optional<UserDataTexts>&,
                                         const std::optional<UserDataTexts>& userReadOnlyData) {
    if (!userReadOnlyData) return;
    const auto found = userReadOnlyData->find("Tutorial");
    if (found == userReadOnlyData->end()) return;
    // A record that cannot be read leaves the local list as it is.
    const auto progress = engine::FromJsonText<TutorialProgress>(found->second);
    if (!progress) return;
    for (const std::string& step : progress->StepsCompleted)
        MarkStepComplete(step);
}

}  // namespace courtrover
