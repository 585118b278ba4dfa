/*
 * Builds the kits tab out of two nested panels, one per offer, each holding a single tile. The
 * tab's UpdateStore checks that a kit is on sale, finds both store items and has each nested panel
 * run its base rebuild and create its tile. A purchase goes from the tile through the callback
 * handed down to it and ends at the tab's OnPurchase. Offers, redemption and times are looked up
 * in the kit shop at each call, so the panels keep no copy of them.
 */
#include "shop/screens/PanelShopThrowbackKits.h"

#include "account/GameEngineStore.h"
#include "account/PlayerAccount.h"
#include "engine/core/SceneObject.h"
#include "shop/PlayerAccountTitleDataThrowbackKits.h"
#include "shop/ShopManager.h"
#include "shop/screens/PanelShopNodeThrowbackKit.h"

namespace courtrover {

namespace {

std::shared_ptr<ShopThrowbackKits> KitShop() {
    const ShopManager* manager = ShopManager::InstanceIfAwake();
    return manager && manager->Shops ? manager->Shops->ThrowbackKits : nullptr;
}

std::shared_ptr<GameEngineStore> KitStore() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->GetStore(ShopThrowbackKits::STORE_ID) : nullptr;
}

bool KitsRedeemed() {
    const std::shared_ptr<ShopThrowbackKits> shop = KitShop();
    // A missing shop counts as fully redeemed, since there is nothing left to take.
    return shop ? shop->AllItemsRedeemed(shop->Items) : true;
}

// A kit is sold today: the title data names one for today and the store and a shop of two offers hold it.
bool KitOnSale(const ShopThrowbackKits* shop) {
    const auto kits = PlayerAccountTitleDataThrowbackKits::FromTitleData();
    // UpdateStore relies on these checks: once they pass, it uses the shop and the store without
    // null tests, and the exact size of two makes both fixed indexes valid.
    return kits && kits->GetCurrentKit() && KitStore() && shop &&
           shop->Items.size() == PanelShopThrowbackKits::SHOP_ITEM_AMOUNT;
}

}  // namespace

// ---- one offer ----

bool PanelShopThrowbackKit::AllItemsRedeemed() const {
    return KitsRedeemed();
}

int32_t PanelShopThrowbackKit::GetExpireTime() const {
    const std::shared_ptr<ShopThrowbackKits> shop = KitShop();
    return shop ? shop->ExpireTimeRemaining() : 0;
}

int32_t PanelShopThrowbackKit::GetRefreshTime() const {
    const std::shared_ptr<ShopThrowbackKits> shop = KitShop();
    return shop ? shop->RefreshTimeRemaining() : 0;
}

void PanelShopThrowbackKit::CreateShopPanel(std::shared_ptr<ShopItem> shopItem,
                                            std::shared_ptr<GameEngineStoreItem> storeItem,
                                            std::function<void(PanelShopNodeThrowbackKit&)> onPurchase) {
    // The call is qualified to run the base rebuild alone; the tile needs the offer and callback
    // that UpdateStore has no parameters for.
    PanelShop::UpdateStore();
    CreateNode(std::move(shopItem), std::move(storeItem), std::move(onPurchase));
}

void PanelShopThrowbackKit::CreateNode(std::shared_ptr<ShopItem> shopItem,
                                       std::shared_ptr<GameEngineStoreItem> storeItem,
                                       std::function<void(PanelShopNodeThrowbackKit&)> onPurchase) {
    PanelShopNodeThrowbackKit* tile = MakeTile<PanelShopNodeThrowbackKit>(_prefabPanelShopNodeThrowbackKit);
    if (!tile) return;
    // Copied before the offer is moved into the tile, because shopItem is null after the move. A
    // null offer gives an empty id.
    const std::string uid = shopItem ? shopItem->UID : std::string();
    tile->Configure(std::move(shopItem), std::move(storeItem));
    const std::shared_ptr<ShopThrowbackKits> shop = KitShop();
    // Without a shop the tile reads as not redeemed, the opposite of KitsRedeemed's default.
    tile->SetRedeemed(shop && shop->IsItemRedeemed(uid, ""));
    tile->OnPurchase = [node = engine::Ref<PanelShopNodeThrowbackKit>(tile),
                        onPurchase = std::move(onPurchase)] {
        if (node && onPurchase) onPurchase(*node);
    };
}

