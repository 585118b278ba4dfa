#pragma once

namespace courtrover {

// The templates of the shop's tiles: the small tiles of each content kind (found by the resource lookup at
// "ShopNodeSmallPrefabs/<kind>"), the large pack tile and the two legendary tiles.
inline constexpr const char* kShopNodeTicketsTemplate = "ShopNodeTickets";
inline constexpr const char* kPanelShopCardPackTemplate = "PanelShopCardPack";
inline constexpr const char* kPanelShopNodeLegendaryTemplate = "PanelShopNodeLegendary";
inline constexpr const char* kPanelShopNodeLegendaryDailyDealTemplate = "PanelShopNodeLegendaryDailyDeal";

void RegisterShopTemplates();

}  // namespace courtrover
