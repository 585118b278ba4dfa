/*
 * Fills a shop tab with tiles for the video-reward offers, pairing each shown offer with its store
 * item and its place in the ladder. UpdateStore runs the base rebuild, empties the tile list and
 * lets UpdateNodes refill it. Clicks travel from a tile through the panel to the callbacks its
 * owner installed.
 */
#include "shop/screens/PanelShopProgressiveRewards.h"

#include "account/GameEngineStore.h"
#include "account/PlayerAccount.h"
#include "engine/core/SceneObject.h"
#include "framework/GameEngineAudio.h"
#include "shop/ShopItemDefinition.h"
#include "shop/ShopManager.h"
#include "shop/screens/ProgressiveRewardsNodes.h"

namespace courtrover {

namespace {

std::shared_ptr<ShopProgressiveVideoRewards> Ladder() {
    const ShopManager* manager = ShopManager::InstanceIfAwake();
    // Null while the manager, its shops or the ladder is absent. The shared pointer keeps the
    // ladder alive while a caller works with it.
    return manager && manager->Shops ? manager->Shops->ProgressiveVideoRewards : nullptr;
}

}  // namespace

int32_t PanelShopProgressiveRewards::GetExpireTime() const {
    const std::shared_ptr<ShopProgressiveVideoRewards> ladder = Ladder();
    // Without a ladder the time is -1, which keeps that case apart from a countdown that has
    // reached 0.
    return ladder ? ladder->RefreshTimeRemaining() : -1;
}

void PanelShopProgressiveRewards::UpdateStore() {
    PanelShop::UpdateStore();
    // UpdateNodes only appends, so without this the list would still hold the previous rebuild's
    // tiles.
    _shopNodes.clear();
    UpdateNodes();
}

void PanelShopProgressiveRewards::UpdateNodes() {
    const std::shared_ptr<ShopProgressiveVideoRewards> ladder = Ladder();
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const std::shared_ptr<GameEngineStore> store = account ? account->GetStore(STORE_ID) : nullptr;
    if (!ladder || !store) return;
    for (size_t i = 0; i < ladder->Items.size(); ++i) {
        const std::shared_ptr<ShopItem>& offer = ladder->Items[i];
        const std::shared_ptr<GameEngineStoreItem> storeItem =
            offer ? store->GetStoreItem(offer->ItemId) : nullptr;
        // The ladder is shown up to its first offer the store cannot sell.
        if (!storeItem) return;
        // A skipped offer still uses up its index, so the offers after it keep their true ladder
        // positions when their state is worked out.
        if (!offer->IsEligible()) continue;
        const ProgressiveRewardsNodeState state =
            ProgressiveRewardsStateOf(ladder->IsItemRedeemed(*offer, false), i, ladder->RedeemedItems.size());
        ProgressiveRewardsShopNode* tile =
            MakeTile<ProgressiveRewardsShopNode>(_progressiveRewardsShopNodePrefab);
        if (!tile) continue;
        _shopNodes.emplace_back(tile);
        // The tile holds a Ref, tested at the click, instead of a bare this, in case the panel is
        // gone by then.
        tile->onVideoClicked =
            [panel = engine::Ref<PanelShopProgressiveRewards>(this)](ProgressiveRewardsShopNode& clicked) {
                if (panel) panel->OnPurchaseClicked(clicked);
            };
        // The cast gives null for a definition of another kind, and Set receives that null. Its
        // result decides whether the tile shows; a hidden one stays in _shopNodes.
        const bool shown = tile->Set(
            offer, storeItem, dynamic_cast<ShopItemDefinition*>(storeItem->itemDefinition), state, NODE_TYPE);
        tile->Owner().SetActive(shown);
    }
    PlayEntryAnimation();
}

void PanelShopProgressiveRewards::OnPurchaseClicked(ProgressiveRewardsShopNode& tile) {
    if (onPurchase) onPurchase(tile);
}

void PanelShopProgressiveRewards::OnShowLadderClicked() {
    GameEngineAudio::ClickIfAwake();
    if (onShowLadder) onShowLadder();
}

}  // namespace courtrover
