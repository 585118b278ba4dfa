/*
 * Holds what input modules share: picking a raycast hit, turning a vector into a direction, and
 * keeping the pointer's hover state. Hovering covers a whole chain of parents, so
 * HandlePointerExitAndEnter uses FindCommonRoot to notify just the part of the chain that changed,
 * and records the result in the event data for the next call.
 */
#include "engine/ui/BaseInputModule.h"

#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

namespace {
SceneObject* ParentOf(const SceneObject& object) {
    Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->Owner() : nullptr;
}

// Also drops references that have become empty, so the list does not gather dead entries.
void RemoveHovered(PointerEventData& data, const SceneObject* object) {
    std::erase_if(data.hovered,
                  [object](const Ref<SceneObject>& hovered) { return !hovered || hovered == object; });
}
}  // namespace

EventSystem* BaseInputModule::GetEventSystem() const {
    return GetComponent<EventSystem>();
}

void BaseInputModule::OnEnable() {
    EventSystem* system = GetEventSystem();
    // Asks for a choice of module only when none is current, so enabling a second module leaves
    // the running one in place.
    if (system && !system->CurrentInputModule()) system->UpdateModules();
}

const RaycastResult* BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
    for (const RaycastResult& result : results) {
        if (result.IsValid()) return &result;
    }
    return nullptr;
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
    // Compares squares, which avoids a root: with a dead zone of 0.6, (0.4, 0.4) gives 0.32 < 0.36
    // and so None. Equal magnitudes fall through to the vertical direction.
    if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
    if (std::abs(x) > std::abs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

// An object counts as its own ancestor, so for a parent and its child the parent is returned. A
// null argument or separate trees give nullptr.
SceneObject* BaseInputModule::FindCommonRoot(SceneObject* first, SceneObject* second) {
    for (SceneObject* a = first; a; a = ParentOf(*a)) {
        for (SceneObject* b = second; b; b = ParentOf(*b)) {
            if (a == b) return a;
        }
    }
    return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnterTarget) {
    SceneObject* current = data.pointerEnter.Get();
    if (newEnterTarget && current == newEnterTarget) return;
    // The loop below walks a copy because a handler may change data.hovered, and tests each
    // reference again because an earlier handler may have destroyed the object.
    if (!newEnterTarget) {
        // Leaving everything: every object still hovered hears the exit.
        for (const Ref<SceneObject>& hovered : std::vector<Ref<SceneObject>>(data.hovered)) {
            if (hovered) ExecuteEvents::Execute(hovered.Get(), data, ExecuteEvents::pointerExitHandler);
        }
        data.hovered.clear();
        data.pointerEnter.Reset();
        return;
    }
    SceneObject* common = FindCommonRoot(current, newEnterTarget);
    for (SceneObject* object = current; object && object != common; object = ParentOf(*object)) {
        ExecuteEvents::Execute(object, data, ExecuteEvents::pointerExitHandler);
        RemoveHovered(data, object);
    }
    // Set between the two loops, so exit handlers still see the old target and enter handlers the
    // new one. Moving from A/B/C to A/D exits C and B, then enters D; A hears nothing.
    data.pointerEnter = newEnterTarget;
    for (SceneObject* object = newEnterTarget; object && object != common; object = ParentOf(*object)) {
        ExecuteEvents::Execute(object, data, ExecuteEvents::pointerEnterHandler);
        data.hovered.emplace_back(object);
    }
}

}  // namespace engine
