#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "account/GameEngineItemPrice.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {

class GameEngineItemDefinition;
class GameEnginePlayerAccountCurrencyLabelRepresentation;
class GameEngineStoreItem;
struct ShopItem;

namespace layout {
class Node;
}

// The price button of an offer: what it costs (a currency amount, the store's price, a video, free), or
// that a purchase runs. The button's looks come from its template.
class ButtonPurchase : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> imageButton;
    engine::Ref<engine::Text> label;
    engine::Ref<GameEnginePlayerAccountCurrencyLabelRepresentation> currencyLabelRepresentation;
    std::shared_ptr<engine::Sprite> spriteBackgroundUpgrade;
    std::shared_ptr<engine::Sprite> spriteBackgroundVideo;
    std::shared_ptr<engine::Sprite> _spriteBackgroundPurchaseInApp;
    std::shared_ptr<engine::Sprite> _spriteBackgroundPurchaseVirtual;
    std::shared_ptr<engine::Sprite> _spriteBackgroundFree;
    // English; shown translated while a purchase runs.
    std::string _purchasingText = "Purchasing";
    // The button waits for the recharging free-pack currency.
    bool _isCurrencyRefreshing = false;

    engine::Text* Label() const;

    // The price of the offer, else of the store item, else of the item.
    void SetPrice(ShopItem* shopItem, GameEngineStoreItem* storeItem,
                  GameEngineItemDefinition* itemDefinition, const std::string& textFree = "Free");
    // The price shown for an offer: boughtInAppItemId names the in-app item of the offer's first price row
    // (empty without one); an unconsumed instance of it means the offer was bought and waits to be
    // redeemed.
    void SetPrice(const std::optional<GameEngineItemPrice>& price, GameEngineStoreItem* storeItem,
                  const std::string& boughtInAppItemId, const std::string& textFree = "Free");
    void SetText(const std::string& text, std::shared_ptr<engine::Sprite> sprite = nullptr,
                 bool interactable = true);
    // The running purchase's text followed by "...", on a button that no longer takes presses.
    void SetPurchasing(const std::optional<std::string>& text = std::nullopt);
    void SetCurrency(const std::string& currency, int32_t amount);
    // The upgrade look: a text beside the amount with its currency's icon.
    void SetCurrency(const std::string& text, const std::string& currency, int32_t amount);
    void SetWatchVideo();
    void SetButtonImage(std::shared_ptr<engine::Sprite> sprite);
    // The label is fully opaque while the button takes presses, slightly see-through otherwise.
    void SetTransparency();
    void RestartEffects();

    // The button alone, as a template ("ButtonPurchase") other widgets place.
    static const layout::Node& Layout();
    static constexpr const char* kTemplate = "ButtonPurchase";

private:
    void SetInteractable(bool interactable);
    void ShowVirtualPrice(const GameEngineItemPrice& price, GameEngineStoreItem* storeItem);
    void ShowStorePrice(const GameEngineItemPrice& price, GameEngineStoreItem* storeItem);
};

}  // namespace courtrover
