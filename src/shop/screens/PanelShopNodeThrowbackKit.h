#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shop/screens/ShopNode.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

class EffectGrayscale;
struct ThrowbackKitDeal;
struct ThrowbackKitDefinition;

// What a kit tile shows of the day's kit.
class ThrowbackKitPreview : public engine::Component {
public:
    virtual void ShowPreview(const ThrowbackKitDefinition& kit) = 0;
};

// The kit's pieces, each shown exactly when the kit has it.
class ThrowbackKitOnlyPreview : public ThrowbackKitPreview {
public:
    engine::Ref<engine::RectTransform> _avatarCanvas;
    engine::Ref<engine::RectTransform> _shirtCanvas;
    engine::Ref<engine::RectTransform> _shortCanvas;
    engine::Ref<engine::RectTransform> _shoesCanvas;
    engine::Ref<engine::RectTransform> _logoCanvas;
    // Each piece's picture, inside its canvas.
    engine::Ref<engine::Image> _avatarAddressable;
    engine::Ref<engine::Image> _shirtAddressable;
    engine::Ref<engine::Image> _shortAddressable;
    engine::Ref<engine::Image> _shoesAddressable;
    engine::Ref<engine::Image> _logoAddressable;

    // Each piece's canvas shows exactly when the kit has the piece, with the piece's picture.
    void ShowPreview(const ThrowbackKitDefinition& kit) override;
};

// One kind of bonus a kit's deal may bring; the deal preview shows the ones that fit its deal.
class ThrowbackKitDealTypePreview : public engine::Component {
public:
    virtual bool IsEligible(const ThrowbackKitDeal& deal) const = 0;
    virtual void SetPreview(const ThrowbackKitDeal& deal) = 0;
    virtual void SetVisibility(bool isVisible) = 0;
};

// A card pack of a known sub-type other than the mega pack, by its pack picture.
class ThrowbackKitCardPackDealPreview : public ThrowbackKitDealTypePreview {
public:
    static constexpr const char* CARD_PACK_RESOURCE_PREFIX = "CardPacks";
    engine::Ref<engine::Image> _cardPack;

    bool IsEligible(const ThrowbackKitDeal& deal) const override;
    void SetPreview(const ThrowbackKitDeal& deal) override;
    void SetVisibility(bool isVisible) override;
};

// A player card of a rarity: the rarity's background and "EPIC PLAYER!".
class ThrowbackKitCharacterCardDealPreview : public ThrowbackKitDealTypePreview {
public:
    static constexpr const char* CHARACTER_CARD_RESOURCE_PREFIX = "ShopNodeSmallBackground";
    static constexpr const char* PLAYER_TEXT = "PLAYER!";
    engine::Ref<engine::Image> _characterCard;
    engine::Ref<engine::Text> _rarityText;

    bool IsEligible(const ThrowbackKitDeal& deal) const override;
    void SetPreview(const ThrowbackKitDeal& deal) override;
    void SetVisibility(bool isVisible) override;
};

// Coins or gems, by their pile.
class ThrowbackKitCurrencyDealPreview : public ThrowbackKitDealTypePreview {
public:
    static constexpr const char* COINS_RESOURCE_NAME = "CurrencyPiles/Coins2";
    static constexpr const char* GEMS_RESOURCE_NAME = "CurrencyPiles/Gems3";
    engine::Ref<engine::Image> _currency;

    bool IsEligible(const ThrowbackKitDeal& deal) const override;
    void SetPreview(const ThrowbackKitDeal& deal) override;
    void SetVisibility(bool isVisible) override;
};

// Free or golden dunks, by their pile.
class ThrowbackKitSlamDunkDealPreview : public ThrowbackKitDealTypePreview {
public:
    static constexpr const char* FREE_DUNK_RESOURCE_NAME = "CurrencyPiles/SlamDunk";
    static constexpr const char* GOLDEN_DUNK_RESOURCE_NAME = "CurrencyPiles/GoldenDunk";
    engine::Ref<engine::Image> _slamDunk;

    bool IsEligible(const ThrowbackKitDeal& deal) const override;
    void SetPreview(const ThrowbackKitDeal& deal) override;
    void SetVisibility(bool isVisible) override;
};

// The kit and, beside it, its deal's bonus with "X" and the amount.
class ThrowbackKitDealPreview : public ThrowbackKitPreview {
public:
    engine::Ref<ThrowbackKitOnlyPreview> _kitOnlyPreview;
    engine::Ref<engine::Text> _dealAmount;
    std::vector<engine::Ref<ThrowbackKitDealTypePreview>> _dealPreviews;

    void ShowPreview(const ThrowbackKitDefinition& kit) override;
    void SetDealAmount(int32_t amount);
};

// The tile of one kit offer: the kit's name, its rarity, its preview and the real-money price; once taken
// it reads "YOURS", greyed out.
class PanelShopNodeThrowbackKit : public ShopNode {
public:
    static constexpr const char* TEXT_YOURS = "YOURS";
    static constexpr const char* TEXT_RARITY_KIT = "{0} KIT";

    engine::Ref<engine::Text> _labelKitName;
    engine::Ref<engine::Text> _labelKitRarity;
    engine::Ref<engine::Text> _labelPrice;
    engine::Ref<engine::Text> _labelDescription;
    engine::Ref<engine::SceneObject> _buttonPurchase;
    engine::Ref<engine::RectTransform> _panelDescription;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<EffectGrayscale> _effectGrayscale;
    engine::Ref<ThrowbackKitPreview> _kitPreview;
    std::function<void()> OnPurchase;

    void Configure(std::shared_ptr<ShopItem> shopItem, std::shared_ptr<GameEngineStoreItem> storeItem);
    void SetRedeemed(bool isRedeemed);
    void OnClicked();

private:
    void ShowKitPreview();
    void SetPrice();
    void EnableRedeemedDescription(bool isEnabled, const std::string& description);
};

}  // namespace courtrover
