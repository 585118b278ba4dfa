#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

struct CardPack;
struct CardPackContent;

// The preview of a one-content card pack's prize. Each template under "PrizeNodePrefabs/" carries the kind
// of its content type.
class PrizeNode : public engine::Component {
public:
    engine::Ref<engine::Image> imageBackground;
    // The bottom label's object.
    engine::Ref<engine::SceneObject> panelFree;
    engine::Ref<engine::SceneObject> badgeOwned;
    engine::Ref<engine::SceneObject> imageLocked;
    engine::Ref<engine::SceneObject> imageCollect;
    engine::Ref<engine::SceneObject> badgeNew;
    engine::Ref<engine::SceneObject> panelCount;
    engine::Ref<engine::RectTransform> CenterContent;
    // The content's vertical position when centred.
    float CenterOffset = 0;

    // Hides the locked and collect marks, the new badge and the count badge.
    virtual void SetCardPack(const CardPack& cardPack, bool owned, bool addContentCards);
    // Hides the background, the owned badge and (when asked) the bottom label; centres the content when
    // asked; then clears the new and owned marks.
    virtual void HideBorders(bool centerContent, bool hideBottomLabel);
    void SetOwned(bool owned);

    // The pack's first content entry; none for an empty pack.
    static const CardPackContent* GetFirstCard(const CardPack& cardPack);
};

// A pile of a currency: the amount and the pile's picture.
class PrizeNodeCurrency : public PrizeNode {
public:
    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::Image> imageCurrency;

    void SetCardPack(const CardPack& cardPack, bool owned, bool addContentCards) override;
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
