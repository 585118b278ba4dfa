#include "competition/XPBar.h"

#include <algorithm>
#include <string>

#include "account/RankDefinition.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace courtrover {

void XPBar::Set(const RankInfo& rankInfo) {
    // At the highest rank nothing is left to fill: the bar is full and the label counts the whole experience.
    const auto share = rankInfo.maxRankReached
                           ? 1.0f
                           : static_cast<float>(std::clamp(rankInfo.xpRequiredForNextRankPercent, 0.0, 1.0));
    if (imageFill) imageFill->SetFillAmount(share);
    if (!labelXP) return;
    labelXP->SetText(rankInfo.maxRankReached ? std::to_string(rankInfo.xp)
                                             : std::to_string(rankInfo.xpRelativeToRank) + " / " +
                                                   std::to_string(rankInfo.xpRequiredForNextRank));
}

}  // namespace courtrover
