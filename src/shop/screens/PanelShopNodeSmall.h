#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "shop/screens/ShopNode.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {

class CharacterDefinition;
class EffectGrayscale;
class Player;
class PlayerCard;
struct CurrencyPrice;

// The small tile of an offer: its picture and amount, an optional badge, and one of three price buttons
// (watch a video, free, a price). The kinds below add what their content shows.
class PanelShopNodeSmall : public ShopNode {
public:
    engine::Ref<engine::RectTransform> panelBadgeNew;
    engine::Ref<engine::RectTransform> panelBadge;
    engine::Ref<engine::Text> labelBadge;
    engine::Ref<engine::RectTransform> buttonWatchVideo;
    engine::Ref<engine::RectTransform> buttonPurchase;
    engine::Ref<engine::RectTransform> buttonFree;
    engine::Ref<engine::Text> labelFree;
    engine::Ref<engine::Text> labelPrice;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<EffectGrayscale> effectGrayscale;
    // Whether a purchase from this tile shows the pack-opening animation.
    bool showOpenAnimation = false;
    std::function<void()> onPurchase;
    engine::Ref<engine::Image> imageBackground;
    engine::Ref<engine::Image> imageHiddenContent;
    engine::Ref<engine::RectTransform> content;
    // Marks offers hidden in production builds.
    engine::Ref<engine::RectTransform> panelDebug;

    bool SetShopItem(std::shared_ptr<ShopItem> shopItem, std::shared_ptr<GameEngineStoreItem> storeItem,
                     ShopItemDefinition* shopItemDefinition, bool addContentCards) override;
    virtual void ApplyBackground();

    void SetBadge(const std::string& text);
    void SetNew(bool isNew);
    // The offer's price, else the store item's.
    void SetPrice(const ShopItem* shopItem, const GameEngineStoreItem* storeItem);
    void SetPrice(const CurrencyPrice& price);
    void SetFormattedPrice(const std::string& text);
    // The description on the free button instead of a price.
    void SetDescription(const std::string& text);
    void HideAllPanels();
    void HideContent();
    void ShowContent();
    void SetTouchable(bool touchable);
    // A bought offer: grey, not taking presses, reading "YOURS".
    void DisableAndGreyOut();
    void OnClicked();

protected:
    // The first content's amount, from the offer's pack, else the catalog item's.
    const struct CardPackContent* FirstContent() const;
    void SetBackground(const std::string& name);
};

// Avatar offers are never shown: the tile refuses every one, so its panel destroys it again.
class PanelShopNodeSmallAvatar : public PanelShopNodeSmall {
public:
    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::RectTransform> panelAvatarRoot;

    bool SetShopItem(std::shared_ptr<ShopItem> shopItem, std::shared_ptr<GameEngineStoreItem> storeItem,
                     ShopItemDefinition* shopItemDefinition, bool addContentCards) override;
};

class PanelShopNodeSmallCardPack : public PanelShopNodeSmall {
public:
    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::Text> labelTier;
    engine::Ref<engine::Image> imageCardPack;

    bool SetShopItem(std::shared_ptr<ShopItem> shopItem, std::shared_ptr<GameEngineStoreItem> storeItem,
                     ShopItemDefinition* shopItemDefinition, bool addContentCards) override;

private:
    // The picture the definition names, else the drawn box of its pack's look.
    static std::shared_ptr<engine::Sprite> PackPicture(const ShopItemDefinition& definition);
};

class PanelShopNodeSmallCloth : public PanelShopNodeSmall {
public:
    engine::Ref<engine::Image> imagePreview;
    engine::Ref<engine::Image> imageRarity;
    engine::Ref<engine::Text> labelCloth;

    bool SetShopItem(std::shared_ptr<ShopItem> shopItem, std::shared_ptr<GameEngineStoreItem> storeItem,
                     ShopItemDefinition* shopItemDefinition, bool addContentCards) override;
};

class PanelShopNodeSmallCurrency : public PanelShopNodeSmall {
public:
    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::Image> imageCurrency;

    bool SetShopItem(std::shared_ptr<ShopItem> shopItem, std::shared_ptr<GameEngineStoreItem> storeItem,
                     ShopItemDefinition* shopItemDefinition, bool addContentCards) override;
    // Fills the tile without an offer (the login reward's coins or gems).
    virtual void Set(const std::string& currency, int32_t amount, const std::string& sprite,
                     const std::string& badge);
};

class PanelShopNodeSmallPlayer : public PanelShopNodeSmall {
public:
    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::RectTransform> panelPlayerCardRoot;

    bool SetShopItem(std::shared_ptr<ShopItem> shopItem, std::shared_ptr<GameEngineStoreItem> storeItem,
                     ShopItemDefinition* shopItemDefinition, bool addContentCards) override;

private:
    // The character's small card under the card root, unlocked and deaf to taps; nothing without a template.
    PlayerCard* MakePlayerCard(const CharacterDefinition& character, const std::shared_ptr<Player>& player);
};

// The wide card-pack tile of the video-reward ladder: as the small one, without a price (a video pays).
class PanelShopNodeHorizontalCardPack : public PanelShopNodeSmallCardPack {
public:
    bool SetShopItem(std::shared_ptr<ShopItem> shopItem, std::shared_ptr<GameEngineStoreItem> storeItem,
                     ShopItemDefinition* shopItemDefinition, bool addContentCards) override;
};

// The wide currency tile of the video-reward ladder: "x" and the amount beside the pile, no price, and the
// template's own background.
class PanelShopNodeHorizontalCurrency : public PanelShopNodeSmall {
public:
    engine::Ref<engine::Text> _labelAmount;
    engine::Ref<engine::Image> _imageCurrency;

    bool SetShopItem(std::shared_ptr<ShopItem> shopItem, std::shared_ptr<GameEngineStoreItem> storeItem,
                     ShopItemDefinition* shopItemDefinition, bool addContentCards) override;
    void ApplyBackground() override {}
};

// A ticket offer: the amount of tickets and the price; its panel hides it while an offer it excludes shows.
class PanelShopNodeTickets : public PanelShopNodeSmall {
public:
    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::Image> imageCurrency;
    engine::Ref<engine::RectTransform> panelExpireTime;
    engine::Ref<engine::Text> labelExpireTime;

    void SetStoreItem(std::shared_ptr<GameEngineStoreItem> storeItem);
    void ShowExpireTime(const std::string& text);
    // The catalog item the store item sells; empty without one.
    std::string ItemId() const;
};

}  // namespace courtrover
