/*
 * Hides the text through a canvas group, waits out fadeInDelay, then raises the group's alpha a
 * little per frame.
 */
#include "match_presentation/TutorialText.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace courtrover {

void TutorialText::Awake() {
    group = Owner().GetComponent<engine::CanvasGroup>();
    if (!group) group = &Owner().AddComponent<engine::CanvasGroup>();
}

void TutorialText::OnEnable() {
    if (group) group->SetAlpha(0);
}

void TutorialText::Update() {
    const float dt = engine::Time::DeltaTime();
    if (fadeInDelay > 0) {
        fadeInDelay = std::max(0.0f, fadeInDelay - dt);
        return;
    }
    if (!group) return;
    const float alpha = group->Alpha();
    // Each frame closes a dt share of the gap to full: 0.5 with dt 0.1 gives 0.55. A frame longer
    // than one second would overshoot 1 without the clamp.
    group->SetAlpha(std::clamp(alpha + (1 - alpha) * dt, 0.0f, 1.0f));
}

float TutorialText::Alpha() const {
    return group ? group->Alpha() : 1;
}

}  // namespace courtrover
