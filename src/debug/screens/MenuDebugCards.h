#pragma once

#include <memory>

#include "debug/screens/MenuDebugDesign.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Transform;
struct Template;
}  // namespace engine

namespace courtrover {

class PanelPlayerNodeView;
class Player;
class PlayerCard;

// The designers' preview of the player cards: one player of the player manager's list at a time, as his
// small card or as his big node, and the card's count-up of added cards.
class MenuDebugCards : public MenuDebugDesign {
public:
    // The index runs 0 to 99 and round again, and never past the last player.
    static constexpr int kLastIndex = 99;
    static constexpr float kAddCardsDelay = 0.6f;

    static const layout::Node& Layout();

    // The templates of the card and of the node; each player's own (by rarity) when unset.
    const engine::Template* templatePlayerCard = nullptr;
    const engine::Template* templatePlayerNode = nullptr;
    engine::Ref<engine::Transform> rootPlayerCard;
    engine::Ref<engine::Transform> rootPlayerNode;
    engine::Ref<PlayerCard> playerCard;
    engine::Ref<PanelPlayerNodeView> playerNode;
    engine::Ref<engine::Text> labelCardType;
    int playerIndex = 0;
    bool showPlayerNode = false;

    void OnMenuOpening() override;

    void OnNextClicked();
    void OnPreviousClicked();
    void OnToggleCardTypeClicked();
    // The shown card counts up to the player's cards and the amount; a node shows no count-up.
    void OnAddCardsClicked(int amount);

    // The player at the index, or nothing without players.
    std::shared_ptr<Player> ShownPlayer() const;

private:
    void UpdateCard();
};

}  // namespace courtrover
