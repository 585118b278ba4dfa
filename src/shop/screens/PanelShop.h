#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shop/screens/DialogConfirmPurchase.h"

namespace engine {
class CanvasGroup;
class GridLayoutGroup;
class LayoutElement;
class RectTransform;
class SceneObject;
class Text;
class Tween;
struct Template;
}  // namespace engine

namespace courtrover {

class GameEngineStoreItem;
class GameEngineTabLayoutButton;
class PanelAnimation;
struct ShopItem;

// One kind of shop offer on the shop screen: a grid of tiles made from the shops and stores each time the
// screen rebuilds, an optional countdown until the offers expire, an expired view telling when new ones come
// (asking the shop for them once the time is up), and for the coin, gem and ticket panels a notice of what
// the player lacks. A panel never changes shop data; its tiles report clicks through the panel's callback.
class PanelShop : public engine::Component {
public:
    // The store's record the confirmation previews the offer from, at the price the tile shows; none
    // without a catalog item.
    static std::shared_ptr<playfab::StoreItem> SoldRecordOf(const ShopItem* shopItem,
                                                            const GameEngineStoreItem* storeItem);
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> panelExpired;
    engine::Ref<engine::Text> labelRefreshTime;
    // Without a countdown view the panel runs no timer.
    engine::Ref<engine::RectTransform> panelExpire;
    engine::Ref<engine::Text> labelExpire;
    engine::Ref<engine::CanvasGroup> panelOutOfCurrency;
    engine::Ref<engine::Text> labelOufOfCurrency;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    engine::Ref<engine::LayoutElement> layoutElement;
    // A shop update this panel asked for is still running.
    bool isUpdating = false;
    // The content's children are the template's own: rebuilds and releases leave them.
    bool unchangeContent = false;
    engine::Ref<PanelAnimation> panelAnimation;
    // Set by the shop screen at every opening.
    engine::Ref<GameEngineTabLayoutButton> tabLayoutButton;

    static constexpr float kTimerSeconds = 0.5f;
    static constexpr float kNoticeFullSeconds = 2;
    static constexpr float kNoticeFadeSeconds = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // In slot order.
    virtual void UpdateStore();
    virtual void UpdateStoreVisibility();
    virtual void ShowOutOfCurrency(const std::optional<std::string>& text);
    virtual bool AllItemsRedeemed() const { return true; }
    virtual bool WillExpire() const { return false; }
    virtual bool CanSetExpired() const { return true; }
    virtual int32_t GetExpireTime() const { return -1; }
    virtual int32_t GetRefreshTime() const { return -1; }
    virtual void SetExpired();
    virtual void UpdateTime();
    virtual void Release();
    // Two rows of tiles growing sideways: as many columns as the count needs, the panel as wide as them.
    virtual void Resize(int32_t count);

    // Plays the entry animation when the panel has one.
    void PlayEntryAnimation();
    // The active direct children of the content.
    int32_t ActiveContentCount() const;

protected:
    // A tile from the template under the content; none without a template or the component on it.
    template <class Tile>
    Tile* MakeTile(const engine::Template* prefab);
    engine::SceneObject* MakeTileObject(const engine::Template* prefab);
    // Destroys a tile at once as far as the panel's counts go (it leaves the content this frame).
    static void DropTile(engine::SceneObject& tile);
    // The click rule of card packs, daily deals and tickets: a price in coins or gems asks first.
    static void ConfirmThen(DialogConfirmPurchase::ConfirmationType type, std::shared_ptr<ShopItem> shopItem,
                            std::shared_ptr<GameEngineStoreItem> storeItem, std::function<void()> purchase);

private:
    void DestroyContent();
    void HideNotice();

    std::shared_ptr<engine::Tween> noticeFade_;
};

template <class Tile>
Tile* PanelShop::MakeTile(const engine::Template* prefab) {
    engine::SceneObject* made = MakeTileObject(prefab);
    if (!made) return nullptr;
    Tile* tile = made->template GetComponent<Tile>();
    if (!tile) DropTile(*made);
    return tile;
}

}  // namespace courtrover
