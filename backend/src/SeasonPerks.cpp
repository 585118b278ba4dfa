#include "SeasonPerks.h"

namespace courtrover::backend {

int64_t SeasonPerkPercent(StoreTransaction& /*store*/, std::string_view /*playerId*/,
                          std::string_view /*perk*/) {
    return PerkPercent(std::nullopt);
}

}  // namespace courtrover::backend
