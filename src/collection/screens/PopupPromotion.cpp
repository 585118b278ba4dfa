/*
 * Shows promotions as the pages of one popup and carries a tap on an offer through to a redeem or
 * a purchase. The popup makes a node for each promotion, the node copies a layout that suits it,
 * and the layout fills its offers, which send their clicks back to the node. Pages and toggles are
 * lists in the same order with currentPage as the index into both, so they must change together.
 * Leaving the popup waits until the promotions already shown have been marked as such.
 */
#include "collection/screens/PopupPromotion.h"

#include <algorithm>
#include <utility>

#include "account/GameEngineCache.h"
#include "account/GameEngineDownload.h"
#include "account/InsufficientFunds.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/PromotionManager.h"
#include "debug/screens/PromotionDebugView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/ColorUtility.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "shop/ShopManager.h"
#include "shop/ShopPurchaseRequest.h"
#include "shop/screens/ShopTexts.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

using Area = PromotionCardArea;

GameEngineCache::Request DiskOnly() {
    return GameEngineCache::Request::DefaultPromotionImagePopup();
}

// The offer is taken for good: listed as redeemed and not for sale again and again.
bool TakenForGood(const Promotion& promotion, const ShopItem& item) {
    return promotion.IsRedeemed(item.UID) && !item.CanBuyUnlimited;
}

// Decides whether a page goes after a purchase. One offer that can be bought again and again keeps
// the page, even when the others are all redeemed.
bool BoughtOut(const Promotion& promotion) {
    const bool unlimited = std::any_of(promotion.Items.begin(), promotion.Items.end(),
                                       [](const auto& item) { return item && item->CanBuyUnlimited; });
    return promotion.AllItemsRedeemed(promotion.Items) && !unlimited;
}

// The layout kinds: how many offers each needs.
int32_t ItemsNeeded(PromotionTemplateType type) {
    // A result of 0 means the layout shows no offers: the count check then passes for any
    // promotion, and UpdatePromotion hides the offer slots.
    switch (type) {
        case PromotionTemplateType::Single:
        case PromotionTemplateType::SingleDetailed:
        case PromotionTemplateType::SingleDetailedCompare:
            return 1;
        case PromotionTemplateType::DoubleVertical:
        case PromotionTemplateType::DoubleHorizontal:
        case PromotionTemplateType::DoubleDetailed:
            return 2;
        case PromotionTemplateType::SingleCentered:
        case PromotionTemplateType::RequestAction:
            break;
    }
    return 0;
}

}  // namespace

// Gives the area of each card, so entry i of the result belongs to card i. PromotionItem::Set
// relies on that order to match cards with the pack's content.
std::vector<PromotionCardArea> PromotionCardPlacement(PromotionItemKind kind, int32_t cards) {
    std::vector<Area> areas;
    for (int32_t i = 0; i < cards; ++i) {
        switch (kind) {
            case PromotionItemKind::SingleHorizontal:
                areas.push_back(Area::Middle);
                break;
            case PromotionItemKind::DoubleHorizontal:
                // Cards alternate from the top: three cards go top, bottom, top.
                areas.push_back(i % 2 == 0 ? Area::Top : Area::Bottom);
                break;
            case PromotionItemKind::DoubleHorizontalDetailed:
                // The detailed kind starts at the bottom instead: three cards go bottom, top,
                // bottom.
                areas.push_back(i % 2 == 0 ? Area::Bottom : Area::Top);
                break;
            case PromotionItemKind::SingleDetailed:
                // The first card stands alone at the left. Up to four cards in all, the others
                // share the top; from five on they alternate, so five cards go left, top, bottom,
                // top, bottom.
                if (i == 0)
                    areas.push_back(Area::Left);
                else
                    areas.push_back(cards <= 4 || i % 2 == 1 ? Area::Top : Area::Bottom);
                break;
            case PromotionItemKind::DoubleVertical: {
                // Top, middle and bottom by the count: 6 → 2/2/2, 5 → 2/2/1, 4 → 1/2/1, 3 → 1/2, 2 → 1/1, 1
                // → 1.
                static constexpr int32_t kTop[] = {0, 1, 1, 1, 1, 2, 2};
                // Both tables are read by the card count and hold entries for 0 to 6, so MAX_CARDS
                // may not go above 6 unless they grow too.
                static constexpr int32_t kMiddle[] = {0, 0, 1, 2, 2, 2, 2};
                const int32_t n = std::min(cards, PromotionItem::MAX_CARDS);
                // This break leaves only the switch. Cards past the limit get no area, so the
                // result can be shorter than the count asked for.
                if (i >= n) break;
                // With five cards both tables give 2: cards 0 and 1 go to the top, 2 and 3 to the
                // middle, and 4 to the bottom.
                areas.push_back(i < kTop[n]                ? Area::Top
                                : i < kTop[n] + kMiddle[n] ? Area::Middle
                                                           : Area::Bottom);
                break;
            }
        }
    }
    return areas;
}

