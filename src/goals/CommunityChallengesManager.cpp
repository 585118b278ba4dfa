#include "goals/CommunityChallengesManager.h"

namespace courtrover {

void CommunityChallengesManager::UpdateCommunityChallenges(const CommunityChallengesUserData& userData) {
    const bool introductionOver = userConfiguration && userConfiguration->IntroduceFeature != true;
    userConfiguration = userData;
    if (introductionOver) userConfiguration->IntroduceFeature.reset();
}

}  // namespace courtrover
