#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace engine {

// How the values of two touching materials are combined. When the two materials ask for different modes,
// the one later in this priority order wins: Average, Minimum, Multiply, Maximum.
enum class PhysicMaterialCombine : int32_t { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

// The surface of a collider: friction, bounciness and a name. Colliders share materials; the game tells
// surfaces apart by their material's name.
class PhysicMaterial {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string name) : name(std::move(name)) {}

    std::string name = "Default";
    // Friction while sliding, and before sliding starts; 0 is ice, 1 and above grips hard.
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    // 0 keeps nothing of the approach speed, 1 bounces back at full speed.
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);
    // The material a collider without one touches with.
    static const PhysicMaterial& DefaultMaterial();
};

}  // namespace engine
