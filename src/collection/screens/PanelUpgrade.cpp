/*
 * Draws a player's level, card count and fill bar, and animates the bar from one card count to
 * another. UpdatePlayer is the central redraw: SetFromPlayer calls it once for a new player, and
 * CountTo calls it for each whole card it passes. It also records the cards and level shown, which
 * is where the next count starts. Arrow and indicator fades are only set up by the other methods
 * and are advanced by Update.
 */
#include "collection/screens/PanelUpgrade.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "collection/CharacterDefinition.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "match/Player.h"

namespace courtrover {

namespace {

void SetAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

}  // namespace

float PanelUpgrade::Fill(float share, float leastFill) {
    // No cards gives an empty bar, but any share above zero starts at the least fill so that it
    // can be seen. With a least fill of 0.125, a share of 0.5 gives 0.125 + 0.5 * 0.875 = 0.5625.
    // A share above 1, from surplus cards, is capped at a full bar.
    if (share <= 0) return 0;
    return std::clamp(leastFill + share * (1 - leastFill), 0.0f, 1.0f);
}

std::string PanelUpgrade::CardsText(int32_t cards, int32_t cardsNeeded, bool nextLevel) {
    if (!nextLevel) return GameEngineLocalization::Translate("FULLY UPGRADED");
    return std::to_string(cards) + "/" + std::to_string(cardsNeeded);
}

int32_t PanelUpgrade::NextCards(int32_t upgradeLevel) const {
    const CharacterDefinition* character = player ? player->characterDefinition.get() : nullptr;
    const CharacterUpgradeConfiguration* next =
        character ? character->GetNextUpgradeDefinition(upgradeLevel) : nullptr;
    // Zero stands for no player, no character or no further level. Callers test for it before
    // dividing.
    return next ? next->Cards : 0;
}

void PanelUpgrade::SetFromPlayer(std::shared_ptr<Player> shown, float leastFill, int32_t cards,
                                 int32_t upgradeLevel) {
    // A count still running would draw the bar it started from over the player set now.
    StopRoutine(count_);
    player = std::move(shown);
    barMinFill = leastFill;
    if (barIndicator) barIndicator->Owner().SetActive(false);
    if (imageArrow) imageArrow->Owner().SetActive(false);
    if (imageBar && spriteBarNormal) imageBar->SetSprite(spriteBarNormal);
    arrowHasEffectMaterial = false;
    if (!player) return;
    // A negative count or level means the player's own. Zero is a real value and is drawn as
    // given.
    UpdatePlayer(cards < 0 ? player->cards() : cards, upgradeLevel < 0 ? player->upgradeLevel : upgradeLevel,
                 true, true, false);
}

void PanelUpgrade::UpdatePlayer(int32_t cards, int32_t upgradeLevel, bool updateUpgradeArrow,
                                bool allowShineEffect, bool forceUpgradeArrow) {
    shownCards = cards;
    shownLevel = upgradeLevel;
    // Levels count from 0 inside and from 1 on screen.
    if (labelLevel) labelLevel->SetText(std::to_string(upgradeLevel + 1));
    const bool nextLevel = player && player->characterDefinition &&
                           player->characterDefinition->GetNextUpgradeDefinition(upgradeLevel);
    const int32_t needed = NextCards(upgradeLevel);
    if (labelCards) labelCards->SetText(CardsText(cards, needed, nextLevel));
    if (nextLevel) {
        // A next level that needs no cards counts as reached, so the bar is full and nothing is
        // divided by zero.
        SetFill(needed > 0 ? static_cast<float>(cards) / static_cast<float>(needed) : 1);
    } else {
        SetFill(1);
        ShowBar(false);
    }
    if (!updateUpgradeArrow) return;
    if (forceUpgradeArrow || (nextLevel && cards >= needed)) {
        // A hidden arrow is switched on fully transparent so that it fades in. One already visible
        // keeps its alpha, which is why the repeated calls during a count do not make it flicker.
        if (imageArrow && !imageArrow->Owner().ActiveSelf()) {
            imageArrow->Owner().SetActive(true);
            SetAlpha(imageArrow.Get(), 0);
        }
        if (imageArrow) imageArrow->SetColor({1, 1, 1, imageArrow->GetColor().a});
        FadeArrow(1);
        ApplyArrowEffectMaterial();
        if (imageBar && spriteBarUpgrade) imageBar->SetSprite(spriteBarUpgrade);
        // Passing false leaves the shine as it is and does not turn it off. CountTo uses this to
        // hold back a new shine until the count has ended.
        if (allowShineEffect) EnableShineBarEffect(true);
    } else {
        EnableShineBarEffect(false);
        arrowHasEffectMaterial = false;
        FadeArrow(0);
    }
}

void PanelUpgrade::ShowPlayerUpgrade(int32_t finalCards, int32_t currentUpgradeLevel, bool updateUpgradeArrow,
                                     bool allowShineEffect, bool forceUpgradeArrow) {
    ShowBar(true);
    UpdatePlayer(finalCards, currentUpgradeLevel, updateUpgradeArrow, allowShineEffect, forceUpgradeArrow);
}

void PanelUpgrade::HideProgress(bool showLevel) {
    ShowBar(showLevel);
    if (labelCards) labelCards->SetText("");
    if (imageArrow) imageArrow->Owner().SetActive(false);
    arrowHasEffectMaterial = false;
    if (imageBar && spriteBarNormal) imageBar->SetSprite(spriteBarNormal);
    // Sets the fill directly, since an empty bar must not get the least fill.
    if (slider) slider->SetFillAmount(0);
}

void PanelUpgrade::ShowBar(bool show) {
    if (imageBar) imageBar->Owner().SetActive(show);
}

void PanelUpgrade::EnableShineBarEffect(bool enable) {
    shineOn_ = enable;
    if (shine) shine->SetActive(enable);
}

void PanelUpgrade::RefreshShineBarEffect() {
    EnableShineBarEffect(shineOn_);
}

void PanelUpgrade::ApplyArrowEffectMaterial() {
    arrowHasEffectMaterial = true;
}

void PanelUpgrade::SetFill(float share) {
    if (slider) slider->SetFillAmount(Fill(share, barMinFill));
}

void PanelUpgrade::FadeArrow(float alpha) {
    // Starts from the present alpha, so a fade begun in the middle of another goes on without a
    // jump.
    const float from = imageArrow ? imageArrow->GetColor().a : alpha;
    arrowFade_ = {from, alpha, 0, kArrowFadeSeconds};
}

void PanelUpgrade::FadeIndicator(float alpha) {
    const float from = barIndicator ? barIndicator->GetColor().a : alpha;
    indicatorFade_ = {from, alpha, 0, kIndicatorFadeSeconds};
}

void PanelUpgrade::Step(Fade& fade, engine::Image* image) {
    // A length of zero marks a fade as idle, and the last line sets it once the end is reached.
    // Because elapsed is capped at the length, the final step gives exactly the target alpha.
    if (fade.seconds <= 0 || !image) return;
    fade.elapsed = std::min(fade.elapsed + engine::Time::DeltaTime(), fade.seconds);
    SetAlpha(image, fade.from + (fade.to - fade.from) * fade.elapsed / fade.seconds);
    if (fade.elapsed >= fade.seconds) fade.seconds = 0;
}

void PanelUpgrade::Update() {
    Step(arrowFade_, imageArrow.Get());
    Step(indicatorFade_, barIndicator.Get());
}

void PanelUpgrade::AnimateToCards(int32_t newCards, int32_t, float delay, std::function<void()> onDone) {
    // Two counts at once would overwrite each other's label and fill, so the running one is
    // stopped first.
    StopRoutine(count_);
    count_ = StartRoutine(CountTo(newCards, delay, std::move(onDone)));
}

void PanelUpgrade::AnimateToNewCardAmount(int32_t cards, int32_t upgradeLevels, float delay) {
    AnimateToCards(cards, upgradeLevels, delay, nullptr);
}

// Skips to the end of a count. The targets are set before CountTo waits for its delay, so this
// also works while the delay is running.
void PanelUpgrade::FinalizeAnimateToCards() {
    StopRoutine(count_);
    UpdatePlayer(targetCards, targetLevel, true, true, false);
    if (barIndicator) barIndicator->Owner().SetActive(false);
}

engine::Routine PanelUpgrade::CountTo(int32_t newCards, float delay, std::function<void()> onDone) {
    // The count starts from what the bar shows, so a count begun after the player changed still runs.
    const int32_t startCards = shownCards;
    const int32_t level = shownLevel;
    targetCards = newCards;
    targetLevel = level;
    // Speed grows with the distance, so a change of 5 cards and one of 50 both take kCountSeconds.
    const float speed = static_cast<float>(std::abs(newCards - startCards)) / kCountSeconds;
    if (delay > 0) co_await engine::WaitSeconds(delay);
    UpdatePlayer(startCards, level, true, false, false);
    if (barIndicator) {
        barIndicator->Owner().SetActive(true);
        barIndicator->SetColor({1, 1, 1, 0});
        FadeIndicator(1);
    }
    const int32_t needed = NextCards(level);
    float counter = static_cast<float>(startCards);
    int32_t shown = startCards;
    // Equal counts skip the loop and go straight to the final redraw and onDone.
    while (shown != newCards) {
        co_await engine::NextFrame();
        const float step = engine::Time::DeltaTime() * speed;
        counter = newCards > startCards ? std::min(counter + step, static_cast<float>(newCards))
                                        : std::max(counter - step, static_cast<float>(newCards));
        // Counting down, truncation reaches the target early: at 30.4 the number is already 30 and
        // the loop ends. Counting up to 50, it ends only at 50 itself. The redraw after the loop
        // puts the fill on the exact value in both cases.
        const auto truncated = static_cast<int32_t>(counter);
        const int32_t next =
            newCards > startCards ? std::min(truncated, newCards) : std::max(truncated, newCards);
        if (next != shown && needed > 0) UpdatePlayer(next, level, true, false, false);
        shown = next;
        // The label changes only with whole cards, but the fill is set each frame from the
        // fraction, so the bar glides. It has to follow UpdatePlayer, which sets the fill to the
        // whole number.
        if (needed > 0) SetFill(counter / static_cast<float>(needed));
    }
    FadeIndicator(0);
    UpdatePlayer(newCards, level, true, true, false);
    if (onDone) onDone();
}

}  // namespace courtrover
