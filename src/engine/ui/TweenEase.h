#pragma once

namespace engine {

// Easing curves over 0..1: In starts slow, Out ends slow, InOut does both. Back overshoots (by about 10%),
// Elastic springs around the end, Bounce bounces into it. Every curve gives 0 at 0 and 1 at 1.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce
};

// The curve's value at t (clamped to 0..1).
float EvaluateEase(Ease ease, float t);

}  // namespace engine
