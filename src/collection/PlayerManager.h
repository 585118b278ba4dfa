#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/PlayersConfiguration.h"
#include "engine/data/OrderedMap.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

class CharacterDefinition;
class Player;

// The players the local player owns.
class PlayerManager : public GameEngineSingleton<PlayerManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Nothing until the owned players arrive with the read-only data.
    std::optional<courtrover::PlayersConfiguration> PlayersConfiguration;
    // The user's player cards, one per player character, by the character's item id in catalogue order. A
    // card (match/Player.h) belongs to the match, a layer above: it is made and kept up to date from the
    // catalogue and the stored records there, and only held and found here. The teams refer to these cards.
    engine::OrderedMap<std::string, std::shared_ptr<Player>> players;

    // A push of changed players: ignored before the owned players are known; a pushed player replaces the
    // owned one with its item id or joins the list, and a pushed stamina choice replaces the stored one.
    void UpdatePlayers(const courtrover::PlayersConfiguration& playersConfiguration);

    // Makes the user's card of a player character; the game sets it, since cards belong to the match.
    using CardMaker = std::function<std::shared_ptr<Player>(std::shared_ptr<CharacterDefinition>)>;
    static void SetCardMaker(CardMaker makeCard) { cardMaker_ = std::move(makeCard); }

    // The catalog was applied: one card per player character in catalog order, each character keeping the
    // card it had (the teams refer to it); none without a card maker.
    void OnCatalogItemsReceived();

    // The card of the player character with that item id, or nothing.
    std::shared_ptr<Player> GetPlayerWithItemID(const std::string& itemID) const;
    // The owned players' records changed on the device and not yet sent, in list order.
    std::vector<std::shared_ptr<PlayerConfiguration>> GetDirtyPlayerConfigurations() const;

private:
    static inline CardMaker cardMaker_;
};

}  // namespace courtrover
