/*
 * Scrolls two groups of stripes in opposite directions and wraps each one at the edge. Start sorts
 * the children into the groups by tag, and Update then moves them through UpdateStripes, which
 * keeps the positions in the shared tables and copies them to the stripes. Entry i of a table
 * belongs to stripe i of its group, so the order of the children decides which stored position a
 * stripe takes over.
 */
#include "ui/StripeAnimation.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/GameEngineMath.h"

namespace courtrover {

namespace {

// Reached through the current engine and not held by a component, so the positions outlast the
// effect that wrote them.
struct SharedStripePositions {
    std::array<engine::Vector3, StripeAnimation::max> left{};
    std::array<engine::Vector3, StripeAnimation::max> right{};
    bool first = true;
};

SharedStripePositions& Shared() {
    return engine::Engine::Current().Service<SharedStripePositions>();
}

void Tint(const std::vector<engine::Ref<engine::RectTransform>>& stripes, engine::Color color) {
    for (const auto& stripe : stripes) {
        if (!stripe) continue;
        if (auto* image = stripe->Owner().GetComponent<engine::Image>()) image->SetColor(color);
    }
}

}  // namespace

std::array<engine::Vector3, StripeAnimation::max>& StripeAnimation::posLeft() {
    return Shared().left;
}

std::array<engine::Vector3, StripeAnimation::max>& StripeAnimation::posRight() {
    return Shared().right;
}

bool& StripeAnimation::first() {
    return Shared().first;
}

void StripeAnimation::Awake() {
    defaultScrollSpeed = scrollSpeed;
    float tilt = GetTransform().LocalEulerAngles().z;
    tilt = std::fmod(tilt, 360.0f);
    // fmod keeps the sign, so -30 stays -30 and becomes 330 here.
    if (tilt < 0) tilt += 360;
    tiltFactor = GameEngineMath::ScaleValueInvertedWithSourceClamped(tilt, 0, 90, 1, 0);
    if (const engine::RectTransform* rect = Owner().GetRectTransform()) width = rect->GetRect().width;
}

void StripeAnimation::Start() {
    rightScrollers.clear();
    leftScrollers.clear();
    for (engine::Transform* child : GetTransform().Children()) {
        auto* rect = child->Owner().GetRectTransform();
        if (!rect) continue;
        auto& side = child->Owner().CompareTag(kLeftTag) ? leftScrollers : rightScrollers;
        // The cap keeps every later index inside the shared arrays.
        if (static_cast<int>(side.size()) < max) side.emplace_back(rect);
    }
    if (GetTransform().ChildCount() > 0) {
        if (auto* image = GetTransform().GetChild(0)->Owner().GetComponent<engine::Image>())
            image->SetColor(defaultColor);
    }
    // Speed 0 adds no step, but this call fills the tables if they are still empty, or else puts
    // the stripes where the last effect left them.
    UpdateStripes(0);
}

void StripeAnimation::Update() {
    const float dt = engine::Time::DeltaTime();
    if (fadeOut && canvasGroup)
        canvasGroup->SetAlpha(engine::Mathf::Max(0.0f, canvasGroup->Alpha() - dt * fadeOutSpeed));
    UpdateStripes(scrollSpeed);
}

void StripeAnimation::UpdateStripes(float speed) {
    auto& right = posRight();
    auto& left = posLeft();
    if (first()) {
        for (size_t i = 0; i < rightScrollers.size(); ++i)
            if (rightScrollers[i]) right[i] = rightScrollers[i]->LocalPosition();
        for (size_t i = 0; i < leftScrollers.size(); ++i)
            if (leftScrollers[i]) left[i] = leftScrollers[i]->LocalPosition();
        first() = false;
    }
    const float step = engine::Time::DeltaTime() * speed;
    const auto place = [&](engine::RectTransform& stripe, engine::Vector3& stored, float x) {
        // Infinity has to be replaced before it is stored, since no later step would bring it back
        // into view.
        if (std::isinf(x) && x > 0) x = engine::Random::Range(-width, width);
        // y and z come from the table too, so a later effect's stripes take the stored heights and
        // not their own.
        stored = {x, stored.y, stored.z};
        stripe.SetLocalPosition(stored);
    };
    for (size_t i = 0; i < rightScrollers.size(); ++i) {
        engine::RectTransform* stripe = rightScrollers[i].Get();
        if (!stripe) continue;
        const float s = stripe->GetRect().width / tiltFactor;
        float x = right[i].x + step;
        // With width 1000 and s 200, a stripe moving right is wholly out once x passes 600, and
        // starts again at -600. The left group mirrors this.
        if (x - s / 2 - width / 2 > 0) x = -width / 2 - s / 2;
        place(*stripe, right[i], x);
    }
    for (size_t i = 0; i < leftScrollers.size(); ++i) {
        engine::RectTransform* stripe = leftScrollers[i].Get();
        if (!stripe) continue;
        const float s = stripe->GetRect().width / tiltFactor;
        float x = left[i].x - step;
        if (width / 2 + x + s / 2 < 0) x = width / 2 + s / 2;
        place(*stripe, left[i], x);
    }
}

void StripeAnimation::Reset(float speed) {
    scrollSpeed = speed;
    fadeOut = false;
    if (canvasGroup) canvasGroup->SetAlpha(1);
    // Stripes that SetColor never tinted keep the colours they have; defaultColor is only put back
    // over a tint.
    if (changedColor) {
        Tint(rightScrollers, defaultColor);
        Tint(leftScrollers, defaultColor);
        changedColor = false;
    }
}

void StripeAnimation::FadeOut(float speed) {
    fadeOut = true;
    fadeOutSpeed = speed;
}

void StripeAnimation::SetColor(engine::Color color) {
    Tint(rightScrollers, color);
    Tint(leftScrollers, color);
    changedColor = true;
}

}  // namespace courtrover