// ---- the price button ----

void ButtonPromotionItem::Set(const ShopItem& shopItem) {
    // Button and colour are put back first, because an earlier DisableAndGreyOut may have switched
    // the one off and faded the other.
    if (button) button->SetInteractable(true);
    if (!labelPrice) return;
    labelPrice->SetColor({1, 1, 1, 1});
    // An offer without a price is treated like a free one.
    if (!shopItem.price || shopItem.price->IsFree()) {
        labelPrice->SetText(GameEngineLocalization::Translate("CLAIM FREE"));
    } else if (shopItem.price->purchaseWithInApp) {
        // The store's price text can be empty, and the button then says "BUY" in place of a price.
        const std::string text = shoptext::StorePrice(shopItem.price->purchaseInApp);
        labelPrice->SetText(text.empty() ? GameEngineLocalization::Translate("BUY") : text);
    } else {
        labelPrice->SetText(shoptext::Currency(shopItem.price->Currency(), shopItem.price->purchasePrice));
    }
}

void ButtonPromotionItem::DisableAndGreyOut(const ShopItem& shopItem) {
    if (button) button->SetInteractable(false);
    if (!labelPrice) return;
    // An offer whose request action is named keeps the text that Set gave it; the others change to
    // "YOURS".
    const bool ownText = shopItem.CustomData && shopItem.CustomData->RequestAction &&
                         !shopItem.CustomData->RequestAction->Action.empty();
    if (!ownText) labelPrice->SetText(GameEngineLocalization::Translate("YOURS"));
    engine::Color color = labelPrice->GetColor();
    color.a = 0.7f;
    labelPrice->SetColor(color);
}

// ---- an offer ----

