/*
 * Shows a text bubble that can hide itself after a time, with a fill image that grows from 0 to 1
 * as the time runs out.
 */
#include "ui/SpeechBubble.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace courtrover {

void SpeechBubble::Awake() {
    timeBeforeHide = kNoTimer;
    ShowFill(false);
}

void SpeechBubble::Start() {
    // An empty or missing text hides the bubble instead.
    if (showOnStart) Show(text && !text->GetText().empty());
}

void SpeechBubble::ShowFill(bool show) {
    if (imageFill) imageFill->SetEnabled(show);
}

void SpeechBubble::Show(bool show, std::optional<std::string> message, float time) {
    // Activation comes before the timer is set, so an Awake it triggers cannot clear the new time.
    Owner().SetActive(show);
    if (message && text) text->SetText(*std::move(message));
    if (time != kNoTimer) {
        ShowFill(true);
        if (imageFill) imageFill->SetFillAmount(0);
    }
    timeBeforeHide = time;
    timeBeforeHideInitial = time;
}

void SpeechBubble::Hide() {
    Owner().SetActive(false);
    timeBeforeHide = kNoTimer;
}

void SpeechBubble::Update() {
    if (timeBeforeHide <= 0) return;
    timeBeforeHide -= engine::Time::DeltaTime();
    // With 1 of 4 seconds left the fill is 0.75.
    if (imageFill) imageFill->SetFillAmount(1 - timeBeforeHide / timeBeforeHideInitial);
    if (timeBeforeHide <= 0) Hide();
}

}  // namespace courtrover
