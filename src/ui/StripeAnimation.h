#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace courtrover {

// Endless diagonal stripes behind a reward: the children tagged "StripeLeft" scroll left, the others right,
// each re-entering at the far side once wholly past the effect's width. Tintable and fadable.
//
// The stripes' positions live in tables shared by every stripe effect for the whole run: the first effect
// that moves fills them from its stripes, and every later one continues from where the last left them.
class StripeAnimation : public engine::Component {
public:
    // Stripes per side the shared tables hold; children beyond it stay where they are.
    static constexpr int max = 64;
    static constexpr const char* kLeftTag = "StripeLeft";

    std::vector<engine::Ref<engine::RectTransform>> rightScrollers;
    std::vector<engine::Ref<engine::RectTransform>> leftScrollers;
    // Local units per second.
    float scrollSpeed = 6000;
    engine::Color defaultColor = engine::Color::White();
    float defaultScrollSpeed = 0;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // 1 for upright stripes, falling to 0 at a 90-degree tilt; a stripe's width across the scrolling is its
    // width over this.
    float tiltFactor = 1;
    bool changedColor = false;
    bool fadeOut = false;
    // Alpha lost per second while fading.
    float fadeOutSpeed = 0;
    // The width of the effect's rect.
    float width = 0;

    // The shared tables, and whether they still have to be filled.
    static std::array<engine::Vector3, max>& posLeft();
    static std::array<engine::Vector3, max>& posRight();
    static bool& first();

    // Sets the speed, ends a fade with the effect opaque again, and takes back a tint.
    void Reset(float scrollSpeed);
    void Reset() { Reset(defaultScrollSpeed); }
    void FadeOut(float fadeOutSpeed);
    void SetColor(engine::Color color);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateStripes(float speed);
};

}  // namespace courtrover
