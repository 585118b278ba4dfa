/*
 * Picks the name a shop item shows: the active season's name when the item has one, else the
 * catalog name, both in upper case.
 */
#include "shop/ShopItemDefinition.h"

#include <algorithm>
#include <cctype>

#include "shop/ShopHooks.h"

namespace courtrover {

namespace {

std::string UpperCase(std::string text) {
    // Reading each byte as unsigned char keeps toupper defined for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

bool ShopItemDefinition::HasDisplayNameForSeason(const std::string& seasonId) const {
    // An empty id matches nothing, even an entry whose SeasonId is empty.
    if (seasonId.empty() || !DisplayNames) return false;
    return std::any_of(DisplayNames->begin(), DisplayNames->end(),
                       [&](const auto& entry) { return entry.SeasonId == seasonId; });
}

std::optional<std::string> ShopItemDefinition::GetDisplayNameForActiveSeason() const {
    const auto& activeSeasonId = ShopHooks::Current().activeSeasonId;
    const std::optional<std::string> seasonId = activeSeasonId ? activeSeasonId() : std::nullopt;
    if (!DisplayNames || !seasonId) return std::nullopt;
    // The first entry for the season wins over later duplicates.
    for (const auto& entry : *DisplayNames)
        if (entry.SeasonId == *seasonId) return UpperCase(entry.DisplayName);
    return std::nullopt;
}

std::string ShopItemDefinition::GetDisplayName() const {
    const auto seasonal = GetDisplayNameForActiveSeason();
    // A season entry with an empty name falls back to itemName too.
    return seasonal && !seasonal->empty() ? *seasonal : UpperCase(itemName);
}

}  // namespace courtrover
