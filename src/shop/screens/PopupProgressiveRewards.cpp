/*
 * Fills the reward ladder's tiles from two sources, the ladder's offers and the store that sells
 * them, and buys an offer when its tile's video button is pressed. Opening fills the tiles, lines
 * the time spots up with them and subscribes to shop updates; each update that brings a running
 * refresh time fills them again, and closing ends the subscription. Tiles, time spots and offers
 * are matched by index, so their order must agree.
 */
#include "shop/screens/PopupProgressiveRewards.h"

#include <algorithm>

#include "account/GameEngineStore.h"
#include "account/PlayerAccount.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "shop/ShopItemDefinition.h"
#include "shop/ShopManager.h"
#include "shop/ShopPurchaseRequest.h"
#include "shop/screens/PanelShopNodeSmall.h"
#include "shop/screens/PanelShopProgressiveRewards.h"
#include "shop/screens/ProgressiveRewardsNodes.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

// Looked up anew at each use, since a shop update may replace the ladder. The returned pointer
// keeps the ladder alive while the caller works with it, and is null while there is no manager or
// no shops.
std::shared_ptr<ShopProgressiveVideoRewards> Ladder() {
    const ShopManager* manager = ShopManager::InstanceIfAwake();
    return manager && manager->Shops ? manager->Shops->ProgressiveVideoRewards : nullptr;
}

std::shared_ptr<GameEngineStore> LadderStore() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->GetStore(PanelShopProgressiveRewards::STORE_ID) : nullptr;
}

bool Redeemed(const Shop& shop, const std::string& uid) {
    return std::find(shop.RedeemedItems.begin(), shop.RedeemedItems.end(), uid) != shop.RedeemedItems.end();
}

}  // namespace

bool PopupProgressiveRewards::IsSupported() {
    const MenuManager* menus = MenuManager::Current();
    const PopupProgressiveRewards* popup = menus ? menus->PopupProgressiveRewards.Get() : nullptr;
    // Without the popup there are no tiles to fill: the ladder and its store are enough.
    return SupportedWithTiles(popup ? popup->nodes.size() : 0);
}

// Each tile needs an offer that the store sells, while offers beyond the last tile don't matter.
// Four tiles with six offers pass if the first four are sold; five tiles with four offers fail at
// index 4. With no tiles, a ladder that isn't empty and its store suffice.
bool PopupProgressiveRewards::SupportedWithTiles(size_t tiles) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !account->buildValues.videosSupported) return false;
    const std::shared_ptr<ShopProgressiveVideoRewards> ladder = Ladder();
    const std::shared_ptr<GameEngineStore> store = LadderStore();
    if (!ladder || ladder->Items.empty() || !store) return false;
    for (size_t i = 0; i < tiles; ++i) {
        if (i >= ladder->Items.size() || !ladder->Items[i] || !store->GetStoreItem(ladder->Items[i]->ItemId))
            return false;
    }
    return true;
}

void PopupProgressiveRewards::OnReloginRequested() {
    Menu::OnReloginRequested();
    PopMenu();
}

void PopupProgressiveRewards::OnMenuClosing() {
    Menu::OnMenuClosing();
    ShopManager::onShopUpdated.UnsubscribeAll(this);
}

void PopupProgressiveRewards::OnMenuOpen() {
    Menu::OnMenuOpen();
    UpdateNodes(true);
    const ShopManager* manager = ShopManager::InstanceIfAwake();
    ShowUpdating(manager && manager->isUpdating);
    // Dropping an earlier subscription first keeps a repeated opening from handling each update
    // twice.
    ShopManager::onShopUpdated.UnsubscribeAll(this);
    ShopManager::onShopUpdated.Subscribe(*this, [this] { OnShopUpdated(); });
}

