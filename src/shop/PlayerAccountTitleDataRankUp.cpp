#include "shop/PlayerAccountTitleDataRankUp.h"

#include <algorithm>

#include "framework/GameEngineCobalt.h"

namespace courtrover {

namespace {

bool Lists(const std::optional<std::vector<int32_t>>& ranks, int32_t rank) {
    return ranks && std::find(ranks->begin(), ranks->end(), rank) != ranks->end();
}

bool IsInSegment(const std::string& segment, const std::string& value) {
    GameEngineCobalt* cobalt = GameEngineCobalt::Instance();
    return cobalt && cobalt->IsInSegment(segment, value);
}

}  // namespace

std::optional<std::vector<CardPackContent>> PlayerAccountTitleDataRankUp::GetRankUpContent(
    int32_t rank, bool includeCoins) const {
    const auto definition = std::find_if(Definitions.begin(), Definitions.end(), [rank](const auto& entry) {
        return entry.Rank == rank || Lists(entry.Ranks, rank);
    });
    if (definition == Definitions.end()) return std::nullopt;
    std::vector<CardPackContent> content = definition->Content;
    if (!includeCoins || !CoinSegmentDefinitions) return content;
    const auto segment = std::find_if(
        CoinSegmentDefinitions->begin(), CoinSegmentDefinitions->end(),
        [](const CoinSegmentDefinition& entry) { return IsInSegment(entry.Segment, entry.SegmentValue); });
    if (segment == CoinSegmentDefinitions->end() || !segment->Definitions) return content;
    // A coin definition without ranks names none.
    const auto coins = std::find_if(segment->Definitions->begin(), segment->Definitions->end(),
                                    [rank](const CoinDefinition& entry) { return Lists(entry.Ranks, rank); });
    if (coins == segment->Definitions->end()) return content;
    CardPackContent coinEntry;
    coinEntry.Type = "Currency";
    coinEntry.Amount = coins->Amount;
    content.push_back(std::move(coinEntry));
    return content;
}

}  // namespace courtrover
