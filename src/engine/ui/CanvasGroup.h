#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

class SceneObject;

// Alpha, interactivity and pointer blocking for a whole subtree. Groups nest: the alpha an element shows is
// the product of the enabled groups above it, and it is interactable (or takes pointer hits) only when every
// one of them allows it. A group that ignores parent groups ends the walk upwards.
class CanvasGroup : public UIBehaviour {
public:
    float Alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    static float EffectiveAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Selectables below re-evaluate their state when what the groups allow changes.
    void NotifySelectables();

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
