#include "account/PlayerAccountTitleData.h"

#include "account/RankDefinition.h"

namespace courtrover {

void PlayerAccountTitleData::OnTitleDataReceived() {
    GameEnginePlayerAccountTitleData::OnTitleDataReceived();
    if (PlayerProgression) RankDefinition::UpdateRankDefinition(PlayerProgression->Levels);
    for (const auto& step : managerSteps_)
        if (step) step();
}

}  // namespace courtrover
