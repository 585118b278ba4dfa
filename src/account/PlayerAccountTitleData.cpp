#include "account/PlayerAccountTitleData.h"

#include "account/PlayerAccountHooks.h"
#include "account/RankDefinition.h"

namespace courtrover {

void PlayerAccountTitleData::OnTitleDataReceived() {
    GameEnginePlayerAccountTitleData::OnTitleDataReceived();
    if (PlayerProgression) RankDefinition::UpdateRankDefinition(PlayerProgression->Levels);
    for (const auto& step : PlayerAccountHooks::Current().titleDataReceived)
        if (step) step();
}

}  // namespace courtrover
