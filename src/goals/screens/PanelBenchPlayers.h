#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "collection/PlayerRole.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "ui/IDraggableProvider.h"

namespace engine {
class ScrollRect;
class SceneObject;
class Tween;
}  // namespace engine

namespace courtrover {

class Badge;
class MenuTeam;
class Player;
class PlayerCard;

// One role's section of the bench: its cards and placeholders in the players' order, and the note shown
// while it holds no bench player.
class PanelBenchPosition : public engine::Component {
public:
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::SceneObject> panelEmpty;

    // The first shown card that is not locked, in order; none once a placeholder comes first.
    PlayerCard* GetFirstOwnedAndUnlocked() const;
};

// The bench of the team screen: a list with a section per role (Post, Wing, Guard) holding a small card for
// every owned player off the line-up, and a tab per role that jumps to its section and lights while it is
// in view. The list is built one new card a frame over placeholders that keep its layout steady. A bench
// card is tapped to open its player, dragged sideways onto the court (a vertical drag scrolls the list),
// and takes a line-up card dropped on it.
class PanelBenchPlayers : public engine::Component, public IDraggableProvider {
public:
    static constexpr const char* kPlaceholderTemplate = "BenchPlayerPlaceholder";
    static constexpr float kScrollSeconds = 0.5f;
    // A card's cell in a section, the columns, and the space between cells and sections.
    static constexpr engine::Vector2 kCell{180, 240};
    static constexpr int kColumns = 3;
    static constexpr float kSpacing = 16;
    static constexpr float kSectionHeader = 60;
    static constexpr float kEmptyHeight = 80;

    engine::Ref<engine::ScrollRect> scrollRect;
    // Striker (Post), midfield (Wing), defender (Guard): the tabs and their sections.
    std::array<engine::Ref<engine::SceneObject>, 3> tabSelected;
    std::array<engine::Ref<Badge>, 3> tabBadges;
    std::array<engine::Ref<PanelBenchPosition>, 3> sections;
    engine::Ref<engine::SceneObject> panelFillEnd;
    PlayerRole filterPosition = PlayerRole::Post;
    std::vector<engine::Ref<PlayerCard>> playerCards;
    engine::Ref<PlayerCard> draggingPlayerCard;
    // The gradual build runs.
    bool building = false;

    void BuildPlayers(bool clear);
    void UpdateBenchPlayers();
    void SelectPlayerRole(PlayerRole position, bool force, bool scrollTo);
    void OnStrikerClicked();
    void OnMidFieldClicked();
    void OnDefenderClicked();
    void UpdateBadges();
    PlayerCard* GetPlayerCard(const Player& player) const;
    void OnPlayerUpdated(const Player& player);
    void UpdateBenchStaminas();
    void LockDragging(float seconds);
    void UnlockAllNodes();
    void OnMenuClosing();
    void Release();
    // Places the sections' cards in rows and the sections one under the other, now.
    void RebuildLayout();

    engine::SceneObject* CreateDraggingObject(DraggableObject& dragObject,
                                              engine::PointerEventData& eventData) override;
    void Drop(DraggableObject* dragSource, DroppableReplace* dropReplace) override;
    void UpdateDraggingNode(DraggableObject* dragSource, DroppableReplace* dropReplace, bool enter,
                            bool leave, engine::PointerEventData* eventData) override;
    bool CanDrop(DraggableObject*, DroppableReplace*) override { return true; }

    void Update() override;
    void OnApplicationFocus(bool focused) override;

    static bool IsShown(const Player& player);
    // The section index of a role: Post 0, Wing 1, Guard 2; -1 for any other.
    static int SectionOf(PlayerRole role);

private:
    MenuTeam* Screen() const;
    engine::Routine Build(std::vector<std::shared_ptr<Player>> players);
    // Taps, drags and drops of a card, by its player.
    void SetUpCard(PlayerCard& card, const std::shared_ptr<Player>& player);
    void UpdateEmptyPanels();
    void EndDrop(engine::Ref<engine::SceneObject> copy);
    engine::RoutineHandle build_;
    std::shared_ptr<engine::Tween> scroll_;
};

}  // namespace courtrover
