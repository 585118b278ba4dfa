#pragma once

#include <cstddef>
#include <vector>

#include "goals/PlayerAccountTitleDataCommunityChallenges.h"

namespace courtrover {

// The prizes the challenge's introduction previews, at most `count` in the usual case: every reward of the
// first grade, then later grades' rewards of a kind not yet shown, then, walking back from the final grade,
// each grade's gems (even when shown already) or coins not yet shown.
std::vector<CardPackContent> PickIntroductionPrizes(
    const std::vector<PlayerAccountTitleDataCommunityChallenges::Challenge::Grade>& grades, size_t count = 4);

}  // namespace courtrover
