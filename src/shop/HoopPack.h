#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"
#include "shop/HoopType.h"

namespace courtrover {

// A card pack that opens once the player has shot enough hoops of its type in its period.
// Dates stay in the back end's ISO-8601 UTC text and are read where they are used.
struct HoopPack : CardPack {
    int32_t PlayerRank = 0;
    std::optional<std::string> EndTime;
    // Before the season pass's perk.
    int32_t HoopsRequired = 0;
    int32_t HoopsShot = 0;
    bool Redeemed = false;
    int32_t MaxCurrencyCN = 0;
    int32_t MaxCurrencyGM = 0;
    std::string Hint;
    courtrover::HoopType HoopType = HoopType::Score;
    std::string Description;

    // "dunk_12": the hoop type and the rank the pack was made for.
    std::optional<std::string> ToString() const override;
};
ENGINE_RECORD(HoopPack, UID, DisplayName, SeasonId, Type, SuperType, SuperID, SubType, ItemInstanceID, Tier,
              SkipOpen, Context, Content, PlayerRank, EndTime, HoopsRequired, HoopsShot, Redeemed,
              MaxCurrencyCN, MaxCurrencyGM, Hint, HoopType, Description);

}  // namespace courtrover
