#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace courtrover {

class BrainBehaviourNode;
class Stick;

// One pass option of a ball holder: a team-mate with the weight the team AI gives him.
struct BrainBehaviour {
    // Adds an entry for itself to the owner's debug canvas when the owner has one.
    BrainBehaviour(Stick& owner, std::string name, Stick& teamMate, bool child, bool inDecision);

    float weight = 0;
    // Chosen as pass target the last time.
    bool selected = false;
    bool inDecision = false;
    // The team-mate's index, ":" and the name of its role.
    std::string name;
    engine::Ref<BrainBehaviourNode> node;
    engine::Ref<Stick> stick;
    engine::Ref<Stick> stickChild;
};

}  // namespace courtrover