// Filling stops at the first offer or tile that is missing, and later tiles stay as they were.
// Without a store or a ladder nothing is touched.
void PopupProgressiveRewards::UpdateNodes(bool updateTimeSpotPositions) {
    const std::shared_ptr<GameEngineStore> store = LadderStore();
    const std::shared_ptr<ShopProgressiveVideoRewards> ladder = Ladder();
    if (!store || !ladder) return;
    for (size_t i = 0; i < nodes.size() && i < ladder->Items.size(); ++i) {
        const std::shared_ptr<ShopItem>& offer = ladder->Items[i];
        const std::shared_ptr<GameEngineStoreItem> storeItem =
            offer ? store->GetStoreItem(offer->ItemId) : nullptr;
        ProgressiveRewardsNode* node = nodes[i].Get();
        if (!storeItem || !node) break;
        // The offer can be dereferenced here: a null offer gives a null store item, and the loop
        // has already ended on that.
        const ProgressiveRewardsNodeState state =
            ProgressiveRewardsStateOf(ladder->IsItemRedeemed(*offer, false), i, ladder->RedeemedItems.size());
        node->Owner().SetActive(
            node->Set(offer, storeItem, dynamic_cast<ShopItemDefinition*>(storeItem->itemDefinition), state));
        node->onVideoClicked =
            [popup = engine::Ref<PopupProgressiveRewards>(this)](ProgressiveRewardsNode& clicked) {
                if (popup) popup->OnVideoClicked(clicked);
            };
        if (i < timeSpots.size() && timeSpots[i]) timeSpots[i]->Initialize(!Redeemed(*ladder, offer->UID));
    }
    if (!updateTimeSpotPositions) return;
    // Runs after the tiles are filled, because each spot copies whether its tile is active. Only x
    // is taken from the tile; y and z keep the spot on its line.
    for (size_t i = 0; i < timeSpots.size() && i < nodes.size(); ++i) {
        ProgressiveRewardsTimeSpot* spot = timeSpots[i].Get();
        const ProgressiveRewardsNode* node = nodes[i].Get();
        if (!spot || !node) continue;
        const bool active = node->Owner().ActiveSelf();
        spot->Owner().SetActive(active);
        engine::Vector3 at = spot->GetTransform().Position();
        at.x = node->GetTransform().Position().x;
        spot->GetTransform().SetPosition(at);
    }
}

void PopupProgressiveRewards::ShowUpdating(bool updating) {
    if (panelTimeLine) panelTimeLine->SetActive(!updating);
    if (panelRewardNodes) panelRewardNodes->SetActive(!updating);
    if (panelUpdating) panelUpdating->SetActive(updating);
}

void PopupProgressiveRewards::SetResetTime(const std::string& resetTime) {
    if (labelResetTime) labelResetTime->SetText(resetTime);
}

void PopupProgressiveRewards::OnShopUpdated() {
    const std::shared_ptr<ShopProgressiveVideoRewards> ladder = Ladder();
    // With no time left the ladder is still being renewed, so the updating panel stays until a
    // later update brings a positive time.
    if (!ladder || ladder->RefreshTimeRemaining() <= 0) return;
    ShowUpdating(false);
    UpdateNodes(false);
}

void PopupProgressiveRewards::OnCloseClicked() {
    GameEngineAudio::ClickIfAwake();
    PopMenu();
}

void PopupProgressiveRewards::OnVideoClicked(ProgressiveRewardsNode& node) {
    node.ShowBorder(false);
    // Copied now, because the tile may hold another offer by the time the purchase finishes.
    const std::string uid = node.UID;
    PanelShopNodeSmall* reward = node.nodeItem.Get();
    ShopManager* manager = ShopManager::InstanceIfAwake();
    if (!reward || !manager) return;
    auto request = std::make_shared<ShopPurchaseRequest>();
    request->menu = this;
    request->shopItem = reward->shopItem;
    request->storeItem = reward->storeItem;
    request->shop = Ladder();
    request->showOpenAnimation = reward->showOpenAnimation;
    request->onFinished = [tile = engine::Ref<ProgressiveRewardsNode>(&node), uid](ShopPurchaseRequest&) {
        const std::shared_ptr<ShopProgressiveVideoRewards> ladder = Ladder();
        // The border comes back unless this offer was redeemed, so a cancelled video leaves the
        // tile ready to be pressed again.
        if (tile && !(ladder && Redeemed(*ladder, uid))) tile->ShowBorder(true);
    };
    manager->Purchase(std::move(request));
}

}  // namespace courtrover
