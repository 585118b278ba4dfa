#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "ui/Layout.h"

namespace engine {
class Image;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {

class CountCard;

// Ends a counter card when its fade-out clip ends (the clip's "OnFadedOut" event).
class CountCardFade : public engine::Component, public engine::IAnimationEventReceiver {
public:
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

// The pack opening's card counter: two face-down cards, the front one showing how many cards of the pack
// are still to come. Each dealt card turns the front card away and brings up a new one counting one less.
class PanelCountCards : public engine::Component {
public:
    // One counter card: a count on a card back, its group and its animator.
    static const layout::Node& CountCardLayout();

    engine::Ref<CountCard> countCardFront;
    engine::Ref<CountCard> countCardBack;
    engine::Quaternion initialRotationBack;
    float initialAlphaBack = 1;
    int32_t countFront = 0;

    void Awake() override;
    void Reset();
    void SetStartCardCount(int32_t count);
    void Show(bool show);
    void ShowNextCard();
    void FadeOutBackCard();

private:
    CountCard* MakeCard();
    // The back card the counter was made with gives the look of every later back card.
    void RememberBackCard();
    bool backCardRemembered_ = false;
};

// The list panel of celebrations: its header and the list it empties.
class PanelCelebrationNodes : public engine::Component {
public:
    // The header's picture and title over the scrolling column of entries.
    static const layout::Node& Layout();

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Text> labelHeader;
    engine::Ref<engine::Image> imageHeader;

    void Select(std::shared_ptr<engine::Sprite> sprite);
    void Release();
};

}  // namespace courtrover
