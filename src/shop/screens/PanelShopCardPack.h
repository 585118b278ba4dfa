#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {

class GameEngineStoreItem;
class ShopItemDefinition;
struct CardPackData;
struct PanelCardPackDetailsConfigData;

// The large tile of a shop pack: its name, the player's tier, how many packs it holds, the picture over its
// background and one price button. A free pack paid by a recharging video counts down to its recharge on a
// refresh button in half-second steps, and takes no presses until then.
class PanelShopCardPack : public engine::Component {
public:
    engine::Ref<engine::Text> labelCardPackName;
    engine::Ref<engine::Text> labelTier;
    engine::Ref<engine::Text> labelBadge;
    engine::Ref<engine::Text> labelPrice;
    engine::Ref<engine::Image> imageBackground;
    engine::Ref<engine::Image> imageCardPack;
    engine::Ref<engine::RectTransform> buttonWatchVideo;
    engine::Ref<engine::RectTransform> buttonRefresh;
    engine::Ref<engine::RectTransform> buttonPurchase;
    engine::Ref<engine::Text> labelRefresh;
    std::function<void()> onPurchase;
    std::shared_ptr<GameEngineStoreItem> storeItem;
    engine::Ref<engine::Animator> animatorCardPackImage;
    // Seconds until the refresh label is written again; 0: not counting.
    float nextUpdate = 0;
    // The wobble's normalized start time.
    float setAnimationOffset = 0;
    engine::Ref<engine::SceneObject> _guaranteedLegendaryLabel;
    engine::Ref<engine::SceneObject> _buttonInfo;
    // Opens the details the info button builds; set by the shop screen.
    std::function<void(const PanelCardPackDetailsConfigData&)> onShowDetails;

    static constexpr float kRefreshSeconds = 0.5f;
    static constexpr const char* kWobbleState = "PopupCardPackWobble";

    void Start() override;
    void Update() override;

    void SetStoreItem(std::shared_ptr<GameEngineStoreItem> storeItem);
    void SetAnimationOffset(float normalizedTime);
    void OnClicked();
    void OnInfoClicked();

    // A store item the shop shows as a pack: eligible, a shop item, seasonal ones named for the season, and
    // both pictures found.
    static bool IsEligible(GameEngineStoreItem& storeItem);
    static std::shared_ptr<engine::Sprite> GetSpriteCardPack(const ShopItemDefinition& definition);
    // The details popup's texts for a pack of that super type.
    static std::string TotalCardsHint(const CardPackData& data, const std::string& superType);
    static std::string CurrencyHint(const CardPackData& data, const std::string& superType);
    static std::string PlayerCardsHint(const CardPackData& data, const std::string& superType);

private:
    void UpdateRefreshTime();
    bool RefreshShown() const;
};

}  // namespace courtrover
