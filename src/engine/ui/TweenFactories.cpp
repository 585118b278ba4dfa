/*
 * Builds the ready-made tweens. A property factory wraps a getter and a setter in a PropertyTween,
 * names the component as target and launches it; PunchScale does the same with a PunchTween.
 * Startup reads the start value once, when the tween first starts, and Render writes a value
 * worked out from it. The lambdas and PunchTween hold the component by reference, so the target
 * given must be that same component: its life is what Tween checks.
 */
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenSequence.h"

namespace engine {

namespace {
// Unclamped, as in the overloads below: Back and Elastic eases go past 0 and 1, and clamping would
// flatten their overshoot. At 1.1, going from 0 to 10 gives 11.
float Mix(const float& a, const float& b, float t) {
    return Mathf::LerpUnclamped(a, b, t);
}
Vector2 Mix(const Vector2& a, const Vector2& b, float t) {
    return Vector2::LerpUnclamped(a, b, t);
}
Vector3 Mix(const Vector3& a, const Vector3& b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
Color Mix(const Color& a, const Color& b, float t) {
    return Color::LerpUnclamped(a, b, t);
}
Quaternion Mix(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}

// A value read when the tween starts and written every frame on the way to its end.
template <class T>
class PropertyTween final : public Tween {
public:
    PropertyTween(float duration, std::function<T()> get, std::function<void(const T&)> set, T to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {
        // Set in the body because it is a member of the base class. A negative duration becomes 0,
        // for which EasedProgress evaluates the ease at 1.
        duration_ = std::max(0.0f, duration);
    }

    // Setup is split from the constructor since Launch needs a shared_ptr that already owns the
    // tween. A null target leaves the tween bound to no object.
    static std::shared_ptr<Tween> Launched(const Object* target, float duration, std::function<T()> get,
                                           std::function<void(const T&)> set, T to) {
        auto tween = std::make_shared<PropertyTween>(duration, std::move(get), std::move(set), to);
        if (target) tween->SetTarget(*target);
        Launch(tween);
        return tween;
    }

protected:
    // Runs after the delay, so changes made to the value meanwhile count; Restart does not read it
    // again.
    void Startup() override { from_ = get_(); }
    void Render(float loopTime) override { set_(Mix(from_, to_, EasedProgress(loopTime))); }

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T from_{};
    T to_;
};

// Swings around the start scale and dies out: half-swings of a sine, the back swings shortened by the
// elasticity, the whole swing shrinking linearly to nothing at the end.
class PunchTween final : public Tween {
public:
    // At least one half-swing is kept, and elasticity is held to 0..1: 0 removes the back swings,
    // 1 leaves them whole.
    PunchTween(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity)
        : transform_(transform),
          punch_(punch),
          vibrato_(std::max(1, vibrato)),
          elasticity_(Mathf::Clamp01(elasticity)) {
        duration_ = std::max(0.0f, duration);
    }

    static std::shared_ptr<Tween> Launched(Transform& transform, Vector3 punch, float duration, int vibrato,
                                           float elasticity) {
        auto tween = std::make_shared<PunchTween>(transform, punch, duration, vibrato, elasticity);
        tween->SetTarget(transform);
        Launch(tween);
        return tween;
    }

protected:
    void Startup() override { start_ = transform_.LocalScale(); }
    // Vibrato counts half-swings: with 10 over one second, 0.05 gives a wave of 1 and an offset of
    // 0.95 punch, while 0.15 gives -1, which an elasticity of 0.5 turns into -0.425 punch. The
    // ease is not read, so SetEase changes nothing here.
    void Render(float loopTime) override {
        const float progress = duration_ > 0 ? Mathf::Clamp01(loopTime / duration_) : 1;
        float wave = Mathf::Sin(progress * static_cast<float>(vibrato_) * Mathf::PI);
        if (wave < 0) wave *= elasticity_;
        transform_.SetLocalScale(start_ + punch_ * (wave * (1 - progress)));
    }

private:
    Transform& transform_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
    Vector3 start_;
};
}  // namespace

// Reads the colour afresh on every write and replaces only alpha, so red, green and blue may
// change during the fade.
std::shared_ptr<Tween> Tween::Fade(Graphic& graphic, float to, float duration) {
    return PropertyTween<float>::Launched(
        &graphic, duration, [&graphic] { return graphic.GetColor().a; },
        [&graphic](const float& alpha) { graphic.SetColor(graphic.GetColor().WithAlpha(alpha)); }, to);
}

std::shared_ptr<Tween> Tween::Fade(CanvasGroup& group, float to, float duration) {
    return PropertyTween<float>::Launched(
        &group, duration, [&group] { return group.Alpha(); },
        [&group](const float& alpha) { group.SetAlpha(alpha); }, to);
}

// Writes alpha as well, so of a ColorTo and a Fade running on one graphic, the one rendered later
// in the frame decides alpha.
std::shared_ptr<Tween> Tween::ColorTo(Graphic& graphic, Color to, float duration) {
    return PropertyTween<Color>::Launched(
        &graphic, duration, [&graphic] { return graphic.GetColor(); },
        [&graphic](const Color& color) { graphic.SetColor(color); }, to);
}

// The end is an absolute position, not an offset from the start.
std::shared_ptr<Tween> Tween::Move(Transform& transform, Vector3 to, float duration) {
    return PropertyTween<Vector3>::Launched(
        &transform, duration, [&transform] { return transform.Position(); },
        [&transform](const Vector3& position) { transform.SetPosition(position); }, to);
}

std::shared_ptr<Tween> Tween::LocalMove(Transform& transform, Vector3 to, float duration) {
    return PropertyTween<Vector3>::Launched(
        &transform, duration, [&transform] { return transform.LocalPosition(); },
        [&transform](const Vector3& position) { transform.SetLocalPosition(position); }, to);
}

std::shared_ptr<Tween> Tween::AnchorPos(RectTransform& rect, Vector2 to, float duration) {
    return PropertyTween<Vector2>::Launched(
        &rect, duration, [&rect] { return rect.AnchoredPosition(); },
        [&rect](const Vector2& position) { rect.SetAnchoredPosition(position); }, to);
}

std::shared_ptr<Tween> Tween::Scale(Transform& transform, Vector3 to, float duration) {
    return PropertyTween<Vector3>::Launched(
        &transform, duration, [&transform] { return transform.LocalScale(); },
        [&transform](const Vector3& scale) { transform.SetLocalScale(scale); }, to);
}

std::shared_ptr<Tween> Tween::Scale(Transform& transform, float to, float duration) {
    return Scale(transform, Vector3{to, to, to}, duration);
}

// The angles become a quaternion once, on creation, so full turns are lost: 360 degrees about an
// axis is the same rotation as 0, and 270 from 0 goes 90 back.
std::shared_ptr<Tween> Tween::Rotate(Transform& transform, Vector3 eulerAngles, float duration) {
    return PropertyTween<Quaternion>::Launched(
        &transform, duration, [&transform] { return transform.Rotation(); },
        [&transform](const Quaternion& rotation) { transform.SetRotation(rotation); },
        Quaternion::Euler(eulerAngles));
}

std::shared_ptr<Tween> Tween::LocalRotate(Transform& transform, Vector3 eulerAngles, float duration) {
    return PropertyTween<Quaternion>::Launched(
        &transform, duration, [&transform] { return transform.LocalRotation(); },
        [&transform](const Quaternion& rotation) { transform.SetLocalRotation(rotation); },
        Quaternion::Euler(eulerAngles));
}

std::shared_ptr<Tween> Tween::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                                         float elasticity) {
    return PunchTween::Launched(transform, punch, duration, vibrato, elasticity);
}

// The getter returns the given start, so nothing outside is read. With no target, the tween does
// not end when an object the setter uses is destroyed; call SetTarget for that. With an empty
// setter it still runs as a timer with callbacks.
std::shared_ptr<Tween> Tween::Float(float from, float to, float duration, std::function<void(float)> setter) {
    return PropertyTween<float>::Launched(
        nullptr, duration, [from] { return from; },
        [setter = std::move(setter)](const float& value) {
            if (setter) setter(value);
        },
        to);
}

std::shared_ptr<Tween> Tween::NormalizedPosition(ScrollRect& scrollRect, Vector2 to, float duration) {
    return PropertyTween<Vector2>::Launched(
        &scrollRect, duration, [&scrollRect] { return scrollRect.NormalizedPosition(); },
        [&scrollRect](const Vector2& position) { scrollRect.SetNormalizedPosition(position); }, to);
}

std::shared_ptr<Tween> Tween::HorizontalNormalizedPosition(ScrollRect& scrollRect, float to, float duration) {
    return PropertyTween<float>::Launched(
        &scrollRect, duration, [&scrollRect] { return scrollRect.HorizontalNormalizedPosition(); },
        [&scrollRect](const float& position) { scrollRect.SetHorizontalNormalizedPosition(position); }, to);
}

std::shared_ptr<Tween> Tween::VerticalNormalizedPosition(ScrollRect& scrollRect, float to, float duration) {
    return PropertyTween<float>::Launched(
        &scrollRect, duration, [&scrollRect] { return scrollRect.VerticalNormalizedPosition(); },
        [&scrollRect](const float& position) { scrollRect.SetVerticalNormalizedPosition(position); }, to);
}

// Launched empty and without a target; its first advance comes when the manager next begins a
// pass, so tweens can be added right after this call.
std::shared_ptr<Sequence> Tween::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    Launch(sequence);
    return sequence;
}

}  // namespace engine
