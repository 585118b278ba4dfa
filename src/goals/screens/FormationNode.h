#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Place;
}  // namespace layout

class FormationDefinition;
class FormationNodeField;

// One formation as the team screen and the cards show it: its name over a small field with a dot per
// starter where the formation places him, a "new" badge, and a selected look.
class FormationNode : public engine::Component {
public:
    static layout::Node Layout(std::string name, const layout::Place& place);

    engine::Ref<engine::Text> labelName;
    engine::Ref<FormationNodeField> fieldPreview;
    engine::Ref<engine::SceneObject> imageSelected;
    engine::Ref<engine::SceneObject> imageBadgeNew;
    std::shared_ptr<FormationDefinition> formationDefinition;

    // Shows the formation: its name, its starters on the field and its "new" badge by its mark.
    void SetFormation(std::shared_ptr<FormationDefinition> definition);
    void Select(bool select);
};

}  // namespace courtrover
