#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "collection/PlayerCard.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "shop/screens/Card.h"

namespace engine {
class CanvasGroup;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

class EffectGrayscale;

namespace layout {
class Node;
}

// The player card the menus draw: the rarity's background, the portrait (the catalogue's picture of the
// character at "PlayerPortraits/" and his item id, else a silhouette with his number), the name, the role,
// the skill value with the boost, the bar of cards toward the next level, the count and NEW badges, the
// stamina, and a lock over a greyed card for a player not owned. Each part may be missing from a template.
class PlayerCardView : public PlayerCard {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::SceneObject> backgroundNormal;
    engine::Ref<engine::SceneObject> backgroundEmpty;
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::Image> imagePortrait;
    engine::Ref<engine::SceneObject> portraitPlaceholder;
    engine::Ref<engine::Text> labelNumber;
    engine::Ref<engine::Image> imageRole;
    engine::Ref<engine::Text> labelRole;
    engine::Ref<engine::Text> labelName;
    engine::Ref<engine::Text> labelSkill;
    engine::Ref<engine::Text> labelSkillBonus;
    engine::Ref<engine::SceneObject> panelCount;
    engine::Ref<engine::Text> labelCount;
    engine::Ref<engine::SceneObject> panelProgress;
    engine::Ref<engine::Image> imageProgressFill;
    engine::Ref<engine::Text> labelProgress;
    engine::Ref<engine::SceneObject> imageLock;
    engine::Ref<engine::SceneObject> badgeNew;
    engine::Ref<EffectGrayscale> effectGrayscale;
    engine::Ref<engine::SceneObject> panelStamina;
    engine::Ref<engine::Text> labelStamina;
    engine::Color colorSkill = engine::Color::White();
    engine::Color colorSkillBonus = engine::Color::White();
    engine::Color colorStaminaExhausted = engine::Color::White();
    engine::Color colorStaminaAvailable = engine::Color::White();
    // The boost shows whatever role the player fills.
    bool alwaysShowBoosted = false;

    // Takes the player's NEW mark; with greyNotOwned, a player not owned is locked.
    void Set(std::shared_ptr<Player> cardPlayer, bool greyNotOwned) override;

    // What the card writes for its player.
    std::string SkillText() const;
    // "+" and the boost while the boost shows; empty otherwise.
    std::string BonusText() const;
    // The cards toward the next level against the cards it needs ("3/10"); "FULLY UPGRADED" with no level
    // left.
    std::string ProgressText() const;
    // The bar's fill: any cards held show at least the least fill; 1 with no level left.
    float ProgressShare() const;
    // A player not owned shows his maximum; an owned one his stamina (with the match start's unit before
    // a match), never past the maximum; an owned player without a record 0.
    int32_t StaminaValue() const;
    bool BoostShown() const;

    // The layout of the small card of a rarity.
    static layout::Node Layout(Rarity rarity);
    static constexpr const char* kPortraitCollection = "PlayerPortraits";

    void UpdateStamina() override { DrawStamina(); }
    static constexpr float kLeastFill = 0.1f;

protected:
    void Redraw() override;

private:
    int32_t CardsShown() const;
    void DrawPortrait();
    void DrawSkill();
    void DrawProgress();
    void DrawStamina();
};

// What the pack opening's flash takes hold of on a player card: every picture and text of the card, which it
// whitens and fades like any other card's. It answers the shared card operations for the player card beside
// it.
class PlayerCardFlash : public Card {
public:
    engine::Ref<PlayerCard> playerCard;

    using Card::Set;
    void Set(std::shared_ptr<Player> player, bool greyOwned) override;
    void ShowBadgeCount(int32_t count) override;
    // Takes the card's pictures and texts as they are when the flash starts (its parts change as it shows).
    void OnStartFlashEffect() override;
};

// Registers the drawn small card of every rarity under the names the character definitions look up.
void RegisterPlayerCardTemplates();

}  // namespace courtrover
