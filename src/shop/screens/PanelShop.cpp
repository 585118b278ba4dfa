/*
 * Runs the common life of a shop panel: its tiles, its countdown, the expired state and the notice
 * about missing currency. UpdateStore clears the old tiles and starts a repeating UpdateTime,
 * which shows the time left or calls SetExpired; that swaps the tiles for a countdown to the next
 * deals and, once those are due, asks the shop manager for an update. Release stops the timer and
 * drops the tiles. MakeTileObject, Resize and ConfirmThen are the building blocks for filling the
 * panel and for buying from it.
 */
#include "shop/screens/PanelShop.h"

#include <utility>

#include "account/GameEngineItemDefinition.h"
#include "account/GameEngineStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "sdk/playfab/PlayFabModels.h"
#include "shop/ShopItem.h"
#include "shop/ShopManager.h"
#include "ui/GameEngineTabLayoutButton.h"
#include "ui/PanelAnimation.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {
constexpr const char* kUpdateTime = "UpdateTime";

void SetActive(engine::RectTransform* rect, bool active) {
    if (rect) rect->Owner().SetActive(active);
}
}  // namespace

void PanelShop::Awake() {
    BindInvoke(kUpdateTime, [this] { UpdateTime(); });
}

void PanelShop::Start() {
    isUpdating = false;
    HideNotice();
}

void PanelShop::OnDestroy() {
    // Stops the fade before the panel goes, since the tween has the panel as its target.
    if (noticeFade_) noticeFade_->Kill();
}

void PanelShop::UpdateStore() {
    // With unchangeContent set the tiles stay as they are, here and in Release.
    if (!unchangeContent) DestroyContent();
    // Undoes SetExpired, which hides the content; the expired panel is hidden again below.
    SetActive(content.Get(), true);
    if (panelExpire) {
        SetActive(panelExpire.Get(), false);
        SetActive(panelExpired.Get(), false);
        // Cancelled before it is started again, so repeated updates leave one timer running. The
        // direct call then fills the label without waiting for the first tick.
        CancelInvoke(kUpdateTime);
        InvokeRepeating(kUpdateTime, kTimerSeconds, kTimerSeconds);
        UpdateTime();
    }
    if (tabLayoutButton) tabLayoutButton->ShowBadge(false);
}

void PanelShop::UpdateStoreVisibility() {
    // The tab follows the number of active tiles, so call this after tiles have been added, hidden
    // or dropped.
    if (tabLayoutButton) tabLayoutButton->Owner().SetActive(ActiveContentCount() > 0);
}

void PanelShop::ShowOutOfCurrency(const std::optional<std::string>& text) {
    if (!panelOutOfCurrency) return;
    // No text means hide the notice now; an empty string is still a text and shows the notice.
    if (!text) {
        HideNotice();
        return;
    }
    if (labelOufOfCurrency) labelOufOfCurrency->SetText(*text);
    panelOutOfCurrency->Owner().SetActive(true);
    panelOutOfCurrency->SetAlpha(1);
    // A fade left from an earlier notice would go on lowering the alpha just set to 1 and hide the
    // new notice too early, so it is killed before the next one starts.
    if (noticeFade_) noticeFade_->Kill();
    noticeFade_ = engine::Tween::Fade(*panelOutOfCurrency, 0, kNoticeFadeSeconds);
    // The delay keeps the notice fully visible before the fade begins. The callback holds its own
    // reference to the notice and checks it, because the notice may be gone by the time the fade
    // completes.
    noticeFade_->SetDelay(kNoticeFullSeconds).SetTarget(*this).OnComplete([notice = panelOutOfCurrency] {
        if (notice) notice->Owner().SetActive(false);
    });
}

void PanelShop::HideNotice() {
    if (noticeFade_) noticeFade_->Kill();
    noticeFade_.reset();
    if (panelOutOfCurrency) panelOutOfCurrency->Owner().SetActive(false);
}

void PanelShop::SetExpired() {
    // A panel that is not visible changes nothing and requests nothing. The timer calls again on
    // its next tick, so the panel catches up once it is shown.
    if (!Owner().ActiveInHierarchy() || !CanSetExpired()) return;
    SetActive(panelExpired.Get(), true);
    SetActive(content.Get(), false);
    const int32_t refresh = GetRefreshTime();
    if (refresh > 0) {
        if (labelRefreshTime)
            labelRefreshTime->SetText("NEW DEALS AVAILABLE IN\n" +
                                      GameEngineMisc::SecondsToRemainingTimeStringShort(refresh, "NOW"));
        return;
    }
    if (labelRefreshTime) labelRefreshTime->SetText(GameEngineLocalization::Translate("UPDATING") + "...");
    // UpdateTime comes back here on every tick while the refresh is due, so without this flag each
    // tick would start another shop update.
    if (isUpdating) return;
    ShopManager* shops = ShopManager::InstanceIfAwake();
    if (!shops) return;
    isUpdating = true;
    // The callback may run after the panel is destroyed, so it holds a Ref and tests it rather
    // than using this. The flag is set before the call, so a callback that runs at once still
    // leaves it cleared.
    shops->UpdateShop([panel = engine::Ref<PanelShop>(this)] {
        if (panel) panel->isUpdating = false;
    });
}

void PanelShop::UpdateTime() {
    const int32_t seconds = GetExpireTime();
    if (!panelExpire) return;
    // A panel without an end hides its countdown and never expires, even with all its items
    // redeemed.
    if (!WillExpire()) {
        SetActive(panelExpire.Get(), false);
        return;
    }
    if (seconds > 0 && !AllItemsRedeemed()) {
        SetActive(panelExpire.Get(), true);
        if (labelExpire)
            labelExpire->SetText(GameEngineMisc::SecondsToRemainingTimeStringShort(seconds, "NOW"));
        return;
    }
    // The timer is not cancelled here: the following ticks keep the refresh countdown moving and
    // notice when the update is due.
    SetExpired();
    SetActive(panelExpire.Get(), false);
}

