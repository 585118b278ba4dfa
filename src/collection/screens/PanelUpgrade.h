#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {

class Player;

// The bar of cards toward a player's next level, on the small card and on the big node: the level, the
// cards against what the next level needs ("12/40", "FULLY UPGRADED" at the last level), a fill that shows
// any progress at least at its least fill, and the arrow that lights up once the next level can be bought.
class PanelUpgrade : public engine::Component {
public:
    engine::Ref<engine::Text> labelLevel;
    engine::Ref<engine::Text> labelCards;
    engine::Ref<engine::Image> imageArrow;
    engine::Ref<engine::Image> imageBar;
    engine::Ref<engine::Image> imageBarIcon;
    // The bar's fill, 0 to 1.
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::SceneObject> shine;
    engine::Ref<engine::Image> barIndicator;
    std::shared_ptr<engine::Sprite> spriteBarNormal;
    std::shared_ptr<engine::Sprite> spriteBarUpgrade;

    std::shared_ptr<Player> player;
    float barMinFill = 0;
    bool arrowHasEffectMaterial = false;
    int32_t shownCards = 0;
    int32_t shownLevel = 0;
    int32_t targetCards = 0;
    int32_t targetLevel = 0;

    static constexpr float kArrowFadeSeconds = 0.15f;
    static constexpr float kIndicatorFadeSeconds = 0.3f;
    static constexpr float kCountSeconds = 1;

    // cards or upgradeLevel of -1: the player's own.
    void SetFromPlayer(std::shared_ptr<Player> shown, float leastFill, int32_t cards, int32_t upgradeLevel);
    void UpdatePlayer(int32_t cards, int32_t upgradeLevel, bool updateUpgradeArrow, bool allowShineEffect,
                      bool forceUpgradeArrow);
    void ShowPlayerUpgrade(int32_t finalCards, int32_t currentUpgradeLevel, bool updateUpgradeArrow,
                           bool allowShineEffect, bool forceUpgradeArrow);
    void HideProgress(bool showLevel);
    void ShowBar(bool show);
    void EnableShineBarEffect(bool enable);
    void RefreshShineBarEffect();
    void ApplyArrowEffectMaterial();
    // Counts the shown cards to newCards in a second, after the delay; onDone once it got there.
    void AnimateToCards(int32_t newCards, int32_t upgradeLevels, float delay, std::function<void()> onDone);
    void AnimateToNewCardAmount(int32_t cards, int32_t upgradeLevels, float delay);
    // Jumps to the end of the running count.
    void FinalizeAnimateToCards();
    bool ShineOn() const { return shineOn_; }

    // Progress above 0 lands on leastFill..1, so that a single card shows; 0 stays empty.
    static float Fill(float share, float leastFill);
    // "12/40", or "FULLY UPGRADED" with no next level.
    static std::string CardsText(int32_t cards, int32_t cardsNeeded, bool nextLevel);

    void Update() override;

private:
    // The cards the level after upgradeLevel needs; 0 when there is none.
    int32_t NextCards(int32_t upgradeLevel) const;
    void FadeArrow(float alpha);
    void FadeIndicator(float alpha);
    void SetFill(float share);
    engine::Routine CountTo(int32_t newCards, float delay, std::function<void()> onDone);

    struct Fade {
        float from = 0;
        float to = 0;
        float elapsed = 0;
        float seconds = 0;
    };
    static void Step(Fade& fade, engine::Image* image);
    Fade arrowFade_;
    Fade indicatorFade_;
    bool shineOn_ = false;
    engine::RoutineHandle count_;
};

}  // namespace courtrover
