#include "goals/CommunityChallengesManager.h"

#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "engine/data/Json.h"

namespace courtrover {

void CommunityChallengesManager::UpdateCommunityChallenges(const CommunityChallengesUserData& userData) {
    const bool introductionOver = userConfiguration && userConfiguration->IntroduceFeature != true;
    userConfiguration = userData;
    if (introductionOver) userConfiguration->IntroduceFeature.reset();
}

void CommunityChallengesManager::SetFeatureIntroduced(std::function<void()> onDone) {
    if (userConfiguration) userConfiguration->IntroduceFeature = false;
    PlayerAccount::Instance()->ExecuteTyped(
        ServerFunctions::CommunityChallengesMarkIntroduced, NoArguments{},
        [onDone](const engine::Json&) {
            if (onDone) onDone();
        },
        [onDone](const GameEnginePlayerAccountErrorExecute&) {
            if (onDone) onDone();
        });
}

}  // namespace courtrover