// ---- the tab ----

bool PanelShopThrowbackKits::AreThrowbackKitsEligible() {
    const std::shared_ptr<ShopThrowbackKits> shop = KitShop();
    return shop && shop->ContainsItems();
}

void PanelShopThrowbackKits::UpdateStore() {
    const std::shared_ptr<ShopThrowbackKits> shop = KitShop();
    // Comes before the base rebuild, so a day without a kit, or a missing store, also leaves the
    // existing panels untouched.
    if (!KitOnSale(shop.get())) return;
    PanelShop::UpdateStore();
    const std::shared_ptr<GameEngineStore> store = KitStore();
    const std::shared_ptr<ShopItem>& kitOnly = shop->Items[KIT_ONLY_INDEX];
    const std::shared_ptr<ShopItem>& kitDeal = shop->Items[KIT_DEAL_INDEX];
    if (!kitOnly || !kitDeal) return;
    const std::shared_ptr<GameEngineStoreItem> kitOnlyItem = store->GetStoreItem(kitOnly->ItemId);
    const std::shared_ptr<GameEngineStoreItem> kitDealItem = store->GetStoreItem(kitDeal->ItemId);
    // Both offers and both store items are settled before the first panel is made, so the tab
    // never gains one offer without the other.
    if (!kitOnlyItem || !kitDealItem) return;
    const auto add = [this](const engine::Template* prefab, const std::shared_ptr<ShopItem>& offer,
                            const std::shared_ptr<GameEngineStoreItem>& storeItem) {
        PanelShopThrowbackKit* panel = MakeTile<PanelShopThrowbackKit>(prefab);
        if (!panel) return;
        // Handed over before CreateShopPanel, so the nested panel has its button when its base
        // rebuild runs.
        panel->tabLayoutButton = tabLayoutButton;
        panel->CreateShopPanel(
            offer, storeItem,
            [tab = engine::Ref<PanelShopThrowbackKits>(this)](PanelShopNodeThrowbackKit& tile) {
                if (tab && tab->OnPurchase) tab->OnPurchase(*tab, tile);
            });
    };
    add(_prefabPanelShopThrowbackKitOnly, kitOnly, kitOnlyItem);
    add(_prefabPanelShopThrowbackKitDeal, kitDeal, kitDealItem);
}

void PanelShopThrowbackKits::UpdateStoreVisibility() {
    PanelShop::UpdateStoreVisibility();
    // Can only hide: a tab that is already inactive after the base call, itself or through a
    // parent, is not switched on here.
    if (Owner().ActiveInHierarchy()) Owner().SetActive(AreThrowbackKitsEligible());
}

bool PanelShopThrowbackKits::AllItemsRedeemed() const {
    return KitsRedeemed();
}

bool PanelShopThrowbackKits::WillExpire() const {
    const std::shared_ptr<ShopThrowbackKits> shop = KitShop();
    // Eligibility implies a shop, so the pointer is valid in that branch. With no offers the tab
    // counts as expiring, and GetExpireTime gives 0.
    return AreThrowbackKitsEligible() ? shop->WillExpire() : true;
}

int32_t PanelShopThrowbackKits::GetExpireTime() const {
    // Looks the shop up a second time; the eligibility check just before has established that it
    // exists.
    return AreThrowbackKitsEligible() ? KitShop()->ExpireTimeRemaining() : 0;
}

int32_t PanelShopThrowbackKits::GetRefreshTime() const {
    return AreThrowbackKitsEligible() ? KitShop()->RefreshTimeRemaining() : 0;
}

}  // namespace courtrover
