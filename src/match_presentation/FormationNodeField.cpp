/*
 * Lays out a formation's nodes inside the players' area. SetFormation reads one card position per
 * slot from the definition's template formation, scales it to the area's present size and either
 * sets the node there or starts a tween. The size is read only during the call, so a later resize
 * needs another call to move the nodes.
 */
#include "match_presentation/FormationNodeField.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/Tween.h"
#include "framework/GameProfile.h"
#include "match/Formation.h"
#include "match/FormationDefinition.h"

namespace courtrover {

void FormationNodeField::SetFormation(std::shared_ptr<FormationDefinition> definition, float animationTime,
                                      bool smallPreview) {
    // Stored before the check below, so a definition without a template formation is still
    // remembered while the nodes stay where they are.
    formationDefinition = std::move(definition);
    const Formation* formation = formationDefinition ? formationDefinition->templateFormation.Get() : nullptr;
    if (!formation) return;
    const engine::Rect area = rectTransformPlayers ? rectTransformPlayers->GetRect() : engine::Rect{};
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    // Without an awake profile the number of nodes stands in for the number of field players.
    const int32_t slots =
        profile ? profile->countFieldPlayers : static_cast<int32_t>(rectTransformFieldPlayers.size());
    // Bounded by both counts: 5 field players with 3 nodes place 3, and surplus nodes are left
    // alone.
    for (int32_t slot = 0;
         slot < std::min<int32_t>(slots, static_cast<int32_t>(rectTransformFieldPlayers.size())); ++slot) {
        engine::RectTransform* node = rectTransformFieldPlayers[static_cast<size_t>(slot)].Get();
        if (!node) continue;
        const engine::Vector2 position = formation->GetPlayerCardPosition(slot, smallPreview);
        // Card positions are fractions of the area: (0.5, 0.25) in an area of 400 × 600 becomes
        // (200, 150).
        const engine::Vector2 target{position.x * area.width, position.y * area.height};
        // Zero or a negative time places the node at once, without a tween.
        if (animationTime <= 0)
            node->SetAnchoredPosition(target);
        else
            engine::Tween::AnchorPos(*node, target, animationTime);
    }
}

}  // namespace courtrover
