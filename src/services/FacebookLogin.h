#pragma once

#include <cstdint>
#include <optional>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

// The state of the rewarded Facebook sign-in offer.
struct FacebookLogin {
    int32_t WonGamesSinceLastShow = 0;
    int32_t IncentivisedShowCount = 0;
    bool Shown = false;
    bool Rewarded = false;
    bool OmitIncentivizedPopup = false;
    std::optional<CardPack> RewardCardPack;
};
ENGINE_RECORD(FacebookLogin, WonGamesSinceLastShow, IncentivisedShowCount, Shown, Rewarded,
              OmitIncentivizedPopup, RewardCardPack);

}  // namespace courtrover