void PromotionItem::Set(std::shared_ptr<ShopItem> shopItem, const Promotion& promotion, int32_t maxCards) {
    // Can run again on the same object, as it does after a purchase, so each part is set both ways
    // and nothing is left over from the offer shown before.
    _shopItem = std::move(shopItem);
    // Areas and cards are all hidden before any is filled. The loop further down takes an inactive
    // card as a free slot, so one left on from the last call would count as taken.
    for (const auto& area : _areas) {
        if (!area) continue;
        area->Owner().SetActive(false);
        for (int i = 0; i < area->ChildCount(); ++i)
            area->GetChild(i)->Owner().SetActive(false);
    }
    if (!_shopItem) return;
    const auto& custom = _shopItem->CustomData;
    if (_labelHeader) {
        const bool header = custom && !custom->Header.empty();
        _labelHeader->Owner().SetActive(header);
        if (header) _labelHeader->SetText(custom->Header);
    }
    if (_buttonPurchase) _buttonPurchase->Set(*_shopItem);
    if (_badgeDiscountView) {
        // The discount is text: "30" is shown as "-30%", while "Free" is shown as the word alone.
        const bool discount = custom && !custom->Discount.empty();
        _badgeDiscountView->SetActive(discount);
        if (discount && _labelDiscount)
            _labelDiscount->SetText(GameEngineLocalization::Translate(
                custom->Discount == "Free" ? "Free" : "-" + custom->Discount + "%"));
    }
    // The cards: each in the first free slot of its area.
    const PromotionManager* manager = PromotionManager::InstanceIfAwake();
    // The choice yields a temporary list, which the reference keeps alive to the end of the
    // method. An offer without a card pack gets an empty list and so no cards.
    const auto& content =
        custom && custom->CardPack ? custom->CardPack->Content : std::vector<CardPackContent>{};
    // The smaller of the caller's and the offer's own card limit is passed on, together with the
    // limit the promotion's data may set. The result must not exceed the content's size, since it
    // is used to index the content below.
    const int32_t shown = manager ? manager->LimitPromotionContent(static_cast<int32_t>(content.size()),
                                                                   std::min(maxCards, _maxAmountCards),
                                                                   custom ? custom->MaxItems : std::nullopt)
                                  : 0;
    const std::vector<Area> placement = PromotionCardPlacement(kind, shown);
    for (size_t i = 0; i < placement.size(); ++i) {
        const auto index = static_cast<size_t>(placement[i]);
        engine::Transform* area = index < _areas.size() ? _areas[index].Get() : nullptr;
        if (!area) continue;
        for (int slot = 0; slot < area->ChildCount(); ++slot) {
            engine::SceneObject& card = area->GetChild(slot)->Owner();
            // An active card was taken by an earlier prize. When an area has no free card left,
            // the prize is not shown.
            if (card.ActiveSelf()) continue;
            card.SetActive(true);
            area->Owner().SetActive(true);
            if (auto* caption = card.GetTransform().Find("Caption"))
                if (auto* label = caption->Owner().GetComponent<engine::Text>()) {
                    // A prize with a currency shows its amount, any other its item id.
                    const CardPackContent& prize = content[i];
                    label->SetText(prize.Currency.empty() ? prize.ItemID
                                                          : shoptext::Currency(prize.Currency, prize.Amount));
                }
            break;
        }
    }
    // Has to come after the button's Set above, which would switch the button on again and write
    // the price over the text.
    if (TakenForGood(promotion, *_shopItem) && _buttonPurchase)
        _buttonPurchase->DisableAndGreyOut(*_shopItem);
}

// The node is handed over by UpdatePromotion; until then a click makes its sound and does nothing
// more.
void PromotionItem::OnPurchaseClicked() {
    GameEngineAudio::ClickIfAwake();
    if (node && _shopItem) node->OnPurchaseItem(_shopItem);
}

// Counts the cards that are switched on in the scene, so there is no separate count to keep in
// step with Set.
int32_t PromotionItem::ShownCards() const {
    int32_t shown = 0;
    for (const auto& area : _areas) {
        if (!area) continue;
        for (int i = 0; i < area->ChildCount(); ++i)
            shown += area->GetChild(i)->Owner().ActiveSelf() ? 1 : 0;
    }
    return shown;
}

// ---- a page's layout ----

bool PromotionTemplate::IsPromotionItemValid(const ShopItem& item) {
    return item.CustomData && item.CustomData->CardPack && item.CustomData->CardPack->HasAvailableItems();
}

bool PromotionTemplate::IsPromotionItemCountValid(const Promotion& promotion, int32_t required) {
    if (required <= 0) return true;
    // The size is checked first because the range below would otherwise run past the end of the
    // list. Offers beyond the required ones are not looked at.
    if (promotion.Items.size() < static_cast<size_t>(required)) return false;
    return std::all_of(promotion.Items.begin(), promotion.Items.begin() + required,
                       [](const auto& item) { return item && IsPromotionItemValid(*item); });
}

void PromotionTemplate::UpdatePromotion(const Promotion& promotion, PopupPromotionNode& node) {
    if (_labelHeader) {
        _labelHeader->Owner().SetActive(!promotion.CustomData.Header.empty());
        _labelHeader->SetText(promotion.CustomData.Header);
    }
    const int32_t needed = ItemsNeeded(_templateType);
    // It is all or nothing: a layout for two offers with only one valid offer shows neither, and
    // only the header remains.
    if (!IsPromotionItemCountValid(promotion, needed)) {
        for (const auto& item : _items)
            if (item) item->Owner().SetActive(false);
        return;
    }
    for (size_t i = 0; i < _items.size(); ++i) {
        PromotionItem* item = _items[i].Get();
        if (!item) continue;
        // A slot past the needed count is hidden, so with one offer needed slot 0 is filled and
        // slot 1 is switched off. The check above ensures that the items read here exist and are
        // not null.
        const bool used = i < static_cast<size_t>(needed);
        item->Owner().SetActive(used);
        if (!used) continue;
        item->node = &node;
        item->Set(promotion.Items[i], promotion, item->_maxAmountCards);
    }
}

