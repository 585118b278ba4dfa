#pragma once

namespace courtrover {

// The templates of the shop's tiles: the small tiles of each content kind (found by the resource lookup at
// "ShopNodeSmallPrefabs/<kind>"), the large pack tile and the two legendary tiles.
inline constexpr const char* kShopNodeTicketsTemplate = "ShopNodeTickets";
inline constexpr const char* kPanelShopCardPackTemplate = "PanelShopCardPack";
inline constexpr const char* kPanelShopNodeLegendaryTemplate = "PanelShopNodeLegendary";
inline constexpr const char* kPanelShopNodeLegendaryDailyDealTemplate = "PanelShopNodeLegendaryDailyDeal";
// The wide tiles of the video-reward ladder ("ShopNodeHorizontalPrefabs/<kind>").
inline constexpr const char* kShopNodeHorizontalCardPackTemplate = "ShopNodeHorizontalCardPack";
inline constexpr const char* kShopNodeHorizontalCurrencyTemplate = "ShopNodeHorizontalCurrency";
// A throwback kit's tile, and the two panels the kits tab makes: the kit alone and the kit with its deal.
inline constexpr const char* kPanelShopNodeThrowbackKitOnlyTemplate = "PanelShopNodeThrowbackKitOnly";
inline constexpr const char* kPanelShopNodeThrowbackKitDealTemplate = "PanelShopNodeThrowbackKitDeal";
inline constexpr const char* kPanelShopThrowbackKitOnlyTemplate = "PanelShopThrowbackKitOnly";
inline constexpr const char* kPanelShopThrowbackKitDealTemplate = "PanelShopThrowbackKitDeal";
// A promotion's tile in the offers tab.
inline constexpr const char* kPanelPromoSmallTemplate = "PanelPromoSmall";
// A rung of the video-reward ladder in the shop tab.
inline constexpr const char* kProgressiveRewardsShopNodeTemplate = "ProgressiveRewardsShopNode";

void RegisterShopTemplates();
void RegisterThrowbackKitTemplates();
void RegisterProgressiveRewardsTemplates();

}  // namespace courtrover
