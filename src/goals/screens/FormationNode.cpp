/*
 * Fills formation nodes from their definitions, runs the court highlight's fades and builds the
 * list of formations. BuildFormations makes one entry per formation and keeps its node; UpdateRank
 * and SelectFormation then only touch the nodes kept there. A tap on an entry hands the node's
 * definition to onFormationClicked, and the selected look changes only when SelectFormation is
 * called.
 */
#include "goals/screens/FormationNode.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenSequence.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "match/FormationDefinition.h"
#include "match/FormationManager.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/FormationNodeField.h"

namespace courtrover {

void FormationNode::SetFormation(std::shared_ptr<FormationDefinition> definition) {
    formationDefinition = std::move(definition);
    // A null definition is stored, but what the node already shows stays as it was.
    if (!formationDefinition) return;
    if (labelName)
        labelName->SetText(formationDefinition->itemName.empty() ? formationDefinition->itemID
                                                                 : formationDefinition->itemName);
    if (fieldPreview) fieldPreview->SetFormation(formationDefinition, 0, true);
    UpdateNewBadge();
}

void FormationNode::UpdateNewBadge() {
    if (imageBadgeNew && formationDefinition) imageBadgeNew->SetActive(formationDefinition->isNew);
}

void FormationNode::Select(bool select) {
    if (imageSelected) imageSelected->SetActive(select);
}

void FormationNode::UpdateLock() {
    if (!panelLocked || !formationDefinition) return;
    const bool locked = formationDefinition->IsLocked();
    panelLocked->SetActive(locked);
    if (locked && labelLocked)
        labelLocked->SetText(GameEngineLocalization::Translate(
            "LEVEL {0}", formationDefinition->formationConfiguration.MinRank));
}

// Reads the panel as UpdateLock last left it, not the player's rank, so it can lag behind the
// definition until UpdateLock runs again.
bool FormationNode::AppearsLocked() const {
    return panelLocked && panelLocked->ActiveSelf();
}

// Kills both animations before another starts, so that a fade-out and a pulse never drive the same
// opacity together.
void FormationNodeFieldHighlight::Stop() {
    if (pulse_) pulse_->Kill();
    if (fade_) fade_->Kill();
    pulse_.reset();
    fade_.reset();
}

void FormationNodeFieldHighlight::Show(bool show) {
    Stop();
    if (!canvasGroup) return;
    // The callbacks below run later, when the component may be gone, so they hold this reference
    // and test it first.
    engine::Ref<FormationNodeFieldHighlight> self(this);
    if (!show) {
        fade_ = engine::Tween::Fade(*canvasGroup, 0, kFadeOutSeconds);
        // The object is switched off only once the fade has ended; doing it at once would cut the
        // fade short.
        fade_->OnComplete([self] {
            if (self) self->Owner().SetActive(false);
        });
        return;
    }
    // An earlier fade-out may have left the object switched off.
    Owner().SetActive(true);
    // Up to full, then between full and half for as long as it shows.
    pulse_ = engine::Tween::NewSequence();
    pulse_->Append(engine::Tween::Fade(*canvasGroup, 1, kPulseSeconds));
    // The rise runs once, from whatever opacity an interrupted fade left; only the sequence made
    // here repeats, going from 1 to 0.5 and back in 1.2 seconds. It replaces the first one in
    // pulse_, so Stop and Pulsing act on the loop.
    pulse_->AppendCallback([self] {
        if (!self || !self->canvasGroup) return;
        self->pulse_ = engine::Tween::NewSequence();
        self->pulse_->Append(engine::Tween::Fade(*self->canvasGroup, kLowOpacity, kPulseSeconds));
        self->pulse_->Append(engine::Tween::Fade(*self->canvasGroup, 1, kPulseSeconds));
        self->pulse_->SetLoops(-1);
    });
}

bool FormationNodeFieldHighlight::Pulsing() const {
    return pulse_ && pulse_->IsActive();
}

void PanelFormationNodes::BuildFormations() {
    for (const auto& node : nodes)
        if (node) engine::Destroy(node->Owner());
    nodes.clear();
    // A node can sit below the root of its entry, which carries the button, so destroying the
    // nodes alone would leave the entries behind.
    if (content)
        for (engine::Transform* child : content->GetTransform().Children())
            engine::Destroy(child->Owner());
    FormationManager* formations = FormationManager::InstanceIfAwake();
    const engine::Template* node = engine::Templates::Find(kNodeTemplate);
    // The old list is already gone here, so a missing manager, template or content leaves the
    // panel empty.
    if (!formations || !node || !content) return;
    // The manager's own list keeps this order for every later reader.
    std::stable_sort(formations->formationDefinitions.begin(), formations->formationDefinitions.end(),
                     [](const auto& a, const auto& b) {
                         // Required ranks 5, 1, 5 become 1, 5, 5, with the two fives in their
                         // former order.
                         return a->formationConfiguration.MinRank < b->formationConfiguration.MinRank;
                     });
    for (const auto& formation : formations->formationDefinitions) {
        engine::SceneObject& made = engine::Instantiate(*node, &content->GetTransform());
        auto* formationNode = made.GetComponentInChildren<FormationNode>(true);
        if (!formationNode) continue;
        formationNode->SetFormation(formation);
        // Must follow SetFormation, since UpdateLock does nothing without a definition.
        formationNode->UpdateLock();
        nodes.emplace_back(formationNode);
        if (auto* button = made.GetComponent<engine::Button>())
            button->onClick.Subscribe(this, [this, target = engine::Ref<FormationNode>(formationNode)] {
                if (!target || !target->formationDefinition) return;
                // Both must agree that it is open: the definition as of this tap, and the lock as
                // drawn. A formation the player has just unlocked therefore ignores taps until
                // UpdateRank removes its lock.
                if (target->formationDefinition->IsLocked() || target->AppearsLocked()) return;
                GameEngineAudio::ClickIfAwake();
                if (onFormationClicked) onFormationClicked(target->formationDefinition);
            });
    }
}

// Refreshes badges and locks in place, so the entries, their order and the selection survive a
// change of rank.
void PanelFormationNodes::UpdateRank() {
    for (const auto& node : nodes) {
        if (!node) continue;
        node->UpdateNewBadge();
        node->UpdateLock();
    }
}

void PanelFormationNodes::SelectFormation() {
    const TeamManager* teams = TeamManager::InstanceIfAwake();
    const Team* team = teams ? teams->teamOwn.get() : nullptr;
    // Compares the definition objects themselves, not their IDs; without an own team every node is
    // deselected.
    for (const auto& node : nodes)
        if (node) node->Select(team && node->formationDefinition == team->formationDefinition);
}

}  // namespace courtrover
