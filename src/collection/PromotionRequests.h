#pragma once

#include <cstdint>
#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// "PromotionPopup": the promotion that popped up and the counters its schedule follows.
struct PromotionPopupRequest {
    std::string Store;
    int32_t SessionCount = 0;
    int32_t SessionCountTotal = 0;
    int32_t SessionCountOnFirstLogin = 0;
    int32_t GamesWon = 0;
    int32_t GamesLost = 0;
    int32_t GamesTotal = 0;
};
ENGINE_RECORD(PromotionPopupRequest, Store, SessionCount, SessionCountTotal, SessionCountOnFirstLogin,
              GamesWon, GamesLost, GamesTotal);

// "PromotionRedeem": the promotion whose free offers the back end grants.
struct PromotionRedeemRequest {
    std::string Name;
    std::string Store;
};
ENGINE_RECORD(PromotionRedeemRequest, Name, Store);

}  // namespace courtrover
