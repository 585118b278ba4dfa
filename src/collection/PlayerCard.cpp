/*
 * Keeps the display state of one small card and asks the virtual Redraw to draw it whenever a
 * setter changes that state. Two things go on over time: a delayed switch to the empty look and a
 * count of the upgrade bar, both run as routines that end in the ordinary setters. The count's
 * handle and target are shared between starting it, finishing it early and the routine itself.
 */
#include "collection/PlayerCard.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace courtrover {

void PlayerCard::Set(std::shared_ptr<Player> cardPlayer, bool greyNotOwned) {
    player = std::move(cardPlayer);
    greyOwned = greyNotOwned;
    empty = false;
    UpdatePlayer();
}

// Drops the skill and boost overrides, so a reused card does not show the previous player's
// values. ShowSkill therefore has to come after Set.
void PlayerCard::UpdatePlayer() {
    skill = -1;
    boostOverride = false;
    Redraw();
}

void PlayerCard::ShowOwned(bool isOwned) {
    owned = isOwned;
    SetLocked(!isOwned);
}

void PlayerCard::ShowSkill(bool overrideBoost, bool overrideBoostValue, int32_t skillValue) {
    boostOverride = overrideBoost;
    boostOverrideValue = overrideBoostValue;
    skill = skillValue;
    Redraw();
}

void PlayerCard::SetLocked(bool isLocked) {
    locked = isLocked;
    Redraw();
}

void PlayerCard::ShowNew(bool show) {
    newShown = show;
    Redraw();
}

void PlayerCard::ShowEmpty(bool showEmpty, float seconds) {
    if (seconds <= 0) {
        empty = showEmpty;
        Redraw();
        return;
    }
    StartRoutine(ShowEmptyLater(showEmpty, seconds));
}

engine::Routine PlayerCard::ShowEmptyLater(bool showEmpty, float seconds) {
    co_await engine::WaitSeconds(seconds);
    // Zero seconds takes the immediate branch, so the wait does not start again.
    ShowEmpty(showEmpty, 0);
}

void PlayerCard::ShowStamina(bool show) {
    staminaShown = show;
    preGameStaminaShown = false;
    Redraw();
}

void PlayerCard::ShowPreGameStamina() {
    staminaShown = true;
    preGameStaminaShown = true;
    Redraw();
}

void PlayerCard::HideProgress() {
    progressShown = false;
    Redraw();
}

void PlayerCard::ShowCards(int32_t cards) {
    upgradeCards = cards;
    Redraw();
}

void PlayerCard::ShowBadgeCount(int32_t count) {
    badgeCount = count;
    Redraw();
}

void PlayerCard::IgnoreTouch(bool ignore) {
    touchIgnored = ignore;
    Redraw();
}

void PlayerCard::AnimateToNewCardAmount(int32_t cards, int32_t, float delay, bool disableShineBar) {
    if (disableShineBar) shineBarShown = false;
    // A count still running would keep writing upgradeCards against the new one. The target is
    // stored before the start because the routine clears it when it ends.
    StopRoutine(count_);
    countTarget_ = cards;
    count_ = StartRoutine(CountUpTo(cards, delay));
}

void PlayerCard::FinalizeAnimateToCards() {
    if (countTarget_ < 0) return;
    StopRoutine(count_);
    ShowCards(countTarget_);
    countTarget_ = -1;
}

engine::Routine PlayerCard::CountUpTo(int32_t cards, float delay) {
    co_await engine::WaitSeconds(delay);
    // The -1 for the player's own total cannot be counted from, so counting starts at 0.
    if (upgradeCards < 0) upgradeCards = 0;
    while (upgradeCards < cards) {
        ShowCards(upgradeCards + 1);
        // No wait follows the last card: from 3 to 5 it shows 4, waits, shows 5 and ends. A target
        // below the current total skips the loop and is shown at once.
        if (upgradeCards < cards) co_await engine::WaitSeconds(kSecondsPerCountedCard);
    }
    ShowCards(cards);
    countTarget_ = -1;
}

void PlayerCard::OnEnable() {
    staminaRefreshIn_ = kStaminaRefreshSeconds;
}

void PlayerCard::Update() {
    staminaRefreshIn_ -= engine::Time::DeltaTime();
    if (staminaRefreshIn_ > 0) return;
    // Adding the interval keeps the overshoot: at -0.02 the next wait is 4.98 seconds, so the
    // rhythm does not drift.
    staminaRefreshIn_ += kStaminaRefreshSeconds;
    UpdateStamina();
}

void PlayerCard::FitInto(engine::Vector2 size) {
    FitInto(*this, kSize, size);
}

void PlayerCard::FitInto(engine::Component& widget, engine::Vector2 made, engine::Vector2 room) {
    if (engine::RectTransform* rect = widget.Owner().GetRectTransform()) {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(made);
        rect->SetAnchoredPosition({});
    }
    // The tighter side decides, which keeps the proportions: 240x320 into 120x200 gives min(0.5,
    // 0.625) = 0.5. Neither side of `made` may be 0.
    const float scale = std::min(room.x / made.x, room.y / made.y);
    widget.GetTransform().SetLocalScale({scale, scale, 1});
}

std::string PlayerCard::SmallTemplateName(Rarity rarity) {
    return "PlayerCardSmall" + std::string(engine::EnumToName(rarity).value_or(""));
}

void PlayerCard::RegisterTemplates() {
    // The rarities are listed by hand; one missing here gets no small template from this method.
    for (const Rarity rarity :
         {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary, Rarity::Mythical})
        engine::Templates::Register(SmallTemplateName(rarity),
                                    [](engine::SceneObject& root) { root.AddComponent<PlayerCard>(); });
}

}  // namespace courtrover
