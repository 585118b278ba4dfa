#pragma once

#include <cstdint>
#include <optional>

#include "competition/RankEvaluation.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {

// Celebrates a rank-up.
class PopUpLevelUp : public Menu {
public:
    // The highest rank whose packs the popup redeems.
    int32_t limitRedeemToRank = 0;

    const std::optional<RankEvaluation>& rankEvaluation() const { return rankEvaluation_; }
    void setRankEvaluation(std::optional<RankEvaluation> evaluation) {
        rankEvaluation_ = std::move(evaluation);
    }

private:
    std::optional<RankEvaluation> rankEvaluation_;
};

}  // namespace courtrover
