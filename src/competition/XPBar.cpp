#include "competition/XPBar.h"

#include <algorithm>
#include <string>

#include "account/RankDefinition.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace courtrover {

void XPBar::Set(const RankInfo& rankInfo) {
    const auto share = static_cast<float>(std::clamp(rankInfo.xpRequiredForNextRankPercent, 0.0, 1.0));
    if (imageFill) imageFill->SetFillAmount(share);
    if (!labelXP) return;
    labelXP->SetText(rankInfo.maxRankReached ? std::string("MAX")
                                             : std::to_string(rankInfo.xpRelativeToRank) + "/" +
                                                   std::to_string(rankInfo.xpRequiredForNextRank));
}

}  // namespace courtrover
