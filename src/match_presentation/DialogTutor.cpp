/*
 * Fills the tutor dialog with staggered lines and holds its buttons back until the text has
 * appeared. OnMenuOpen reads the texts, button captions and flags, so the owner has to set them
 * before the dialog opens. It hands the lines growing fade-in delays and leaves a countdown in
 * buttonsDelay, which Update runs down before showing the buttons.
 */
#include "match_presentation/DialogTutor.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match_presentation/TutorialText.h"

namespace courtrover {

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void DialogTutor::OnMenuOpen() {
    // An empty caption keeps the text the label already has.
    if (labelButtonLeft && !leftButtonText.empty()) labelButtonLeft->SetText(leftButtonText);
    if (labelButtonRight && !rightButtonText.empty()) labelButtonRight->SetText(rightButtonText);
    Dialog::OnMenuOpen();
    float delay = 0;
    if (contentRect) {
        // All lines are hidden first, so that a shorter text leaves no lines of an earlier one
        // behind. Texts beyond the number of lines are dropped.
        const std::vector<engine::Transform*> lines = contentRect->Children();
        for (engine::Transform* line : lines)
            line->Owner().SetActive(false);
        for (size_t i = 0; i < texts.size() && i < lines.size(); ++i) {
            engine::SceneObject& object = lines[i]->Owner();
            TutorialText* line = object.GetComponent<TutorialText>();
            if (!line) continue;
            const bool empty = texts[i].empty();
            if (line->label) line->label->SetText(texts[i]);
            if (line->background) line->background->Owner().SetActive(!empty);
            // Set while the line is still inactive, so the delay is in place when it is activated
            // below.
            line->fadeInDelay = delay;
            object.SetActive(true);
            // Three filled lines get delays 0, 0.5 and 1 s and leave delay at 1.5, so the buttons
            // wait 1 s. If the middle one is empty, the delays are 0, 0.5 and 0.5 and the buttons
            // wait 0.5 s.
            if (!empty) delay += kLineDelay;
        }
    }
    if (alreadyShown) {
        ShowButtons(enableBackToMenuButton, true);
        buttonsDelay = -1;
    } else {
        ShowButtons(false, false);
        // Shown once the last line has begun to fade in.
        buttonsDelay = delay > kLineDelay ? delay - kLineDelay : 0;
    }
}

void DialogTutor::Update() {
    Dialog::Update();
    // Negative means no countdown is running. Zero still counts as pending, so a dialog with one
    // line or none gets its buttons in the next Update.
    if (buttonsDelay < 0) return;
    buttonsDelay -= engine::Time::DeltaTime();
    if (buttonsDelay > 0) return;
    buttonsDelay = -1;
    ShowButtons(enableBackToMenuButton, true);
}

void DialogTutor::ShowButtons(bool left, bool right) {
    SetActive(panelButtonLeft, left);
    SetActive(panelButtonRight, right);
}

}  // namespace courtrover
