#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/PlayerRole.h"
#include "collection/PlayersConfiguration.h"
#include "collection/Rarity.h"
#include "engine/core/Event.h"
#include "engine/data/OrderedMap.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

class CharacterDefinition;
class GameEngineMenu;
class Player;
struct RankEvaluation;

// The players the local player owns.
class PlayerManager : public GameEngineSingleton<PlayerManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The small card and the big node template of each rarity.
    static std::string CardTemplateSmallName(Rarity rarity);
    static std::string CardTemplateBigName(Rarity rarity);

    // True when an upgrade request starts, false once it has finished.
    static inline engine::Event<PlayerManager, bool> onPlayerUpgradeProgress;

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
    // A push of changed players, ignored before the owned players are known: each pushed player's card takes
    // the record and is owned, a player not yet listed joins the list (a listed one's entry stays as it was),
    // and a pushed stamina choice replaces the stored one.
    void UpdatePlayers(const courtrover::PlayersConfiguration& playersConfiguration);
    // One record onto its player's card; a record of no player's is logged and passed over.
    void UpdatePlayer(const std::shared_ptr<PlayerConfiguration>& playerConfiguration) const;

    using UpgradeDone = std::function<void(bool success, std::optional<RankEvaluation> rankEvaluation)>;

    // What the player manager does with the user's cards, which belong to the match, a layer above: the game
    // sets it at boot, for the engine run. Without it there are no cards.
    struct CardOperations {
        // The user's card of a player character.
        std::function<std::shared_ptr<Player>(std::shared_ptr<CharacterDefinition>)> make;
        // The card takes the stored record of its player: his level and cards.
        std::function<void(Player& card, std::shared_ptr<PlayerConfiguration> record)> takeRecord;
        // The record the card holds now: a pushed one takes the stored one's place on the card only.
        std::function<std::shared_ptr<PlayerConfiguration>(const Player& card)> record;
        std::function<void(Player& card, bool owning)> setOwning;
        // Whether the card can be upgraded with the cards held; whether it is marked new; clearing the mark.
        std::function<bool(const Player& card)> canUpgrade;
        std::function<bool(const Player& card)> isNew;
        std::function<void(Player& card)> markNotNew;
        // The card's character and level, and whether it is lined up in the user's own team.
        std::function<const CharacterDefinition*(const Player& card)> character;
        std::function<int32_t(const Player& card)> level;
        std::function<bool(const Player& card)> inOwnTeam;
        // One level up through the back end; done follows the reply, except when the user is short of coins.
        std::function<void(const Player& card, GameEngineMenu* menu, bool showSpinner, UpgradeDone done)>
            upgrade;
        // Experience the user earned, to analytics, with what earned it.
        std::function<void(int32_t xp, const std::string& context)> xpEarned;
    };
    static void SetCardOperations(CardOperations operations) { Cards() = std::move(operations); }

    // The catalog was applied: new cards, not owned, one per player character in the character list's order
    // (the owned ones come back with the next "Players"); none without the card operations.
    void OnCatalogItemsReceived();

    // The card of the player character with that item id, or nothing.
    std::shared_ptr<Player> GetPlayerWithItemID(const std::string& itemID) const;
    std::shared_ptr<Player> GetPlayerWithCharacterDefinition(
        const CharacterDefinition& characterDefinition) const;
    // The stored record of the player with that item id, or nothing.
    std::shared_ptr<PlayerConfiguration> GetPlayerConfiguration(const std::string& itemID) const;
    void AddPlayerConfiguration(std::shared_ptr<PlayerConfiguration> playerConfiguration);
    // The players' records changed on the device and not yet sent, in the players' order: each player's own
    // record, so a pushed record (which replaces the stored one on the card only) is no longer dirty.
    std::vector<std::shared_ptr<PlayerConfiguration>> GetDirtyPlayerConfigurations() const;

    // A player that can upgrade has the cards for his next level, whatever the coin balance.
    int32_t CountUpgradablePlayers() const;
    int32_t CountUpgradableOrNewPlayers() const;
    // The same, leaving out the players lined up in the user's own team.
    int32_t CountUpgradableOrNewBenchPlayers() const;
    int32_t CountUpgradableOrNewPlayersForPosition(PlayerRole position, bool excludeIfInTeam) const;
    int32_t CountUpgradableTeamPlayers() const;
    int32_t CountNewPlayers() const;
    void MarkAllPlayersAsNonNew() const;

    // One level up through the back end, between the progress event's true and false; a success reports the
    // experience the reached level gives. Short of coins, the menu is told and neither done nor the progress
    // event's false follows.
    void UpgradePlayer(const Player& player, GameEngineMenu* menu, bool showSpinner, UpgradeDone done) const;

private:
    // The card of the record's player takes it and is owned; false for a record of no player's.
    bool TakeRecord(const std::shared_ptr<PlayerConfiguration>& record) const;

    static CardOperations& Cards();
    // The experience of the level the player with that item id has reached, to analytics.
    static void ReportReachedLevel(const std::string& itemID);

    bool Test(const std::function<bool(const Player&)>& test, const Player& card) const {
        return test && test(card);
    }
    bool UpgradableOrNew(const Player& card) const {
        return Test(Cards().canUpgrade, card) || Test(Cards().isNew, card);
    }
    int32_t CountPlayers(const std::function<bool(const Player&)>& test) const;
};

}  // namespace courtrover
