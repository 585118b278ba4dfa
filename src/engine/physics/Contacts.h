#pragma once

#include "engine/physics/Shape.h"

// Contact points between two placed shapes.
namespace engine::detail {

constexpr int kMaxContacts = 4;

struct ContactGeometry {
    Vector3 point;
    // Out of b, toward a.
    Vector3 normal;
    // Negative while overlapping.
    float separation = 0;
};

// The points where a and b touch or come within margin of each other, deepest first, at most kMaxContacts.
// Pairs of two planes, tori or meshes give none.
int FindContacts(const WorldShape& a, const WorldShape& b, float margin, ContactGeometry* out);
// Whether the two overlap or touch.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace engine::detail