void PromotionTemplate::SetRemainingTime(int32_t seconds) {
    if (!_labelExpire) return;
    const std::string left =
        GameEngineMisc::SecondsToRemainingTimeStringShort(seconds, GameEngineLocalization::Translate("NOW"));
    const engine::FormatArg arguments[] = {left};
    const std::string text = GameEngineLocalization::Translate("{0}", arguments);
    _labelExpire->Owner().SetActive(!text.empty());
    _labelExpire->SetText(text);
}

void PromotionTemplate::HideRemainingTime() {
    if (_labelExpire) _labelExpire->Owner().SetActive(false);
}

void PromotionTemplate::SetRemainingTimeStyle(const std::optional<GameEngineStyle>& style) {
    if (!_labelExpire || !style || !style->Color) return;
    // A colour that cannot be read leaves the label's colour as it was.
    if (const auto color = engine::ColorUtility::TryParseHtmlString(*style->Color))
        _labelExpire->SetColor(*color);
}

void PromotionTemplate::SetBackgroundTexture(std::shared_ptr<engine::Texture2D> picture) {
    if (_background) _background->SetTexture(std::move(picture));
}

void PromotionTemplate::FreeResources() {
    if (_background) _background->SetTexture(nullptr);
}

// ---- a page ----

void PopupPromotionNode::Awake() {
    // The name has to match the one given to InvokeRepeating and CancelInvoke.
    BindInvoke("UpdateTime", [this] { UpdateTime(); });
}

void PopupPromotionNode::OnDestroy() {
    FreeResources();
}

// Needs a promotion that is not null, and _popupPromotion set beforehand, because LoadPicture
// queues its disk read through the popup.
void PopupPromotionNode::SetPromotion(std::shared_ptr<Promotion> promotion, bool showImmediately) {
    _promotion = std::move(promotion);
    // The last layout of the promotion's kind, else the first one.
    const engine::Template* chosen =
        _promotionTemplates.empty() ? nullptr : _promotionTemplates.front().second;
    const std::string& wanted = _promotion->CustomData.Template;
    for (const auto& [type, candidate] : _promotionTemplates)
        if (candidate && engine::EnumToName(type).value_or("") == wanted) chosen = candidate;
    if (chosen && _content) {
        engine::SceneObject& copy = engine::Instantiate(*chosen, _content.Get());
        _promotionTemplate = copy.GetComponent<PromotionTemplate>();
        // The copy stays hidden while it is filled; OnPicture switches it on once its background
        // is there.
        copy.SetActive(false);
    }
    if (_debugView) {
        _debugView->SetVisibility(!GameEngine::IsProductionBuild());
        _debugView->SetName(_promotion->Store + "\n" + _promotion->Name);
    }
    LoadPicture(showImmediately);
    UpdatePromotion();
    UpdateTime();
    InvokeRepeating("UpdateTime", kUpdateSeconds, kUpdateSeconds);
}

void PopupPromotionNode::LoadPicture(bool showImmediately) {
    if (_panelSpinner) _panelSpinner->SetActive(true);
    const std::string url = _promotion->CustomData.UrlPromotion;
    const engine::Ref<PopupPromotionNode> self(this);
    // The picture can arrive after the page is gone; the Ref is tested so that it is then dropped.
    auto deliver = [self](std::shared_ptr<engine::Texture2D> picture) {
        if (self) self->OnPicture(std::move(picture));
    };
    GameEngineDownload* download = GameEngineDownload::Instance();
    // Captures its values rather than the page, since it may run from the popup's queue much
    // later.
    auto fetch = [download, url, deliver] {
        if (download)
            download->DownloadImage(
                url,
                [deliver](std::shared_ptr<engine::Texture2D> picture, GameEngineCache::Result) {
                    deliver(picture);
                },
                DiskOnly());
    };
    // The page to be shown first goes straight to the download call and does not wait behind the
    // others in the queue. The same way is taken when there is no cache or no popup to queue with.
    if (showImmediately || !GameEngineCache::InstanceIfAwake() || !_popupPromotion) return fetch();
    // The disk is tried first, and a null picture falls back to the download.
    _popupPromotion->ReadPagePicture(url, [deliver, fetch](std::shared_ptr<engine::Texture2D> picture) {
        if (picture) return deliver(std::move(picture));
        fetch();
    });
}

