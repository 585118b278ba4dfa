/*
 * Mirrors a ball holder's pass options as rows on its debug canvas. Constructing an option adds
 * its row, UpdateBehaviourNode later copies the option's current state into it, and Reset clears
 * the canvas.
 */
#include "match/BrainCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "match/BrainBehaviour.h"
#include "match/Stick.h"

namespace courtrover {

BrainBehaviour::BrainBehaviour(Stick& owner, std::string name_, Stick& teamMate, [[maybe_unused]] bool child,
                               bool inDecision_)
    : inDecision(inDecision_), name(std::move(name_)), stick(owner), stickChild(teamMate) {
    if (owner.canvasBrain) node = &owner.canvasBrain->AddBehaviourEntity(*this);
}

// An option outside the current decision is tinted mid grey.
void BrainBehaviourNode::UpdateBehaviourNode(const BrainBehaviour& behaviour) {
    imageFill = behaviour.weight;
    imageSelected = behaviour.selected;
    color = behaviour.inDecision ? engine::Color::White() : engine::Color(0.5f, 0.5f, 0.5f, 1);
}

void BrainCanvas::Reset() {
    engine::Transform& content = GetTransform();
    // Goes from the last child down, because immediate destruction shortens the child list and
    // would shift the indices still to come.
    for (int i = content.ChildCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(content.GetChild(i)->Owner());
}

BrainBehaviourNode& BrainCanvas::AddBehaviourEntity(const BrainBehaviour& behaviour) {
    engine::SceneObject& row = engine::SceneObject::Create("BrainBehaviourNode");
    row.GetTransform().SetParent(&GetTransform(), false);
    auto& node = row.AddComponent<BrainBehaviourNode>();
    // The label is copied only here; UpdateBehaviourNode leaves it alone.
    node.labelEntry = behaviour.name;
    return node;
}

}  // namespace courtrover
