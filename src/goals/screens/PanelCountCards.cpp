/*
 * Runs a countdown on two cards, and sets the header of a celebrations list and empties it. Reset
 * builds the back and front card, SetStartCardCount writes the first number on the front one, and
 * ShowNextCard then swaps them for each dealt card. Reset has to come first, as it replaces the
 * cards the others work on.
 */
#include "goals/screens/PanelCountCards.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "shop/screens/CountCard.h"
#include "ui/LayoutBuilder.h"

namespace courtrover {

void CountCardFade::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != "OnFadedOut") return;
    if (auto* card = Owner().GetComponent<CountCard>()) card->OnFadedOut();
}

void PanelCountCards::Awake() {
    RememberBackCard();
}

// Works once only: later back cards have been rebuilt or turned, and reading them would record a
// changed look. Without a back card the default values stay.
void PanelCountCards::RememberBackCard() {
    if (backCardRemembered_) return;
    backCardRemembered_ = true;
    if (!countCardBack) return;
    initialRotationBack = countCardBack->GetTransform().LocalRotation();
    if (countCardBack->canvasGroup) initialAlphaBack = countCardBack->canvasGroup->Alpha();
}

CountCard* PanelCountCards::MakeCard() {
    return LayoutBuilder::Build(CountCardLayout(), &GetTransform()).GetComponent<CountCard>();
}

void PanelCountCards::Reset() {
    // A counter that is still hidden has not woken: its first reset must not lose the back card's look.
    RememberBackCard();
    // The loop ends only because DestroyImmediate lowers ChildCount at once.
    while (GetTransform().ChildCount() > 0)
        engine::DestroyImmediate(GetTransform().GetChild(0)->Owner());
    countCardBack = MakeCard();
    countCardBack->Reset(initialAlphaBack, initialRotationBack.EulerAngles(), 1);
    countCardFront = MakeCard();
}

void PanelCountCards::SetStartCardCount(int32_t count) {
    if (countCardFront) countCardFront->SetCount(count);
    countFront = count;
}

void PanelCountCards::Show(bool show) {
    Owner().SetActive(show);
}

// From 3, the first call brings up a 2, the second a 1 while the old front fades as it turns, and
// the third leaves 0 with no new card. An inactive counter still counts down but moves no card.
void PanelCountCards::ShowNextCard() {
    countFront = std::max(0, countFront - 1);
    if (!Owner().ActiveInHierarchy()) return;
    // The last card's counter turns away for good.
    if (countCardFront) {
        if (countFront < 2)
            countCardFront->RotateAndFadeOut();
        else
            countCardFront->Rotate();
    }
    if (countFront < 1) return;
    // Must precede the swap, which overwrites the only reference to the old back card.
    FadeOutBackCard();
    countCardBack = countCardFront;
    countCardFront = MakeCard();
    countCardFront->ScaleUpWithCount(countFront);
}

void PanelCountCards::FadeOutBackCard() {
    if (countCardBack) countCardBack->FadeOut();
}

// Entries have to be added after this call, since it empties the list.
void PanelCelebrationNodes::Select(std::shared_ptr<engine::Sprite> sprite) {
    if (labelHeader) labelHeader->SetText(GameEngineLocalization::Translate("CELEBRATIONS"));
    if (imageHeader) imageHeader->SetSprite(std::move(sprite));
    Release();
}

void PanelCelebrationNodes::Release() {
    engine::RectTransform* content = scrollRect ? scrollRect->Content() : nullptr;
    if (!content) return;
    while (content->ChildCount() > 0)
        engine::DestroyImmediate(content->GetChild(0)->Owner());
}

}  // namespace courtrover
