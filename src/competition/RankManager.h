#pragma once

#include <cstdint>
#include <vector>

#include "framework/GameEngineSingleton.h"
#include "shop/CardPack.h"

namespace courtrover {

// The player's rank-up rewards.
class RankManager : public GameEngineSingleton<RankManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The rank-up card packs the player holds; they arrive with the rank-up data.
    std::vector<CardPack> rankUpCardPacks;

    int32_t GetCountRankUpCardPacks() const { return static_cast<int32_t>(rankUpCardPacks.size()); }
};

}  // namespace courtrover