void PopupPromotionNode::OnPicture(std::shared_ptr<engine::Texture2D> picture) {
    // Without a picture the spinner keeps running and the layout stays hidden.
    if (!picture || !_promotionTemplate) return;
    // The background is set before the layout is switched on, so the page does not appear without
    // it.
    _promotionTemplate->SetBackgroundTexture(std::move(picture));
    if (_panelSpinner) _panelSpinner->SetActive(false);
    _promotionTemplate->Owner().SetActive(true);
}

void PopupPromotionNode::UpdatePromotion() {
    if (!_promotionTemplate || !_promotion) return;
    _promotionTemplate->UpdatePromotion(*_promotion, *this);
    _promotionTemplate->SetRemainingTimeStyle(_promotion->CustomData.StyleExpire);
}

void PopupPromotionNode::UpdateTime() {
    if (!_promotionTemplate || !_promotion) return;
    // A promotion without an end shows no time, unless debugExpired forces the expired state on
    // it.
    if (!_promotion->WillExpire() && !debugExpired) return _promotionTemplate->HideRemainingTime();
    const int32_t left = _promotion->ExpireTimeRemaining();
    if (left <= 0 || debugExpired) return SetExpired();
    _promotionTemplate->SetRemainingTime(left);
}

void PopupPromotionNode::SetExpired() {
    // The timer is stopped first so that it does not call again for a page on its way out.
    // PromotionRemove destroys this page, so it stays the last step.
    CancelInvoke("UpdateTime");
    if (_promotionTemplate) _promotionTemplate->SetRemainingTime(0);
    if (_popupPromotion) _popupPromotion->PromotionRemove(*this);
}

void PopupPromotionNode::Popup() {
    // A page reports itself once, so paging back to it does not mark the promotion again. Opening
    // the popup anew builds new pages, which report again.
    if (didPopup || !_promotion) return;
    didPopup = true;
    if (_popupPromotion) _popupPromotion->MarkAsPopedUp(*_promotion);
}

void PopupPromotionNode::OnCloseClicked() {
    GameEngineAudio::ClickIfAwake();
    if (_popupPromotion) _popupPromotion->PromotionClose(*this);
}

void PopupPromotionNode::FreeResources() {
    if (_promotionTemplate) _promotionTemplate->FreeResources();
}

