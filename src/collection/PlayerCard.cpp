#include "collection/PlayerCard.h"

#include <utility>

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

}  // namespace courtrover
