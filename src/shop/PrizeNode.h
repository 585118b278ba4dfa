#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

class EffectGrayscale;
struct CardPack;
struct CardPackContent;

// The preview of a one-content card pack's prize. Each template under "PrizeNodePrefabs/" carries the kind
// of its content type.
class PrizeNode : public engine::Component {
public:
    enum class PrizeNodeBackground : int32_t { Orange = 0, Blue = 1 };

    engine::Ref<engine::Image> imageBackground;
    // The bottom label's object.
    engine::Ref<engine::SceneObject> panelFree;
    engine::Ref<engine::SceneObject> badgeOwned;
    engine::Ref<engine::SceneObject> imageLocked;
    engine::Ref<engine::SceneObject> imageCollect;
    engine::Ref<engine::Text> labelCollect;
    engine::Ref<engine::SceneObject> badgeNew;
    engine::Ref<EffectGrayscale> effectGrayscale;
    engine::Ref<engine::SceneObject> panelCount;
    engine::Ref<engine::Text> labelCount;
    engine::Ref<engine::RectTransform> CenterContent;
    // The content's vertical position when centred.
    float CenterOffset = 0;
    engine::Ref<engine::Button> button;
    std::function<void()> onClicked;
    // Where the season pass placed the node.
    int32_t seasonLaneIndex = 0;
    int32_t seasonCardPackIndex = 0;

    // Whether a screen that asks shows this kind's node for the pack; every pack in the base.
    virtual bool IsEligible(const CardPack& cardPack) const;
    // Hides the locked and collect marks, the new badge and the count badge.
    virtual void SetCardPack(const CardPack& cardPack, bool owned, bool addContentCards);
    // Hides the background, the owned badge and (when asked) the bottom label; centres the content when
    // asked; then clears the new and owned marks.
    virtual void HideBorders(bool centerContent, bool hideBottomLabel);
    // Puts the text in front of the amount; nothing in the base.
    virtual void AddLeadingText(const std::string& lead);
    // Refreshes the new badge after ownership changed; nothing in the base.
    virtual void UpdateCard();

    // Leans the background sideways by that many canvas units when it is a skew image (the season pass
    // slants its lanes' nodes).
    void SkewBackground(float skew);
    void SetOwned(bool owned);
    void GrayScale(bool on);
    // The new badge shows only when asked and the title data's tournaments let prizes carry it.
    void ShowNew(bool show);
    void OnClicked();
    // The catalogue's orange or blue tile background; the build has no art of its own, so the colour is
    // the background's tint too.
    void SetBackground(PrizeNodeBackground background);

    // The pack's first content entry; none for an empty pack.
    static const CardPackContent* GetFirstCard(const CardPack& cardPack);
};

// A pile of a currency: the amount and the pile's picture.
class PrizeNodeCurrency : public PrizeNode {
public:
    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::Image> imageCurrency;

    // A currency with a pile to show.
    bool IsEligible(const CardPack& cardPack) const override;
    void SetCardPack(const CardPack& cardPack, bool owned, bool addContentCards) override;
    void AddLeadingText(const std::string& lead) override;
    // "CurrencyPiles/..." of a currency code; empty for a currency without a pile.
    static std::string PileSprite(const std::string& currency);
};

// A card pack's box with its count.
class PrizeNodeCardPack : public PrizeNode {
public:
    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::Image> imageCardPack;

    void SetCardPack(const CardPack& cardPack, bool owned, bool addContentCards) override;
};

}  // namespace courtrover