// Takes one of three ways: the debug case shows the missing funds menu, a request action is handed
// to the menu manager, and anything else becomes a shop purchase.
void PopupPromotionNode::OnPurchaseItem(const std::shared_ptr<ShopItem>& shopItem) {
    if (!_promotion || !shopItem || !_popupPromotion) return;
    // Tested again here, against the promotion held now, so a click on an offer that is already
    // taken starts nothing.
    if (TakenForGood(*_promotion, *shopItem)) return;
    PopupPromotion& popup = *_popupPromotion;
    MenuManager* menus = MenuManager::Current();
    if (debugInsufficientFunds) {
        popup.Close(false);
        if (menus) menus->ShowInsufficientFunds(InsufficientFunds{"CN", 100, 100}, {});
        return;
    }
    // Logged before the ways part, so that request actions and purchases both count as clicks.
    if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
        analytics->ClickPromotion(*_promotion, popup.context, popup.impression, shopItem.get());
    const engine::Ref<PopupPromotionNode> self(this);
    if (shopItem->CustomData && shopItem->CustomData->RequestAction) {
        const RequestAction& action = *shopItem->CustomData->RequestAction;
        if (menus) menus->SetRequestAction(action);
        // Without a redeem the popup can close at once. With one, the spinner stays until the
        // redeem calls back, and only then does the popup close.
        if (!action.Redeem) return popup.PromotionClose(*this);
        popup.ShowSpinner(GameEngineLocalization::Translate(PopupPromotion::kUpdatingText), -1);
        PromotionManager* manager = PromotionManager::Instance();
        manager->Redeem(*_promotion, [self] {
            if (!self || !self->_popupPromotion) return;
            self->_popupPromotion->HideSpinner();
            self->_popupPromotion->PromotionClose(*self);
        });
        return;
    }
    // The request outlives this call, so its callbacks hold a Ref to the page and test it before
    // they touch the page or its popup.
    auto request = std::make_shared<ShopPurchaseRequest>();
    request->menu = &popup;
    request->shopItem = shopItem;
    request->storeItem = shopItem->storeItem;
    request->shop = _promotion;
    request->showOpenAnimation = true;
    request->adPlacementId = "Promotion";
    request->onInsufficientFunds = [self](ShopPurchaseRequest&, const InsufficientFunds& funds) {
        if (!self || !self->_popupPromotion) return;
        self->_popupPromotion->Close(false);
        if (MenuManager* shown = MenuManager::Current()) shown->ShowInsufficientFunds(funds, {});
    };
    request->onFinished = [self](ShopPurchaseRequest& done) {
        if (!self || !self->_promotion) return;
        PromotionManager* manager = PromotionManager::InstanceIfAwake();
        // Only the event depends on success. The steps after it also run when the purchase failed.
        if (done.result.Success && manager)
            manager->SendPromotionEvent("Purchased", *self->_promotion, done.shopItem.get(),
                                        done.storeItem.get());
        // The reply may have replaced the list: the page follows the promotion held now.
        Promotion* held = manager ? manager->GetPromotionWithStore(self->_promotion->Store) : nullptr;
        // The page stays while the manager still holds the promotion and something in it can be
        // bought; otherwise it is removed.
        if (held && !BoughtOut(*held)) {
            // Takes shared ownership of the promotion held now, so the page can go on using it if
            // the list is replaced again.
            self->_promotion = std::static_pointer_cast<Promotion>(held->shared_from_this());
            self->UpdatePromotion();
            return;
        }
        self->CancelInvoke("UpdateTime");
        if (self->_popupPromotion) self->_popupPromotion->PromotionRemove(*self);
    };
    if (ShopManager* shops = ShopManager::Instance()) shops->Purchase(std::move(request));
}

// ---- the popup ----

void PopupPromotion::Awake() {
    Menu::Awake();
    // A template that is already set is kept. Without the node template AddPromotion makes no
    // pages, and the popup closes as soon as it opens.
    if (!templatePromotionNode) templatePromotionNode = engine::Templates::Find(kNodeTemplate);
    if (!templatePaginationToggle) templatePaginationToggle = engine::Templates::Find(kToggleTemplate);
}

void PopupPromotion::OnMenuOpen() {
    Menu::OnMenuOpen();
    markAsPopedUpInProgress = 0;
    onClose = nullptr;
    // initialPromotion must be set before the menu opens: building uses it to choose which picture
    // loads directly, and the popup closes again when no page matches it.
    BuildPromotions();
    UpdateButtons();
    PopupPromotionNode* initial = initialPromotion ? GetPopupPromotionNode(*initialPromotion) : nullptr;
    if (!initial) return Close(true);
    ShowPage(static_cast<size_t>(
        std::find(pages.begin(), pages.end(), engine::Ref<PopupPromotionNode>(initial)) - pages.begin()));
}

void PopupPromotion::OnReloginRequested() {
    Menu::OnReloginRequested();
    PopMenu();
}

void PopupPromotion::OnMenuClosed() {
    ClearPages();
    Menu::OnMenuClosed();
}

