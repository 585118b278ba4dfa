/*
 * Flies a coin along two position curves and reports and removes it at the end. SetupAnimation
 * must come before the first Update, because a path time of 0 counts as landed at once. Update
 * then runs two clocks: lifeTime in real seconds drives the spin and the early report, while
 * easedLifeTime, advanced at the rate EaseSpeed gives, drives the position and the landing.
 */
#include "ui/SpawnCoin.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "framework/GameEngineMath.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

// A path through three keys, flat at both ends, the middle key's slope the mean of its two segments'.
engine::AnimationCurve ThreeKeyPath(float middleTime, float endTime, float start, float middle, float end) {
    // For keys 0, 10 and 40 at times 0, 1 and 2 the segments slope 10 and 30, so the middle key
    // gets 20. A segment without length counts as slope 0 instead of dividing by zero.
    const float slopeIn = middleTime > 0 ? (middle - start) / middleTime : 0;
    const float slopeOut = endTime > middleTime ? (end - middle) / (endTime - middleTime) : 0;
    const float slope = (slopeIn + slopeOut) / 2;
    engine::AnimationCurve curve;
    curve.SetKeys({{0, start, 0, 0}, {middleTime, middle, slope, slope}, {endTime, end, 0, 0}});
    return curve;
}

}  // namespace

const layout::Node& SpawnCoin::Layout() {
    using namespace layout;
    static const Node layout = Node(kTemplate, At(Anchor::Centre, {}, {72, 72}))
                                   .Picture(art::Icon("Coin", "", palette::kGold))
                                   .With<SpawnCoin>()
                                   .Bind(&SpawnCoin::coinImage);
    return layout;
}

// Only x and y of the three points are used. The clocks and the arrival flag are not reset, so
// this expects a freshly made coin.
void SpawnCoin::SetupAnimation(engine::Vector3 startPosition, engine::Vector3 interimPosition,
                               engine::Vector3 endPosition, float time,
                               InterfaceRef<ISpawnCoinDelegate> listener, float reportTime) {
    animationTime = time;
    spawnCoinDelegate = listener;
    lifeTimeReportDelegate = reportTime;
    const float middleTime = spawnPartNormalized * animationTime;
    animationCurvePositionX =
        ThreeKeyPath(middleTime, animationTime, startPosition.x, interimPosition.x, endPosition.x);
    animationCurvePositionY =
        ThreeKeyPath(middleTime, animationTime, startPosition.y, interimPosition.y, endPosition.y);
    doPositioning = true;
    // No frame has index -1, so the first UpdateAnimation sets a sprite.
    coinAnimationIndex = -1;
    // At its start from the first frame it shows, not where its template placed it.
    engine::Transform& transform = GetTransform();
    transform.SetPosition({startPosition.x, startPosition.y, transform.LocalPosition().z});
}

void SpawnCoin::ReplaceImage(std::shared_ptr<engine::Sprite> sprite, engine::Vector2 size,
                             engine::Vector3 scale, engine::Quaternion quaternion) {
    if (engine::Image* image = coinImage.Get()) {
        engine::RectTransform* rect = image->GetRectTransform();
        if (rect) rect->SetSizeDelta(size);
        image->GetTransform().SetLocalScale(scale);
        image->SetSprite(std::move(sprite));
        image->GetTransform().SetLocalRotation(quaternion);
    }
    // Otherwise UpdateAnimation would replace the picture with a spin frame.
    animate = false;
}

// Only the picture is switched; flight and arrival report go on.
void SpawnCoin::Show(bool show) {
    if (coinImage) coinImage->SetEnabled(show);
}

// Update does the fading: at speed 2, a fully opaque picture is gone in half a second.
void SpawnCoin::FadeOut(float speed) {
    if (animator) animator->SetEnabled(false);
    fadeOutSpeed = speed;
}

void SpawnCoin::ReportArrival() {
    if (reportedArrival) return;
    // Set before the call, so a listener that leads back here is not told again.
    reportedArrival = true;
    if (ISpawnCoinDelegate* listener = spawnCoinDelegate.Get()) listener->OnCoinArrived(*this);
}

// With a path time of 1 the rate goes from 1.75 at 0 to 0.1 at 0.3, then up to 2.5 at 0.6 and
// stays there. easeSpeedMin must be above 0, or the eased clock could stall at the midpoint and
// the coin would not land.
float SpawnCoin::EaseSpeed() const {
    const float middle = animationTime * spawnPartNormalized;
    if (easedLifeTime < middle)
        return GameEngineMath::ScaleValueInvertedWithSourceClamped(easedLifeTime, 0, middle,
                                                                   spawnPartEaseSpeedMax, easeSpeedMin);
    return GameEngineMath::ScaleValueWithSourceClamped(
        easedLifeTime, middle, animationTime * easeEndNormalized, easeSpeedMin, flyPartEaseSpeedMax);
}

void SpawnCoin::UpdateAnimation() {
    if (!animate || !coinAtlas || coinAtlas->SpriteCount() == 0 || !coinImage) return;
    // Real seconds keep the spin even while the flight slows. At 30 frames a second and 12
    // sprites, 0.5 seconds gives 15 % 12 = 3. The count check above also prevents a modulo by
    // zero.
    const int frame =
        static_cast<int>(lifeTime * static_cast<float>(coinAnimationFPS)) % coinAtlas->SpriteCount();
    if (frame == coinAnimationIndex) return;
    coinAnimationIndex = frame;
    coinImage->SetSprite(coinAtlas->GetSprite("Animation_" + std::to_string(frame)));
}

void SpawnCoin::Update() {
    const float dt = engine::Time::DeltaTime();
    engine::Transform& transform = GetTransform();
    if (doPositioning) {
        transform.SetPosition({animationCurvePositionX.Evaluate(easedLifeTime),
                               animationCurvePositionY.Evaluate(easedLifeTime), transform.LocalPosition().z});
        UpdateAnimation();
    }
    if (spawnCoinDelegate && !reportedArrival && lifeTimeReportDelegate > 0 &&
        lifeTimeReportDelegate <= lifeTime)
        ReportArrival();
    // Tested before the clocks advance, so the step that crosses the end is still positioned once,
    // on the next update. After an early report the call below does nothing.
    if (easedLifeTime >= animationTime) {
        doPositioning = false;
        ReportArrival();
        engine::Destroy(Owner());
        return;
    }
    lifeTime += dt;
    easedLifeTime += dt * EaseSpeed();
    if (fadeOutSpeed > 0 && coinImage) {
        engine::Color color = coinImage->GetColor();
        color.a -= fadeOutSpeed * dt;
        if (color.a <= 0) {
            color.a = 0;
            fadeOutSpeed = 0;
        }
        coinImage->SetColor(color);
    }
}

}  // namespace courtrover
