/*
 * Colours the background image and its inlays together and switches the background's object off
 * when the blurred look is complete. Both looks go through TintAll; an animated blur also
 * schedules Blurred by the name that Awake binds, so Awake must have run first.
 */
#include "ui/Background.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tween.h"

namespace courtrover {

namespace {
constexpr const char* kBlurred = "Blurred";
}

void Background::Awake() {
    BindInvoke(kBlurred, [this] { Blurred(); });
}

void Background::TintAll(engine::Color color, bool animated, float seconds) {
    const auto tint = [&](engine::Image* image) {
        if (!image) return;
        // A new blend takes over from one still under way, which would otherwise end on its own colour.
        engine::Tween::KillTweensOf(*image);
        if (animated) {
            engine::Tween::ColorTo(*image, color, seconds);
        } else {
            image->SetColor(color);
        }
    };
    tint(background.Get());
    for (const auto& inlay : backgroundInlays)
        tint(inlay.Get());
}

void Background::ShowInlay(bool show) {
    for (const auto& inlay : backgroundInlays) {
        if (inlay) inlay->Owner().SetActive(show);
    }
}

void Background::ShowBlurred(bool animated) {
    TintAll(colorBlurred, animated, blurTransitionSpeed);
    if (!animated) {
        Blurred();
        return;
    }
    // A repeated blur restarts the wait, so the hide keeps step with the newest blend and does not
    // cut it short.
    CancelInvoke(kBlurred);
    Invoke(kBlurred, blurTransitionSpeed);
}

void Background::Blurred() {
    if (background) background->Owner().SetActive(false);
}

void Background::ShowMainMenu(bool animated) {
    // Comes first so that a waiting hide cannot switch the object off after it is shown below.
    CancelInvoke(kBlurred);
    TintAll(colorNormal, animated, normalTransitionSpeed);
    if (background) background->Owner().SetActive(true);
}

}  // namespace courtrover
