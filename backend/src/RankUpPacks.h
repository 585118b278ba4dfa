#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "CardPackContent.h"
#include "EconomyContent.h"
#include "GameDraws.h"
#include "backend/FunctionRegistry.h"
#include "backend/Json.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

// The player's rank-up packs live in his read-only "RankUp": {"LastRankHandled", "CardPacks": [...]}, each
// pack with the "PlayerRank" whose reaching granted it.
inline constexpr const char* kRankUpKey = "RankUp";

// The title data "RankUpCardPacks" as the back end grants it: the prizes of reaching each rank.
class RankUpContent {
public:
    // Checked: one definition per rank, prizes in currencies of the economy or packs of cardpacks.json.
    static std::optional<RankUpContent> Load(const TitleData& titleData, const EconomyContent& economy,
                                             const CardPackContent& packs, std::string* error);

    // The prizes of reaching the rank; nothing for a rank that pays none.
    const Json* PrizesOf(int64_t rank) const;

private:
    std::map<int64_t, Json> prizes_;
};

class Checker;
// A prize of a pack the back end deals: {"Type":"Currency","Currency","Amount"} of a currency of the economy
// or {"Type":"CardPack","ItemID": a sub-type of cardpacks.json,"Amount"}.
void CheckPackPrize(Checker& check, const Json& prize, const std::string& path, const EconomyContent& economy,
                    const CardPackContent& packs);
// The prizes as a pack holds them: a pack prize becomes the prizes of as many packs of its kind, drawn.
Json DealPackPrizes(const Json& prizes, const CardPackContent& packs, GameDraws& draws);

struct RankUpServices {
    const RankUpContent& content;
    const CardPackContent& packs;
    GameDraws& draws;
};

// Experience that took the player from `rankBefore` to `rankAfter`: each rank passed that pays a pack and was
// not paid before gets its pack, held for "CardPackRedeem" and listed in "RankUp" (a pack prize drawn there
// and then). Whether any was held.
bool HoldRankUpPacks(FunctionCall& call, const RankUpServices& services, int64_t rankBefore,
                     int64_t rankAfter);

}  // namespace courtrover::backend
