/*
 * Turns a player and the display state kept by the base card into what the card's parts show. Set
 * takes the player, and Redraw then writes the parts, partly itself and partly through the Draw
 * methods, which get their values from const methods such as SkillText and ProgressShare. Those
 * methods change nothing and cope with a missing player, so they can be called at any time.
 * Stamina can also be redrawn alone. PlayerCardFlash stands beside the view, passes card calls on
 * to it and gathers its pictures and texts for the flash.
 */
#include "collection/screens/PlayerCardView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "collection/CharacterDefinition.h"
#include "collection/PlayerConfiguration.h"
#include "collection/screens/CollectionNodeParts.h"
#include "collection/screens/PanelUpgrade.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/Player.h"
#include "shop/ResourceProvider.h"
#include "ui/EffectGrayscale.h"

namespace courtrover {

namespace {

using nodeparts::SetText;
using nodeparts::Show;
using nodeparts::Upper;

// The catalogue's picture of a character, when its collection holds one (its placeholder for a missing item
// does not count).
std::shared_ptr<engine::Sprite> PortraitOf(const CharacterDefinition& character) {
    // Without an awake provider the answer is null, and the card falls back to the silhouette.
    const ResourceProvider* resources = ResourceProvider::InstanceIfAwake();
    if (!resources) return nullptr;
    auto sprite = resources->GetResource<engine::Sprite>(
        std::string(PlayerCardView::kPortraitCollection) + "/" + character.itemID, false);
    return sprite == resources->missingSprite ? nullptr : sprite;
}

}  // namespace

void PlayerCardView::Set(std::shared_ptr<Player> cardPlayer, bool greyNotOwned) {
    // Has to be read before the next line, which moves the pointer away and leaves cardPlayer
    // empty. For the same reason the ownership check below uses the member player.
    newShown = cardPlayer && cardPlayer->isNewPlayer;
    PlayerCard::Set(std::move(cardPlayer), greyNotOwned);
    if (greyNotOwned && player) ShowOwned(player->isOwning());
}

bool PlayerCardView::BoostShown() const {
    // The override beats everything else: set to false, it hides the boost even with
    // alwaysShowBoosted on.
    if (boostOverride) return boostOverrideValue;
    return alwaysShowBoosted || (player && player->HasBoost(PlayerRole::Bench));
}

std::string PlayerCardView::SkillText() const {
    // A negative skill means none was given, and the player's average is written instead; 0 is a
    // real value and shows as "0".
    if (skill >= 0) return std::to_string(skill);
    return player ? std::to_string(player->GetOverallSkillAverage(false, PlayerRole::Bench, -1)) : "";
}

// DrawSkill takes an empty text as "no boost", so a boost of 0 still counts as shown and reads
// "+0". The override cannot show a boost without a player.
std::string PlayerCardView::BonusText() const {
    if (!player || !BoostShown()) return {};
    return "+" + std::to_string(player->GetBoostSkillAverage(-1));
}

int32_t PlayerCardView::CardsShown() const {
    if (upgradeCards >= 0) return upgradeCards;
    return player ? player->cards() : 0;
}

std::string PlayerCardView::ProgressText() const {
    const CharacterUpgradeConfiguration* next =
        player && player->characterDefinition
            ? player->characterDefinition->GetNextUpgradeDefinition(player->upgradeLevel)
            : nullptr;
    return PanelUpgrade::CardsText(CardsShown(), next ? next->Cards : 0, next != nullptr);
}

float PlayerCardView::ProgressShare() const {
    const CharacterUpgradeConfiguration* next =
        player && player->characterDefinition
            ? player->characterDefinition->GetNextUpgradeDefinition(player->upgradeLevel)
            : nullptr;
    // No player, no definition and no next level all give a full bar. The test for 0 cards also
    // protects the division below.
    if (!next || next->Cards <= 0) return 1;
    // Both counts become floats first: 3 of 10 cards give 0.3, where whole numbers would give 0.
    return PanelUpgrade::Fill(static_cast<float>(CardsShown()) / static_cast<float>(next->Cards), kLeastFill);
}

int32_t PlayerCardView::StaminaValue() const {
    if (!player) return 0;
    const int32_t maximum = player->GetStaminaMaximum();
    // Asked before the record is looked at, so a player who is not owned needs no
    // playerConfiguration to show his maximum.
    if (!player->isOwning()) return std::max(maximum, 0);
    if (!player->playerConfiguration) return 0;
    const int32_t current = player->GetStaminaCurrent(preGameStaminaShown ? 1 : 0);
    // The lower bound is applied last, so it wins even over a negative maximum. With a maximum of
    // 5, a current value of 6 gives 5 and -1 gives 0.
    return std::max(std::min(current, maximum), 0);
}

void PlayerCardView::Redraw() {
    // The grey look is taken off while the parts change and put back over what they show now.
    if (effectGrayscale) effectGrayscale->Grayscale(false);
    Show(backgroundNormal, !empty);
    Show(backgroundEmpty, empty);
    Show(content, !empty);
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(!touchIgnored);
    // Without a player the name and role keep their last text; the Draw methods below handle the
    // missing player themselves.
    if (player) {
        if (!player->playerName.empty()) Owner().SetName(player->playerName);
        const CharacterDefinition* character = player->characterDefinition.get();
        SetText(labelName,
                Upper(!player->playerName.empty() || !character ? player->playerName : character->itemName));
        if (character) {
            const auto role = engine::EnumToName(character->characterConfiguration.RoleDefault);
            SetText(labelRole, Upper(std::string(role.value_or(""))));
            if (imageRole)
                if (auto sprite = character->GetPositionSprite()) imageRole->SetSprite(sprite);
        }
    }
    DrawPortrait();
    DrawSkill();
    DrawProgress();
    DrawStamina();
    // A single card carries no badge. The label is still written as "x1", but on a hidden panel.
    Show(panelCount, badgeCount > 1);
    SetText(labelCount, "x" + std::to_string(badgeCount));
    Show(badgeNew, newShown);
    Show(imageLock, locked);
    if (effectGrayscale) effectGrayscale->Grayscale(locked);
}

void PlayerCardView::DrawPortrait() {
    const CharacterDefinition* character = player ? player->characterDefinition.get() : nullptr;
    const std::shared_ptr<engine::Sprite> portrait = character ? PortraitOf(*character) : nullptr;
    if (imagePortrait) {
        imagePortrait->Owner().SetActive(portrait != nullptr);
        if (portrait) imagePortrait->SetSprite(portrait);
    }
    Show(portraitPlaceholder, !portrait);
    SetText(labelNumber, player ? std::to_string(player->playerNumber) : "");
}

void PlayerCardView::DrawSkill() {
    // Fetched once, so that the colour of the value and the visibility of the bonus label always
    // agree.
    const std::string bonus = BonusText();
    SetText(labelSkill, SkillText());
    if (labelSkill) labelSkill->SetColor(bonus.empty() ? colorSkill : colorSkillBonus);
    if (labelSkillBonus) {
        labelSkillBonus->Owner().SetActive(!bonus.empty());
        labelSkillBonus->SetText(bonus);
    }
}

void PlayerCardView::DrawProgress() {
    Show(panelProgress, owned && progressShown && player);
    SetText(labelProgress, ProgressText());
    if (imageProgressFill) imageProgressFill->SetFillAmount(ProgressShare());
}

void PlayerCardView::DrawStamina() {
    Show(panelStamina, staminaShown && player);
    const int32_t stamina = StaminaValue();
    if (!labelStamina) return;
    labelStamina->SetText(std::to_string(stamina));
    labelStamina->SetColor(stamina > 0 ? colorStaminaAvailable : colorStaminaExhausted);
}

void PlayerCardFlash::Set(std::shared_ptr<Player> player, bool greyOwned) {
    if (playerCard) playerCard->Set(std::move(player), greyOwned);
}

void PlayerCardFlash::ShowBadgeCount(int32_t count) {
    if (playerCard) playerCard->ShowBadgeCount(count);
}

void PlayerCardFlash::OnStartFlashEffect() {
    // Emptied first, or a second flash would hold the parts of the first one as well.
    whitenImages.clear();
    whitenTexts.clear();
    for (engine::Image* image : Owner().GetComponentsInChildren<engine::Image>(false))
        whitenImages.emplace_back(image);
    for (engine::Text* text : Owner().GetComponentsInChildren<engine::Text>(false))
        whitenTexts.emplace_back(text);
}

}  // namespace courtrover
