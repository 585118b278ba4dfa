/*
 * Fills a promotion tile and runs it until its offer ends. SetPromotion stores the promotion,
 * picks the price button or the open button and starts a repeating UpdateTime. Each tick either
 * rewrites the countdown or hands over to SetExpired, which stops the timer, hides the tile, lets
 * the shop recheck its visibility and destroys the tile's object. Presses are passed on to
 * onPurchase, so the buying or opening itself is left to whoever set that callback.
 */
#include "shop/screens/PanelPromoSmall.h"

#include <utility>

#include "account/GameEngineItemDefinition.h"
#include "account/GameEngineItemPrice.h"
#include "account/GameEngineStore.h"
#include "collection/Promotion.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "shop/ShopItem.h"
#include "shop/ShopManager.h"
#include "shop/screens/PopupShop.h"
#include "shop/screens/ShopTexts.h"
#include "ui/EffectGrayscale.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

using shoptext::Show;
using shoptext::Write;

constexpr const char* kUpdateTime = "UpdateTime";

}  // namespace

void PanelPromoSmall::Awake() {
    BindInvoke(kUpdateTime, [this] { UpdateTime(); });
}

bool PanelPromoSmall::IsInstantPurchase(const Promotion& promotion) {
    return promotion.CustomData.InstantPurchase;
}

void PanelPromoSmall::SetPromotion(std::shared_ptr<Promotion> shown) {
    // Read before the move in the next call, which leaves this pointer empty. A null promotion
    // counts as not instant.
    const bool instant = shown && IsInstantPurchase(*shown);
    SetPromotion(std::move(shown), instant);
}

void PanelPromoSmall::SetPromotion(std::shared_ptr<Promotion> shown, bool instantPurchase) {
    promotion = std::move(shown);
    // Brings back full opacity and touch, which SetExpired and DisableAndGreyOut take away.
    if (canvasGroup) {
        canvasGroup->SetAlpha(1);
        canvasGroup->SetInteractable(true);
    }
    // Both buttons are hidden first, so a tile that is given another promotion can't keep the
    // previous one's button. A null promotion leaves both hidden.
    Show(buttonPurchase.Get(), false);
    Show(buttonOpen.Get(), false);
    if (promotion) {
        const PromotionCustomData& look = promotion->CustomData;
        Write(labelTitle.Get(),
              GameEngineLocalization::Translate(look.Title.empty() ? promotion->Name : look.Title));
        // Without a line of its own the template's stays.
        if (!look.SubTitle.empty())
            Write(labelSubTitle.Get(), GameEngineLocalization::Translate(look.SubTitle));
        if (instantPurchase) {
            ShowPrice();
        } else {
            Show(buttonOpen.Get(), true);
        }
    }
    if (labelExpire) {
        labelExpire->Owner().SetActive(false);
        // Cancelling first keeps a second SetPromotion from adding another timer. The timer starts
        // before the direct UpdateTime call because that call may reach SetExpired, whose
        // CancelInvoke must find it already running.
        CancelInvoke(kUpdateTime);
        InvokeRepeating(kUpdateTime, kUpdateSeconds, kUpdateSeconds);
        UpdateTime();
    }
    Show(panelBadgeNew.Get(), false);
}

// Needs a promotion to be set, as it reads the items without a check; SetPromotion calls it inside
// its own null check. The first item alone decides the price shown.
void PanelPromoSmall::ShowPrice() {
    const std::shared_ptr<ShopItem> item = promotion->Items.empty() ? nullptr : promotion->Items.front();
    const GameEngineStoreItem* store = item ? item->storeItem.get() : nullptr;
    const std::optional<GameEngineItemPrice> price =
        ShopManager::GetPrice(item.get(), store, store ? store->itemDefinition : nullptr);
    Show(buttonPurchase.Get(), true);
    if (!price || price->IsFree()) {
        Write(labelPrice.Get(), GameEngineLocalization::Translate("CLAIM FREE"));
    } else if (!price->purchaseWithVirtualCurrency) {
        // Real-money prices are looked up by the store item's ID, with an empty ID passed when
        // there is no definition; virtual prices are written from the currency and amount in the
        // price itself.
        Write(labelPrice.Get(),
              shoptext::StorePrice(store && store->itemDefinition ? store->itemDefinition->itemID
                                                                  : std::string()));
    } else {
        Write(labelPrice.Get(), shoptext::Currency(price->Currency(), price->purchasePrice));
    }
}

void PanelPromoSmall::UpdateTime() {
    if (!labelExpire) return;
    // A promotion without an end never reaches SetExpired from here, even when all its items are
    // taken.
    if (!promotion || !promotion->WillExpire()) {
        labelExpire->Owner().SetActive(false);
        return;
    }
    const int32_t seconds = promotion->ExpireTimeRemaining();
    // Both conditions must hold for the tile to stay: with 120 seconds left but every item
    // redeemed it still expires now.
    if (seconds > 0 && !promotion->AllItemsRedeemed(promotion->Items)) {
        labelExpire->Owner().SetActive(true);
        labelExpire->SetText(GameEngineMisc::SecondsToRemainingTimeStringShort(seconds, "NOW"));
        return;
    }
    SetExpired();
}

void PanelPromoSmall::SetExpired() {
    if (canvasGroup) {
        canvasGroup->SetAlpha(kExpiredAlpha);
        canvasGroup->SetInteractable(false);
    }
    CancelInvoke(kUpdateTime);
    Write(labelExpire.Get(), GameEngineLocalization::Translate("EXPIRED"));
    // Hidden before the shop rechecks its visibility, so that a count of active tiles, such as
    // PanelShop::ActiveContentCount, leaves this one out. Destroying comes last because the steps
    // above still use the tile.
    Owner().SetActive(false);
    MenuManager* menus = MenuManager::Current();
    if (PopupShop* shop = menus ? menus->PopupShop.Get() : nullptr) shop->UpdateStoreVisibility();
    engine::Destroy(Owner());
}

void PanelPromoSmall::OnClicked() {
    GameEngineAudio::ClickIfAwake();
    // The layout wires both the price button and the open button to this method, so the callback
    // has to tell buying from opening.
    if (onPurchase) onPurchase();
}

void PanelPromoSmall::DisableAndGreyOut() {
    if (effectGrayscale) effectGrayscale->Grayscale(true);
    if (canvasGroup) canvasGroup->SetInteractable(false);
}

}  // namespace courtrover
