#pragma once

#include <cstdint>

namespace engine {

// The engine's uniform generator (xorshift128). One instance serves every draw of a run, so one seed fixes
// them all.
class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = 0x5eed1234u) { InitState(seed); }

    void InitState(uint32_t seed);
    uint32_t NextUInt();
    // Uniform in [0, 1], both ends possible.
    float Value();
    // Uniform in [min, max], both ends possible.
    float Range(float min, float max);
    // Uniform in [min, max), the upper end excluded; min when the range is empty. With max < min the result
    // lies in (max, min].
    int Range(int min, int max);

private:
    uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

// The running engine's generator.
class Random {
public:
    static void InitState(uint32_t seed);
    static float Value();
    static float Range(float min, float max);
    static int Range(int min, int max);
    static RandomGenerator& Generator();
};

}  // namespace engine
