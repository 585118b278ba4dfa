#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioClip;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {

class Player;
struct CardPackContent;

namespace layout {
class Node;
}  // namespace layout

// How a kind of prize looks and sounds as a pack's content is handed out: the icon of its amount bar, the
// picture it flies as, and its sounds. defaultForType marks the look of a type whatever its currency.
struct RedeemCardPackEffectDefinition {
    std::string Type;
    std::string Currency;
    std::shared_ptr<engine::Sprite> rewardBarIcon;
    std::shared_ptr<engine::Sprite> emitSprite;
    bool defaultForType = false;
    std::shared_ptr<engine::AudioClip> clipEmitCard;
    std::shared_ptr<engine::AudioClip> clipArriveCard;
    std::shared_ptr<engine::AudioClip> clipEmitItem;
    std::shared_ptr<engine::AudioClip> clipArriveItem;
};

// The bar under a prize: a player's level and his cards toward the next one, or an amount, beside an icon.
class RedeemCardPackAmountPanel : public engine::Component {
public:
    engine::Ref<engine::Text> labelUpgradeLevel;
    engine::Ref<engine::Text> labelCards;
    bool isShowingPlayer = false;
    engine::Ref<engine::Image> icon;

    // The level (upgrade level + 1) and the cards over those the next level takes; "FULLY UPGRADED" at the
    // last level.
    void SetFromPlayer(const Player& player, int32_t amount);
    void SetCount(int32_t count);
    void SetText(const std::string& text);
    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
    // Shows or hides the level.
    void ShowIconText(bool shown);
    void Reset() { isShowingPlayer = false; }
};

// One prize of a pack presented with its amount bar: a player with his level and cards, or a currency with
// its amount and name; it fades in each time it is set.
class RedeemCardPackContentPanel : public engine::Component {
public:
    static const layout::Node& Layout();
    static constexpr const char* kTemplate = "RedeemCardPackContentPanel";

    engine::Ref<RedeemCardPackAmountPanel> panelAmount;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> labelItemDescription;
    engine::Ref<engine::Text> labelCount;

    void SetUpForCardPackContent(const CardPackContent& content, const RedeemCardPackEffectDefinition* effect,
                                 int32_t initialValue);
    // The amount bar hidden, no description.
    void ClearContent();
    // "x" and the count above 1, else nothing.
    void ShowCount(int32_t count);
    // Counting is left to the screens that hold the panel.
    void CountUp() {}
};

}  // namespace courtrover