void PanelShop::Release() {
    CancelInvoke(kUpdateTime);
    if (!unchangeContent) DestroyContent();
}

void PanelShop::Resize(int32_t count) {
    if (!gridLayoutGroup || !layoutElement) return;
    // Tiles stand in two rows once there are more than two, so the columns are half the count
    // rounded up: 3 and 4 tiles give 2 columns, 5 gives (5 - 1) / 2 + 1 = 3. Counts up to 2 use
    // one column, which also keeps 0 from giving an odd result.
    const int32_t columns = count <= 2 ? 1 : (count - 1) / 2 + 1;
    const engine::RectOffset& padding = gridLayoutGroup->Padding();
    // Cells, the gaps between them and both side paddings: 3 columns of 200 with a spacing of 10
    // and paddings of 20 make 600 + 20 + 40 = 660.
    const float width =
        gridLayoutGroup->CellSize().x * static_cast<float>(columns) + static_cast<float>(padding.left) +
        gridLayoutGroup->Spacing().x * static_cast<float>(columns - 1) + static_cast<float>(padding.right);
    // An unchanged width is not set again, which spares the layout needless work.
    if (layoutElement->PreferredWidth() != width) layoutElement->SetPreferredWidth(width);
    // A one-column panel is too narrow for its title and its time on one line: the time goes under the
    // title, above the column its centred tiles leave free.
    if (panelExpire)
        panelExpire->SetAnchoredPosition({panelExpire->AnchoredPosition().x, columns == 1 ? -84.f : -20.f});
    gridLayoutGroup->SetChildAlignment(count < 3 ? engine::TextAnchor::MiddleCenter
                                                 : engine::TextAnchor::UpperCenter);
}

void PanelShop::PlayEntryAnimation() {
    if (panelAnimation) panelAnimation->Animate({}, {});
}

int32_t PanelShop::ActiveContentCount() const {
    if (!content) return 0;
    int32_t count = 0;
    // Looks at each tile's own active flag and not at its parents', so the count stays right while
    // SetExpired has the content hidden.
    for (const engine::Transform* child : content->Children())
        if (child->Owner().ActiveSelf()) ++count;
    return count;
}

// Returns null without a template or a content panel, so callers must check before filling the
// tile. The new object belongs to the content panel, and DestroyContent removes it with the
// others.
engine::SceneObject* PanelShop::MakeTileObject(const engine::Template* prefab) {
    if (!prefab || !content) return nullptr;
    engine::SceneObject& made = engine::Instantiate(*prefab, content.Get());
    made.GetTransform().SetLocalScale({1, 1, 1});
    return &made;
}

void PanelShop::DropTile(engine::SceneObject& tile) {
    // Hidden and detached before it is destroyed, so that neither the layout nor
    // ActiveContentCount sees the tile any more, whenever the destruction takes effect.
    tile.SetActive(false);
    tile.GetTransform().SetParent(nullptr, false);
    engine::Destroy(tile);
}

void PanelShop::DestroyContent() {
    if (!content) return;
    // DropTile takes each child out of the content, so the loop walks a copy of the list and not
    // one that shrinks under it.
    const std::vector<engine::Transform*> children = content->Children();
    for (engine::Transform* child : children)
        DropTile(child->Owner());
}

void PanelShop::ConfirmThen(DialogConfirmPurchase::ConfirmationType type, std::shared_ptr<ShopItem> shopItem,
                            std::shared_ptr<GameEngineStoreItem> storeItem, std::function<void()> purchase) {
    const auto* definition = storeItem ? storeItem->itemDefinition : nullptr;
    const std::optional<GameEngineItemPrice> price =
        ShopManager::GetPrice(shopItem.get(), storeItem.get(), definition);
    MenuManager* menus = MenuManager::Current();
    // The purchase runs at once when there is no price, when the price needs no confirmation or
    // when no menu can show the dialog. Otherwise it is handed to the dialog and not called here.
    if (!price || !price->RequiresConfirmation() || !menus) {
        purchase();
        return;
    }
    // Built in a statement of its own because the call below moves shopItem away, and the order in
    // which a call's arguments are evaluated is not fixed.
    std::shared_ptr<playfab::StoreItem> sold = SoldRecordOf(shopItem.get(), storeItem.get());
    menus->ShowConfirmPurchaseDialog(type, std::move(shopItem), std::move(sold), nullptr,
                                     std::move(purchase));
}

std::shared_ptr<playfab::StoreItem> PanelShop::SoldRecordOf(const ShopItem* shopItem,
                                                            const GameEngineStoreItem* storeItem) {
    const auto* definition = storeItem ? storeItem->itemDefinition : nullptr;
    // No definition means no item ID to record, so the dialog is given a null record.
    if (!definition) return nullptr;
    auto sold = std::make_shared<playfab::StoreItem>();
    sold->ItemId = definition->itemID;
    // The dialog's preview shows the price the tile did.
    const std::optional<GameEngineItemPrice> price = ShopManager::GetPrice(shopItem, storeItem, definition);
    // Only a price in a named virtual currency is recorded: 250 of a currency becomes a one-entry
    // map from its code to 250. For any other price the map stays unset, and the record carries
    // just the item ID.
    if (price && price->purchaseWithVirtualCurrency && !price->Currency().empty())
        sold->VirtualCurrencyPrices.emplace()[price->Currency()] =
            static_cast<uint32_t>(price->purchasePrice);
    return sold;
}

}  // namespace courtrover
