#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "collection/Rarity.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace courtrover {

class Player;

// The small card of one player, as the line-up, the shop, the prize previews and the pack opening show it:
// the player, whether he is owned or locked, the skill value with the role boost's mark, the cards toward
// the next upgrade, the count and NEW badges and the stamina. Every operation keeps what it was asked and
// redraws; the card the menus' templates carry (PlayerCardView) draws it.
class PlayerCard : public engine::Component {
public:
    // ---- what the card shows ----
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
    bool newShown = false;
    bool empty = false;
    bool touchIgnored = false;
    // The number of cards a prize gives, on the card's badge.
    int32_t badgeCount = 0;
    // The card total the upgrade bar shows; -1 shows the player's own.
    int32_t upgradeCards = -1;
    bool shineBarShown = true;

    // Shows the player; with greyNotOwned a player not owned is locked and grey (the drawn card judges it).
    virtual void Set(std::shared_ptr<Player> cardPlayer, bool greyNotOwned);
    // Names the card after the player and redraws all of it.
    void UpdatePlayer();
    // An owned player shows his upgrade bar; one not owned is locked.
    void ShowOwned(bool isOwned);
    void ShowSkill(bool overrideBoost, bool overrideBoostValue, int32_t skillValue);
    // The lock icon and the grey look.
    void SetLocked(bool isLocked);
    void ShowNew(bool show);
    // The empty slot's look in place of the player, at once or after that many seconds.
    void ShowEmpty(bool showEmpty, float seconds);
    void ShowStamina(bool show);
    void ShowPreGameStamina();
    void HideProgress();
    // The upgrade bar at that card total.
    void ShowCards(int32_t cards);
    // "x" and the count; hidden for a count of 1 or less.
    void ShowBadgeCount(int32_t count);
    // The card passes taps through while ignoring them.
    void IgnoreTouch(bool ignore);
    // After the delay the upgrade bar counts up, a card at a time, to the new total.
    void AnimateToNewCardAmount(int32_t cards, int32_t upgradeLevels, float delay, bool disableShineBar);
    static constexpr float kSecondsPerCountedCard = 0.1f;
    // A running count jumps to its total at once.
    void FinalizeAnimateToCards();

    // Redraws the stamina; a shown card does so every kStaminaRefreshSeconds, first that long after it shows.
    virtual void UpdateStamina() { Redraw(); }
    static constexpr float kStaminaRefreshSeconds = 5;
    void OnEnable() override;
    void Update() override;

    // Scales the card (made at kSize) to fit inside a rect of that size, centred in it.
    void FitInto(engine::Vector2 size);
    // The same for any widget made at `made`.
    static void FitInto(engine::Component& widget, engine::Vector2 made, engine::Vector2 room);
    static constexpr engine::Vector2 kSize{240, 320};

    // "PlayerCardSmall" and the rarity's name: the small card of that rarity.
    static std::string SmallTemplateName(Rarity rarity);
    // Registers the small card template of every rarity, with a card that draws nothing; the menus register
    // the drawn ones over them.
    static void RegisterTemplates();

protected:
    // Draws what the card was asked to show; the drawn templates' card does, this one draws nothing.
    virtual void Redraw() {}

private:
    engine::Routine CountUpTo(int32_t cards, float delay);
    engine::RoutineHandle count_;
    // The total the running count ends on; -1 while none runs.
    int32_t countTarget_ = -1;
    float staminaRefreshIn_ = kStaminaRefreshSeconds;
    engine::Routine ShowEmptyLater(bool showEmpty, float seconds);
};

}  // namespace courtrover
