#pragma once

#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace courtrover {

// Small numeric helpers: linear mapping between ranges, random chances, the angle of a direction and a
// forgiving point-in-rectangle test for touches.
class GameEngineMath {
public:
    // Maps sourceVal from [sourceMin, sourceMax] onto [outputMin, outputMax], unclamped; outputMax when the
    // source range is empty.
    static float ScaleValueWithSource(float sourceVal, float sourceMin, float sourceMax, float outputMin,
                                      float outputMax);
    static float ScaleValueWithSourceClamped(float sourceVal, float sourceMin, float sourceMax,
                                             float outputMin, float outputMax);
    // The inverse mapping: sourceMin gives outputMax and sourceMax gives outputMin; note the order of the
    // last two arguments. outputMin when the source range is empty.
    static float ScaleValueInvertedWithSource(float sourceVal, float sourceMin, float sourceMax,
                                              float outputMax, float outputMin);
    static float ScaleValueInvertedWithSourceClamped(float sourceVal, float sourceMin, float sourceMax,
                                                     float outputMax, float outputMin);

    // True with the given chance in percent.
    static bool GetRandomBool(int chance);
    static bool GetRandomBool(float chance);

    // The angle in degrees of the direction from one point to another: 0 along +x, counter-clockwise
    // positive, in (-180, 180].
    static float AngleFromToD(engine::Vector2 from, engine::Vector2 to);

    // rc is given by its bottom-left corner and its size; edges count, widened by the tolerance.
    static bool DoesLeftBottomRectContainPoint(engine::Rect rc, engine::Vector2 pt, float tolerance);
};

// A repeatable generator with a seed of its own (a 64-bit linear congruential state).
class GameEngineFixedRandom {
public:
    static GameEngineFixedRandom& Shared();

    explicit GameEngineFixedRandom(uint64_t seed = 0) : state_(seed) {}
    void SetSeed(uint64_t seed) { state_ = seed; }
    // The next draw, 0 to 32767: bits 16 to 30 of the new state.
    int Next();

private:
    uint64_t state_;
};

// A float range that draws uniformly between its ends.
struct GameEngineMinMaxRange {
    float rangeStart = 0;
    float rangeEnd = 0;
    float GetRandomValue() const;
};

}  // namespace courtrover
