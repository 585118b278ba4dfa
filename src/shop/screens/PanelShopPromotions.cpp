#include "shop/screens/PanelShopPromotions.h"

#include <utility>

#include "account/GameEngineItemPrice.h"
#include "collection/Promotion.h"
#include "collection/PromotionManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "shop/screens/ShopTexts.h"

namespace courtrover {

namespace {

// What the button reads: the first offer's price for an instant purchase, else the way into the popup.
std::string ButtonText(const Promotion& promotion) {
    if (!promotion.CustomData.InstantPurchase) return GameEngineLocalization::Translate("OPEN");
    const ShopItem* first = promotion.Items.empty() ? nullptr : promotion.Items.front().get();
    if (!first || !first->price) return {};
    const GameEngineItemPrice& price = *first->price;
    if (price.IsFree()) return GameEngineLocalization::Translate("CLAIM FREE");
    if (price.purchaseWithInApp) return shoptext::StorePrice(price.purchaseInApp);
    return shoptext::Currency(price.Currency(), price.purchasePrice);
}

}  // namespace

void PanelShopNodePromotion::SetPromotion(std::shared_ptr<Promotion> shown) {
    promotion = std::move(shown);
    const Promotion& promo = *promotion;
    shoptext::Write(labelTitle.Get(), GameEngineLocalization::Translate(promo.CustomData.Title.empty()
                                                                            ? promo.Name
                                                                            : promo.CustomData.Title));
    shoptext::Write(labelSubTitle.Get(), GameEngineLocalization::Translate(promo.CustomData.SubTitle));
    shoptext::Write(labelButton.Get(), ButtonText(promo));
    if (buttonPurchase) buttonPurchase->SetInteractable(true);
}

void PanelShopNodePromotion::OnClicked() {
    GameEngineAudio::ClickIfAwake();
    if (onPurchase) onPurchase();
}

void PanelShopPromotions::UpdateStore() {
    PanelShop::UpdateStore();
    for (auto& tile : tiles)
        if (tile) tile->Owner().SetActive(false);
    const PromotionManager* promotions = PromotionManager::InstanceIfAwake();
    if (!promotions || !promotions->promotions) return;
    size_t made = 0;
    for (const Promotion& active : promotions->promotions->PromotionsActive) {
        if (made == kTiles) break;
        PanelShopNodePromotion* tile = tiles[made].Get();
        if (!tile) break;
        // A copy of its own, bound to the store: the manager's promotions are replaced by each update.
        auto bound = std::make_shared<Promotion>(active);
        bound->UpdateItems();
        if (!bound->IsEligible()) continue;
        tile->Owner().SetActive(true);
        tile->SetPromotion(std::move(bound));
        tile->onPurchase = [panel = engine::Ref<PanelShopPromotions>(this),
                            node = engine::Ref<PanelShopNodePromotion>(tile)] {
            if (panel && node && panel->onPurchase) panel->onPurchase(*panel, *node);
        };
        ++made;
    }
    if (made) PlayEntryAnimation();
}

}  // namespace courtrover
