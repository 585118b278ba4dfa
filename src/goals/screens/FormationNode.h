#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class ScrollRect;
class SceneObject;
class Sequence;
class Text;
class Tween;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Place;
}  // namespace layout

class FormationDefinition;
class FormationNodeField;

// One formation as the team screen and the cards show it: its name over a small field with a dot per
// starter where the formation places him, a "new" badge, a lock with the level that opens it, and a
// selected look.
class FormationNode : public engine::Component {
public:
    static layout::Node Layout(std::string name, const layout::Place& place);

    engine::Ref<engine::Text> labelName;
    engine::Ref<FormationNodeField> fieldPreview;
    engine::Ref<engine::SceneObject> imageSelected;
    engine::Ref<engine::SceneObject> imageBadgeNew;
    engine::Ref<engine::SceneObject> panelLocked;
    engine::Ref<engine::Text> labelLocked;
    std::shared_ptr<FormationDefinition> formationDefinition;

    // Shows the formation: its name, its starters on the field and its "new" badge by its mark.
    void SetFormation(std::shared_ptr<FormationDefinition> definition);
    void UpdateNewBadge();
    void Select(bool select);
    // The lock shows while the player's rank is below the formation's, with "LEVEL {0}" of that rank.
    void UpdateLock();
    bool AppearsLocked() const;
};

// One role's glow on the court: it pulses between full and half opacity while a player of that role is
// dragged or looked at, and fades out when he is not.
class FormationNodeFieldHighlight : public engine::Component {
public:
    static constexpr float kPulseSeconds = 0.6f;
    static constexpr float kLowOpacity = 0.5f;
    static constexpr float kFadeOutSeconds = 0.3f;

    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Show(bool show);
    bool Pulsing() const;

private:
    void Stop();
    std::shared_ptr<engine::Sequence> pulse_;
    std::shared_ptr<engine::Tween> fade_;
};

// The team screen's list of formations, by the rank that opens them; a tap on an open one chooses it.
class PanelFormationNodes : public engine::Component {
public:
    static constexpr const char* kNodeTemplate = "FormationListNode";

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::SceneObject> content;
    std::vector<engine::Ref<FormationNode>> nodes;
    // Hears a tap on an open formation.
    std::function<void(const std::shared_ptr<FormationDefinition>&)> onFormationClicked;

    // Sorts the game's formations by the rank that opens them (equal ranks keep their order) and lists them.
    void BuildFormations();
    void UpdateRank();
    // Each node shows its selected look exactly when it is the own team's formation.
    void SelectFormation();
    // The list node's template: a formation node made large, scaled down into the list.
    static const layout::Node& NodeLayout();
};

}  // namespace courtrover
