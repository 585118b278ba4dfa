#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "collection/Rarity.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace courtrover {

class Player;

// The card of one player, as the card templates show it: the player, whether he is owned, and the skill
// value with the role boost's mark. The card draws nothing itself; it keeps what it was asked to show.
class PlayerCard : public engine::Component {
public:
    std::shared_ptr<Player> player;
    // Cards of players not owned are shown greyed out when asked.
    bool greyOwned = false;
    bool owned = false;
    // The skill value shown; -1 shows the player's own.
    int32_t skill = -1;
    // While boostOverride is set, the boost mark is shown or hidden by boostOverrideValue instead of by the
    // player's role.
    bool boostOverride = false;
    bool boostOverrideValue = false;
    bool locked = false;
    // The stamina display: hidden, the player's stamina, or the stamina he starts the match with.
    bool staminaShown = true;
    bool preGameStaminaShown = false;
    // The card's upgrade progress.
    bool progressShown = true;

    void Set(std::shared_ptr<Player> cardPlayer, bool greyNotOwned);
    void ShowOwned(bool isOwned) { owned = isOwned; }
    void ShowSkill(bool overrideBoost, bool overrideBoostValue, int32_t skillValue);
    void SetLocked(bool isLocked) { locked = isLocked; }
    void ShowStamina(bool show) {
        staminaShown = show;
        preGameStaminaShown = false;
    }
    void ShowPreGameStamina() {
        staminaShown = true;
        preGameStaminaShown = true;
    }
    void HideProgress() { progressShown = false; }

    // The number of cards a prize gives, on the card's badge.
    int32_t badgeCount = 0;
    // The card total the upgrade panel shows; -1 before anything set it.
    int32_t upgradeCards = -1;
    bool shineBarShown = true;
    void ShowBadgeCount(int32_t count) { badgeCount = count; }
    // After the delay the upgrade panel counts up, a card at a time, to the new total.
    void AnimateToNewCardAmount(int32_t cards, int32_t upgradeLevels, float delay, bool disableShineBar);
    static constexpr float kSecondsPerCountedCard = 0.1f;

    // "PlayerCardSmall" and the rarity's name: the small card of that rarity.
    static std::string SmallTemplateName(Rarity rarity);
    // Registers the small card template of every rarity.
    static void RegisterTemplates();

private:
    engine::Routine CountUpTo(int32_t cards, float delay);
};

}  // namespace courtrover
