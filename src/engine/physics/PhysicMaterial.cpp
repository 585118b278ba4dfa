/*
 * Merges one surface value from each of two touching materials into a single value, after settling
 * which material's mode applies, and supplies a shared default material.
 */
#include "engine/physics/PhysicMaterial.h"

#include "engine/math/Mathf.h"

namespace engine {

namespace {
// The ranks differ from the enum's own numbers, where Multiply comes before Minimum, so the modes
// can't be compared directly.
int Priority(PhysicMaterialCombine mode) {
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return 0;
        case PhysicMaterialCombine::Minimum:
            return 1;
        case PhysicMaterialCombine::Multiply:
            return 2;
        case PhysicMaterialCombine::Maximum:
            return 3;
    }
    return 0;
}
}  // namespace

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    // For 0.2 with Minimum and 0.8 with Multiply, rank 2 beats rank 1 and the result is 0.16.
    const PhysicMaterialCombine mode = Priority(modeA) >= Priority(modeB) ? modeA : modeB;
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Minimum:
            return Mathf::Min(a, b);
        case PhysicMaterialCombine::Maximum:
            return Mathf::Max(a, b);
    }
    return (a + b) * 0.5f;
}

const PhysicMaterial& PhysicMaterial::DefaultMaterial() {
    // Built on the first call and kept until the program ends, so its address can be held.
    static const PhysicMaterial material;
    return material;
}

}  // namespace engine