// A reader that is already running picks up the new entry on its next round, so no second one is
// started beside it.
void PopupPromotion::ReadPagePicture(std::string url, PictureCallback onRead) {
    _pagePictures.push_back({std::move(url), std::move(onRead)});
    if (!_pagePictureReader.IsRunning()) _pagePictureReader = StartRoutine(ReadPagePictures());
}

// Each read waits for its file and decodes it when it arrives; reading the next only then keeps ten pages'
// decodes from landing in one frame.
engine::Routine PopupPromotion::ReadPagePictures() {
    while (!_pagePictures.empty()) {
        // The entry is taken off the queue before the wait, as more pages can add theirs while the
        // routine is suspended.
        PagePicture next = std::move(_pagePictures.front());
        _pagePictures.pop_front();
        GameEngineCache* cache = GameEngineCache::InstanceIfAwake();
        if (!cache) {
            // Answering with null sends the page on to its download instead of leaving it without
            // an answer.
            next.onRead(nullptr);
            continue;
        }
        co_await cache->GetTexture2DFromDiskAsync(std::move(next.url), std::move(next.onRead));
    }
}

void PopupPromotion::ClearPages() {
    // Reading is stopped and the queue emptied before the pages go, so no picture is read for a
    // page that is being destroyed.
    if (_pagePictureReader) StopRoutine(_pagePictureReader);
    _pagePictureReader = {};
    _pagePictures.clear();
    for (const auto& page : pages)
        if (page) {
            page->FreeResources();
            engine::Destroy(page->Owner());
        }
    for (const auto& toggle : toggles)
        if (toggle) engine::Destroy(*toggle);
    pages.clear();
    toggles.clear();
    currentPage = 0;
}

void PopupPromotion::BuildPromotions() {
    // Old pages go first, so opening the popup again does not show promotions twice.
    ClearPages();
    const PromotionManager* manager = PromotionManager::InstanceIfAwake();
    if (!manager) return;
    for (const auto& promotion : manager->GetPopupPromotions())
        AddPromotion(promotion);
}

void PopupPromotion::AddPromotion(std::shared_ptr<Promotion> promo) {
    if (!templatePromotionNode || !scrollRect) return;
    engine::SceneObject& made = engine::Instantiate(*templatePromotionNode, scrollRect.Get());
    made.SetName("PopupPromotionNode_" + promo->Name);
    // Pages start hidden; ShowPage switches on the one that is wanted.
    made.SetActive(false);
    auto* node = made.GetComponent<PopupPromotionNode>();
    if (!node) return;
    // Must be set before SetPromotion, which already reaches for the popup when it loads the
    // picture.
    node->_popupPromotion = this;
    const bool initial = initialPromotion && initialPromotion->Store == promo->Store;
    pages.emplace_back(node);
    // The promotion is moved away here, so the comparison with the initial one comes before, and
    // the toggle below takes its name from the node.
    node->SetPromotion(std::move(promo), initial);
    if (templatePaginationToggle && transformPagination) {
        engine::SceneObject& toggle =
            engine::Instantiate(*templatePaginationToggle, transformPagination.Get());
        toggle.SetName("Toggle_" + node->_promotion->Name);
        toggles.emplace_back(&toggle);
    }
}

void PopupPromotion::UpdateButtons() {
    const bool several = pages.size() > 1;
    if (buttonNext) buttonNext->Owner().SetActive(several);
    if (buttonPrev) buttonPrev->Owner().SetActive(several);
}

// Pages are matched by store and not by object, because a reply can replace the promotion objects
// while the store stays the same.
PopupPromotionNode* PopupPromotion::GetPopupPromotionNode(const Promotion& promo) const {
    for (const auto& page : pages)
        if (page && page->_promotion && page->_promotion->Store == promo.Store) return page.Get();
    return nullptr;
}

PopupPromotionNode* PopupPromotion::CurrentNode() const {
    return currentPage < pages.size() ? pages[currentPage].Get() : nullptr;
}

void PopupPromotion::ShowPage(size_t index) {
    if (pages.empty()) return;
    // An index past the end shows the last page: 9 with three pages becomes 2.
    currentPage = std::min(index, pages.size() - 1);
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->Owner().SetActive(i == currentPage);
    for (size_t i = 0; i < toggles.size(); ++i)
        if (auto* mark = toggles[i] ? toggles[i]->GetTransform().Find("Checkmark") : nullptr)
            mark->Owner().SetActive(i == currentPage);
    // Null stands for the current page, which is reported as shown if it has not been yet.
    PromotionPopedUp(nullptr);
}

