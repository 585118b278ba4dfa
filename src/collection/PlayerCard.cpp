#include "collection/PlayerCard.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace courtrover {

void PlayerCard::Set(std::shared_ptr<Player> cardPlayer, bool greyNotOwned) {
    player = std::move(cardPlayer);
    greyOwned = greyNotOwned;
}

void PlayerCard::ShowSkill(bool overrideBoost, bool overrideBoostValue, int32_t skillValue) {
    boostOverride = overrideBoost;
    boostOverrideValue = overrideBoostValue;
    skill = skillValue;
}

void PlayerCard::AnimateToNewCardAmount(int32_t cards, int32_t, float delay, bool disableShineBar) {
    if (disableShineBar) shineBarShown = false;
    StartRoutine(CountUpTo(cards, delay));
}

engine::Routine PlayerCard::CountUpTo(int32_t cards, float delay) {
    co_await engine::WaitSeconds(delay);
    if (upgradeCards < 0) upgradeCards = 0;
    while (upgradeCards < cards) {
        ++upgradeCards;
        if (upgradeCards < cards) co_await engine::WaitSeconds(kSecondsPerCountedCard);
    }
    upgradeCards = cards;
}

std::string PlayerCard::SmallTemplateName(Rarity rarity) {
    return "PlayerCardSmall" + std::string(engine::EnumToName(rarity).value_or(""));
}

void PlayerCard::RegisterTemplates() {
    for (const Rarity rarity :
         {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary, Rarity::Mythical})
        engine::Templates::Register(SmallTemplateName(rarity),
                                    [](engine::SceneObject& root) { root.AddComponent<PlayerCard>(); });
}

}  // namespace courtrover
