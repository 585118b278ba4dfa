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

    using UserDataTexts = engine::OrderedMap<std::string, std::string>;

    // The user's data arrived: once the catalogue is in, a "Players" in the read-only data replaces the owned
    // players. Only the players it lists are owned then; each takes his record's level and cards (a player no
    // longer listed keeps his).
    void OnUserDataReceived(const std::optional<UserDataTexts>& userData,
                            const std::optional<UserDataTexts>& userReadOnlyData);
    // A push of changed players: ignored before the owned players are known; a pushed player replaces the
    // owned one with its item id or joins the list, his card takes the record and is owned, and a pushed
    // stamina choice replaces the stored one.
    void UpdatePlayers(const courtrover::PlayersConfiguration& playersConfiguration);

    // What the player manager does with the user's cards, which belong to the match, a layer above: the game
    // sets it at boot, for the engine run. Without it there are no cards.
    struct CardOperations {
        // The user's card of a player character.
        std::function<std::shared_ptr<Player>(std::shared_ptr<CharacterDefinition>)> make;
        // The card takes the stored record of its player: his level and cards.
        std::function<void(Player& card, std::shared_ptr<PlayerConfiguration> record)> takeRecord;
        std::function<void(Player& card, bool owning)> setOwning;
        // Whether the card can be upgraded with the cards held; whether it is marked new; clearing the mark.
        std::function<bool(const Player& card)> canUpgrade;
        std::function<bool(const Player& card)> isNew;
        std::function<void(Player& card)> markNotNew;
    };
    static void SetCardOperations(CardOperations operations) { Cards() = std::move(operations); }

    // The catalog was applied: one card per player character in catalog order, each character keeping the
    // card it had (the teams refer to it); none without the card operations.
    void OnCatalogItemsReceived();

    // The card of the player character with that item id, or nothing.
    std::shared_ptr<Player> GetPlayerWithItemID(const std::string& itemID) const;
    // The owned players' records changed on the device and not yet sent, in list order.
    std::vector<std::shared_ptr<PlayerConfiguration>> GetDirtyPlayerConfigurations() const;

    int32_t CountUpgradablePlayers() const { return CountPlayers(Cards().canUpgrade); }
    int32_t CountUpgradableOrNewPlayers() const {
        return CountPlayers([](const Player& card) {
            const CardOperations& cards = Cards();
            return (cards.canUpgrade && cards.canUpgrade(card)) || (cards.isNew && cards.isNew(card));
        });
    }
    void MarkAllPlayersAsNonNew() const {
        const CardOperations& cards = Cards();
        if (!cards.markNotNew) return;
        for (const auto& [id, card] : players)
            if (card) cards.markNotNew(*card);
    }

private:
    // The card of the record's player takes it and is owned; a record of no player's is passed over.
    void TakeRecord(const std::shared_ptr<PlayerConfiguration>& record) const;

    static CardOperations& Cards();

    int32_t CountPlayers(const std::function<bool(const Player&)>& test) const {
        if (!test) return 0;
        int32_t count = 0;
        for (const auto& [id, card] : players)
            count += card && test(*card) ? 1 : 0;
        return count;
    }
};

}  // namespace courtrover
