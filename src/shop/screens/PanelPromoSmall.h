#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine

namespace courtrover {

class EffectGrayscale;
struct Promotion;

namespace layout {
class Node;
struct Place;
}  // namespace layout

// The shop's small tile of a promotion: its picture, title and sub-title, the time it has left, and either
// a price to buy it at once or a button that opens it. Out of time, or with all its items taken, it greys
// out, reads "EXPIRED", and goes.
class PanelPromoSmall : public engine::Component {
public:
    static layout::Node Layout(std::string name, const layout::Place& place);

    engine::Ref<engine::RectTransform> panelBadgeNew;
    engine::Ref<engine::RectTransform> buttonPurchase;
    engine::Ref<engine::RectTransform> buttonOpen;
    engine::Ref<engine::Text> labelPrice;
    bool showOpenAnimation = true;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::function<void()> onPurchase;
    engine::Ref<engine::Text> labelExpire;
    engine::Ref<engine::Text> labelTitle;
    engine::Ref<engine::Text> labelSubTitle;
    std::shared_ptr<Promotion> promotion;
    engine::Ref<engine::RawImage> rawImageBackground;
    engine::Ref<EffectGrayscale> effectGrayscale;

    static constexpr float kUpdateSeconds = 0.5f;
    static constexpr float kExpiredAlpha = 0.3f;

    void Awake() override;
    // An instant-purchase promotion shows its first item's price ("CLAIM FREE" when free), any other the
    // open button; the time left is shown and checked every half second.
    void SetPromotion(std::shared_ptr<Promotion> shown, bool instantPurchase);
    void SetPromotion(std::shared_ptr<Promotion> shown);
    // Whether a promotion is bought straight from its tile: its custom data asks for it.
    static bool IsInstantPurchase(const Promotion& promotion);
    virtual void UpdateTime();
    virtual void SetExpired();
    void OnClicked();
    // Greys the whole tile and stops it taking taps.
    void DisableAndGreyOut();

private:
    void ShowPrice();
};

}  // namespace courtrover
