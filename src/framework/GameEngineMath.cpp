/*
 * Maps values linearly between ranges, draws random chances and tests directions and points. The
 * clamped mappings limit the input and then defer to the unclamped ones. Chances and range draws
 * use the engine's generator, while the fixed generator steps a state of its own and so repeats
 * for the same seed.
 */
#include "framework/GameEngineMath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace courtrover {

float GameEngineMath::ScaleValueWithSource(float sourceVal, float sourceMin, float sourceMax, float outputMin,
                                           float outputMax) {
    const float sourceRange = sourceMax - sourceMin;
    // An empty source range would divide by zero below.
    if (sourceRange == 0) return outputMax;
    // For example, 5 from [0, 10] onto [100, 200] gives 5 * 10 + 100 = 150.
    return (sourceVal - sourceMin) * ((outputMax - outputMin) / sourceRange) + outputMin;
}

float GameEngineMath::ScaleValueWithSourceClamped(float sourceVal, float sourceMin, float sourceMax,
                                                  float outputMin, float outputMax) {
    // Expects sourceMin <= sourceMax; with reversed bounds every input becomes sourceMax.
    const float clamped = std::min(std::max(sourceVal, sourceMin), sourceMax);
    return ScaleValueWithSource(clamped, sourceMin, sourceMax, outputMin, outputMax);
}

float GameEngineMath::ScaleValueInvertedWithSource(float sourceVal, float sourceMin, float sourceMax,
                                                   float outputMax, float outputMin) {
    const float sourceRange = sourceMax - sourceMin;
    if (sourceRange == 0) return outputMin;
    // For example, 2 from [0, 10] with outputs 200 down to 100 gives 200 - 2 * 10 = 180.
    return outputMax - (sourceVal - sourceMin) * ((outputMax - outputMin) / sourceRange);
}

float GameEngineMath::ScaleValueInvertedWithSourceClamped(float sourceVal, float sourceMin, float sourceMax,
                                                          float outputMax, float outputMin) {
    const float clamped = std::min(std::max(sourceVal, sourceMin), sourceMax);
    return ScaleValueInvertedWithSource(clamped, sourceMin, sourceMax, outputMax, outputMin);
}

bool GameEngineMath::GetRandomBool(int chance) {
    return engine::Random::Range(0, 100) < chance;
}

bool GameEngineMath::GetRandomBool(float chance) {
    return engine::Random::Range(0.0f, 100.0f) < chance;
}

float GameEngineMath::AngleFromToD(engine::Vector2 from, engine::Vector2 to) {
    const float angle = std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
    // atan2 answers -180 for a direction along -x below the axis by a signed zero; the range is (-180, 180].
    return angle <= -180.0f ? 180.0f : angle;
}

bool GameEngineMath::DoesLeftBottomRectContainPoint(engine::Rect rc, engine::Vector2 pt, float tolerance) {
    return pt.x >= rc.x - tolerance && pt.x <= rc.x + rc.width + tolerance && pt.y >= rc.y - tolerance &&
           pt.y <= rc.y + rc.height + tolerance;
}

GameEngineFixedRandom& GameEngineFixedRandom::Shared() {
    // One state for all callers, so each draw moves the sequence on for the others too.
    static GameEngineFixedRandom shared;
    return shared;
}

int GameEngineFixedRandom::Next() {
    // Unsigned arithmetic wraps by definition, so long runs stay repeatable. Seed 0 gives state
    // 2531011 and a first draw of 38.
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
}

float GameEngineMinMaxRange::GetRandomValue() const {
    return engine::Random::Range(rangeStart, rangeEnd);
}

}  // namespace courtrover
