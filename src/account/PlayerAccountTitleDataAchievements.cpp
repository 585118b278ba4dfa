/*
 * Ties an achievement's availability to the build's game version through the shared eligibility
 * check.
 */
#include "account/PlayerAccountTitleDataAchievements.h"

#include "account/GameEnginePlayerAccountEligible.h"

namespace courtrover {

bool PlayerAccountTitleDataAchievement::IsEligible() const {
    return GameEnginePlayerAccountEligible::GameVersionAtLeast(MinVersion);
}

}  // namespace courtrover
