#include "goals/screens/FormationNode.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "match/FormationDefinition.h"
#include "match_presentation/FormationNodeField.h"

namespace courtrover {

void FormationNode::SetFormation(std::shared_ptr<FormationDefinition> definition) {
    formationDefinition = std::move(definition);
    if (!formationDefinition) return;
    if (labelName)
        labelName->SetText(formationDefinition->itemName.empty() ? formationDefinition->itemID
                                                                 : formationDefinition->itemName);
    if (fieldPreview) fieldPreview->SetFormation(formationDefinition, 0, true);
    if (imageBadgeNew) imageBadgeNew->SetActive(formationDefinition->isNew);
}

void FormationNode::Select(bool select) {
    if (imageSelected) imageSelected->SetActive(select);
}

}  // namespace courtrover
