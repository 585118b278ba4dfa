#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace courtrover {

class FormationDefinition;

// A formation's field: one node per line-up slot, placed at the formation's slot positions scaled to the
// size of the players' area. Cards of a line-up sit under the nodes.
class FormationNodeField : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> rectTransformFieldPlayers;
    engine::Ref<engine::RectTransform> rectTransformPlayers;
    std::shared_ptr<FormationDefinition> formationDefinition;

    // Places the nodes at the formation's card positions, the small preview's or the large view's, at once
    // or over animationTime seconds; a slot without a node is skipped.
    void SetFormation(std::shared_ptr<FormationDefinition> definition, float animationTime,
                      bool smallPreview);
};

}  // namespace courtrover
