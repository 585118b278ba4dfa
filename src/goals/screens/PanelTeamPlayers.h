#pragma once

#include <array>
#include <memory>
#include <vector>

#include "collection/PlayerRole.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "ui/IDraggableProvider.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace courtrover {

class FormationNodeField;
class FormationNodeFieldHighlight;
class MenuTeam;
class Player;
class PlayerCard;
class Team;

// The court of the team screen: the five line-up players as small cards on the slots of the team's
// formation. A card is tapped to open its player and dragged onto another line-up card (the two swap) or
// onto a bench card (they exchange); a bench card or the bench player's node dropped on a line-up card
// takes that slot. The strength shows what an exchange would bring while a copy hovers over a card.
class PanelTeamPlayers : public engine::Component, public IDraggableProvider {
public:
    static constexpr float kHighlightTintSeconds = 0.3f;
    // Where a card stands on its slot.
    static constexpr engine::Vector2 kCardAnchor{0.5f, 0.1f};

    engine::Ref<FormationNodeField> formationNodeField;
    // The line-up cards in slot order; an empty slot has none.
    std::vector<engine::Ref<PlayerCard>> playerCards;
    engine::Ref<engine::Image> imageField;
    // One per role: Post, Wing, Guard.
    std::array<engine::Ref<FormationNodeFieldHighlight>, 3> highlights;
    // The court picture's own colour, and its colour while a role glows.
    engine::Color fieldColor = engine::Color::White();
    engine::Color hightlightFieldDarkeningColor{0.55f, 0.55f, 0.6f, 1};
    PlayerRole highlightCurrent = PlayerRole::Bench;
    engine::Ref<PlayerCard> draggingPlayerCard;

    void SetTeam(const Team& team);
    void SetFormation(float animationTime);
    void AnimateShowFieldPlayers();
    void AnimateHideFieldPlayers(const Player* player);
    engine::Vector3 GetPlayerPos(const Player& player) const;
    PlayerCard* GetPlayerCard(const Player& player) const;
    void OnPlayerUpdated(const Player& player);
    void UpdateTeamStamina();
    void LockDragging(float seconds);
    void UnlockAllNodes();
    void ResetHighlight();
    void Release();

    engine::SceneObject* CreateDraggingObject(DraggableObject& dragObject,
                                              engine::PointerEventData& eventData) override;
    void Drop(DraggableObject* dragSource, DroppableReplace* dropReplace) override;
    void UpdateDraggingNode(DraggableObject* dragSource, DroppableReplace* dropReplace, bool enter,
                            bool leave, engine::PointerEventData* eventData) override;
    bool CanDrop(DraggableObject*, DroppableReplace*) override { return true; }

    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    MenuTeam* Screen() const;
    // The role whose glow shows: the dragged bench card's, the dragged court card's, or the open bench
    // player's; Bench for none.
    PlayerRole RoleToHighlight() const;
    void Highlight(PlayerRole role);
    // The end of every drop on a court card: the court rebuilt, the bench list back after a node's drop,
    // the copy gone.
    void EndDrop(engine::Ref<engine::SceneObject> copy, bool fromNode);
};

}  // namespace courtrover
