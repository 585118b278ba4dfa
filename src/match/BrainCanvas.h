#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace courtrover {

struct BrainBehaviour;

// One row of the debug canvas: a pass option's name, its weight as a filled bar and whether it was chosen.
class BrainBehaviourNode : public engine::Component {
public:
    std::string labelEntry;
    float imageFill = 0;
    bool imageSelected = false;
    engine::Color color = engine::Color::White();

    void UpdateBehaviourNode(const BrainBehaviour& behaviour);
};

// The debug canvas above a character on which its pass options can be watched in development builds.
class BrainCanvas : public engine::Component {
public:
    // Destroys every row.
    void Reset();
    // A new row for the option: its name, no fill, not selected.
    BrainBehaviourNode& AddBehaviourEntity(const BrainBehaviour& behaviour);
};

}  // namespace courtrover
