#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "shop/screens/ShopNode.h"

namespace engine {
class CanvasGroup;
class Component;
class RectTransform;
class Text;
}  // namespace engine

namespace courtrover {

class EffectGrayscale;
class PanelPlayerNodeView;
class PlayerCard;

// The player a legendary tile sells, as his card: a player not owned shows as the player he would be (no
// level, no cards, full stamina), with the cards the offer brings on his bar and the NEW badge.
PlayerCard* ShowLegendaryPlayer(engine::RectTransform* root, const ShopItem& shopItem);
// The same player on the big node with his 3D preview, nothing to upgrade or refill there; nothing where the
// build has no 3D preview.
PanelPlayerNodeView* ShowLegendaryPlayerNode(engine::RectTransform* root, const ShopItem& shopItem);
// The node where the 3D preview can be drawn, else the card.
engine::Component* ShowLegendaryOffer(engine::RectTransform* root, const ShopItem& shopItem);
// The menus' 3D preview of a player.
inline constexpr const char* kPlayerPreviewTemplate = "RenderVolumePlayer";

// The big tile of a single player's cards (the legendary weekday deal and the player deal): a header, the
// player's card, how many cards, the price, and once bought "YOURS". A press always asks for confirmation
// first.
class PanelShopNodeLegendary : public ShopNode {
public:
    engine::Ref<engine::RectTransform> panelPlayerCardRoot;
    engine::Ref<engine::Text> labelPrice;
    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::RectTransform> buttonPurchase;
    engine::Ref<engine::Text> labelDescription;
    engine::Ref<engine::RectTransform> panelDescription;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> labelHeader;
    engine::Ref<EffectGrayscale> effectGrayscale;
    // The store the tile sells from; "PlayerDeal" asks with the player-deal question.
    std::string storeID;
    std::function<void()> onPurchase;

    bool SetShopItem(std::shared_ptr<ShopItem> shopItem, std::shared_ptr<GameEngineStoreItem> storeItem,
                     ShopItemDefinition* shopItemDefinition, bool addContentCards) override;
    void UpdateHeader(const std::string& text);
    // "LEGENDARY " and the weekday of the legendary weekday deal.
    void UpdateHeader();
    void DisableAndGreyOut();
    void OnClicked();

private:
    void ShowDescription(const std::string& text);
};

// The tile of one legendary daily deal: header, cards, the store's price; bought, it reads "YOURS". A press
// buys at once.
class PanelShopNodeLegendaryDailyDeal : public ShopNode {
public:
    engine::Ref<engine::RectTransform> panelPlayerCardRoot;
    engine::Ref<engine::Text> _labelPrice;
    engine::Ref<engine::Text> _labelAmount;
    engine::Ref<engine::Text> _labelHeader;
    engine::Ref<engine::Text> _labelDescription;
    engine::Ref<engine::RectTransform> _buttonPurchase;
    engine::Ref<engine::RectTransform> _panelDescription;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<EffectGrayscale> _effectGrayscale;
    std::function<void()> OnPurchase;

    void Configure(std::shared_ptr<ShopItem> shopItem, std::shared_ptr<GameEngineStoreItem> storeItem);
    void SetRedeemed(bool redeemed);
    void OnClicked();
};

}  // namespace courtrover
