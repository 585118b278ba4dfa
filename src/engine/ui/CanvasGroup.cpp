/*
 * Answers what the canvas groups above an object add up to by walking the hierarchy upwards on
 * every query, so no combined result is stored. Changes to interactability, parent ignoring or
 * enablement are pushed down to the selectables below. Alpha and raycast blocking are plain values
 * that take effect at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
// Walks the enabled groups from the object upwards until one ignores its parents; stops early when the
// visitor answers false.
template <class Visit>
void ForEachGroup(const SceneObject& object, Visit visit) {
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        for (const CanvasGroup* group : at->Owner().GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            // The group is visited before its own flag ends the walk, so a group that ignores its
            // parents still counts itself.
            if (!visit(*group) || group->IgnoreParentGroups()) return;
        }
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

void CanvasGroup::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    NotifySelectables();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (ignoreParentGroups_ == value) return;
    ignoreParentGroups_ = value;
    NotifySelectables();
}

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Two nested groups at 0.5 give 0.25; with no group the result stays 1.
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // One refusing group settles the answer, so returning false ends the walk there.
        allowed = group.Interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        allowed = group.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

void CanvasGroup::OnEnable() {
    NotifySelectables();
}

void CanvasGroup::OnDisable() {
    NotifySelectables();
}

void CanvasGroup::NotifySelectables() {
    // Under an inactive object nobody is told.
    if (!Owner().ActiveInHierarchy()) return;
    for (Selectable* selectable : Owner().GetComponentsInChildren<Selectable>())
        selectable->OnCanvasGroupChanged();
}

}  // namespace engine
