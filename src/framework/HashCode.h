#pragma once

#include <cstddef>
#include <functional>

namespace courtrover {

// The hash codes of the configuration and definition records: each field's standard hash mixed into a seed.
inline void HashCombine(size_t& seed, size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

template <class T>
size_t HashOf(const T& value) {
    return std::hash<T>{}(value);
}

}  // namespace courtrover
