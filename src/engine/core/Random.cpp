/*
 * Draws from four words of xorshift state, with the float and integer ranges built on NextUInt;
 * the static functions forward to the running engine's generator, so their draws share one
 * sequence.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

void RandomGenerator::InitState(uint32_t seed) {
    // Spread the seed over the four words with the usual linear-congruential mix; xorshift must not start at
    // 0.
    x_ = seed;
    y_ = x_ * 1812433253u + 1u;
    z_ = y_ * 1812433253u + 1u;
    w_ = z_ * 1812433253u + 1u;
    if ((x_ | y_ | z_ | w_) == 0) w_ = 1;
}

uint32_t RandomGenerator::NextUInt() {
    const uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

float RandomGenerator::Value() {
    // Keeps the low 23 bits, which a float holds exactly; a draw with all of them set gives
    // exactly 1.
    constexpr uint32_t kMantissa = 0x7FFFFF;
    return static_cast<float>(NextUInt() & kMantissa) / static_cast<float>(kMantissa);
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomGenerator::Range(int min, int max) {
    if (min == max) return min;
    if (max > min) {
        // Subtracting in 64 bits avoids signed overflow, and the widest span, 4294967295, still
        // fits. Range(0, 3) has a span of 3 and gives 0 to 2.
        const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
    }
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
    // Range(5, 2) has a span of 3 and gives 3 + (0 to 2), so 3 to 5.
    return static_cast<int>(static_cast<int64_t>(max) + 1 + static_cast<int64_t>(NextUInt() % span));
}

RandomGenerator& Random::Generator() {
    return Engine::Current().RandomSource();
}
void Random::InitState(uint32_t seed) {
    Generator().InitState(seed);
}
float Random::Value() {
    return Generator().Value();
}
float Random::Range(float min, float max) {
    return Generator().Range(min, max);
}
int Random::Range(int min, int max) {
    return Generator().Range(min, max);
}

}  // namespace engine
