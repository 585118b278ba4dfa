/*
 * Passes newly arrived title data on to the rank table and the managers.
 */
#include "account/PlayerAccountTitleData.h"

#include "account/RankDefinition.h"
#include "engine/core/RunService.h"

namespace courtrover {

PlayerAccountTitleData::HandOvers& PlayerAccountTitleData::ThisRun() {
    return engine::RunService<HandOvers>();
}

void PlayerAccountTitleData::OnTitleDataReceived() {
    GameEnginePlayerAccountTitleData::OnTitleDataReceived();
    // Before the managers' steps, so they already find the new ranks.
    if (PlayerProgression) RankDefinition::UpdateRankDefinition(PlayerProgression->Levels);
    for (const auto& step : ThisRun().managerSteps)
        if (step) step();
}

}  // namespace courtrover
