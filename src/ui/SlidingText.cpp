/*
 * Advances the horizontal position by frame time over speed, so speed must not be 0; at 5, a 0.02
 * second frame adds 0.004.
 */
#include "ui/SlidingText.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

namespace courtrover {

void SlidingText::Awake() {
    if (!scrollRect) scrollRect = Owner().GetComponent<engine::ScrollRect>();
}

void SlidingText::Update() {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    float position = scroll->HorizontalNormalizedPosition() + engine::Time::DeltaTime() / speed;
    // Wraps slightly before 1, so a position just short of the end still restarts.
    if (position >= 0.999f) position = 0;
    scroll->SetHorizontalNormalizedPosition(position);
}

}  // namespace courtrover