void PopupPromotion::PromotionPopedUp(PopupPromotionNode* node) {
    if (!node) node = CurrentNode();
    if (node) node->Popup();
}

void PopupPromotion::MarkAsPopedUp(Promotion& promotion) {
    // Counted before the call, so the count is right even if the callback runs at once.
    ++markAsPopedUpInProgress;
    const engine::Ref<PopupPromotion> self(this);
    promotion.MarkAsPopedUp([self] {
        if (!self) return;
        --self->markAsPopedUpInProgress;
        // The last mark to finish runs the close that was held back. The callback is moved out and
        // the member cleared first, so that closing does not find it still set.
        if (self->markAsPopedUpInProgress <= 0 && self->onClose) {
            auto close = std::move(self->onClose);
            self->onClose = nullptr;
            close();
        }
    });
}

void PopupPromotion::Close(bool notifyOnPoped) {
    const auto leave = [this, notifyOnPoped] {
        (void)notifyOnPoped;
        PopMenu();
    };
    // With no mark under way the popup leaves at once; otherwise it shows the spinner and leaves
    // from the last mark's callback.
    if (markAsPopedUpInProgress <= 0) return leave();
    ShowSpinner(GameEngineLocalization::Translate(kUpdatingText), -1);
    const engine::Ref<PopupPromotion> self(this);
    // A second close replaces the waiting one, so the popup is still popped only once.
    onClose = [self, leave] {
        if (!self) return;
        self->HideSpinner();
        leave();
    };
}

void PopupPromotion::PromotionRemove(PopupPromotionNode& node) {
    const auto found = std::find(pages.begin(), pages.end(), engine::Ref<PopupPromotionNode>(&node));
    // A page that is no longer listed is ignored, so a second removal does nothing.
    if (found == pages.end()) return;
    const auto index = static_cast<size_t>(found - pages.begin());
    // The toggle at the same index goes too, which keeps both lists in step.
    if (index < toggles.size()) {
        if (toggles[index]) engine::Destroy(*toggles[index]);
        toggles.erase(toggles.begin() + static_cast<std::ptrdiff_t>(index));
    }
    node.FreeResources();
    engine::Destroy(node.Owner());
    pages.erase(found);
    if (pages.empty()) return Close(true);
    UpdateButtons();
    // Keeps the same page in view where it can. With pages 0 to 2 and page 2 showing, removing
    // page 0 moves the index to 1, still the same page. Removing page 2 itself also gives 1, now
    // the page before it. Removing page 1 while it shows keeps 1, which is then the page after it.
    ShowPage(index < currentPage || currentPage >= pages.size() ? currentPage - (currentPage > 0 ? 1 : 0)
                                                                : currentPage);
}

void PopupPromotion::PromotionClose(PopupPromotionNode&) {
    const MenuManager* menus = MenuManager::Current();
    // Closes the whole popup, whichever page asked, but only while it is the current menu, so that
    // another menu opened meanwhile is not popped in its place.
    if (!menus || menus->CurrentMenu.Get() == this) Close(true);
}

void PopupPromotion::OnNextClicked() {
    GameEngineAudio::ClickIfAwake();
    // Wraps round: after the last of three pages, (2 + 1) % 3 gives page 0.
    if (!pages.empty()) ShowPage((currentPage + 1) % pages.size());
}

void PopupPromotion::OnPrevClicked() {
    GameEngineAudio::ClickIfAwake();
    // The size is added before taking 1 off because the index is unsigned and must not drop below
    // 0: from page 0 of three, (0 + 3 - 1) % 3 gives page 2.
    if (!pages.empty()) ShowPage((currentPage + pages.size() - 1) % pages.size());
}

void PopupPromotion::OnBackClicked() {
    GameEngineAudio::ClickIfAwake();
    Close(true);
}

}  // namespace courtrover
