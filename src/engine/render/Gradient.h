#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

// Colours along 0..1, blended linearly between keys; alpha travels with the colour.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color = Color::White();
    };

    Gradient() = default;
    // Keys are sorted by time.
    explicit Gradient(std::vector<Key> keys);
    // From one colour at 0 to another at 1.
    static Gradient Between(Color start, Color end) { return Gradient({{0, start}, {1, end}}); }

    const std::vector<Key>& Keys() const { return keys_; }
    void SetKeys(std::vector<Key> keys);

    // White without keys; the end keys' colours before the first and after the last key.
    Color Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace engine
