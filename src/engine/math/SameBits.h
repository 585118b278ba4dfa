#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

// Whether two values made of floats hold the same bits: a zero keeps its sign, so a cache or a skipped write
// that trusts this gives exactly what the work it stands for would. Only for values of floats with no
// padding between them (vectors, quaternions, matrices, bounds).
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
