#include "competition/RankStatus.h"

#include <string>

#include "account/RankDefinition.h"
#include "engine/ui/Text.h"

namespace courtrover {

void RankStatus::SetRank(const RankInfo& rankInfo, int32_t playerLeague) {
    SetRank(rankInfo.rank, playerLeague);
}

void RankStatus::SetRank(int32_t playerRank, int32_t playerLeague) {
    rank = playerRank;
    league = playerLeague;
    // A rank not yet known (a new or a simulated player without experience) reads as the first.
    if (labelRank) labelRank->SetText(std::to_string(rank > 0 ? rank : 1));
}

}  // namespace courtrover
