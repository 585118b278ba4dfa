#pragma once

// Player cards and teams on a fresh engine with the build data's catalogues, formations and team holder:
// characters with upgrade tables made for the case at hand, the title data's stamina settings and rank table,
// the player's rank and the server's clock.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "account/PlayerAccount.h"
#include "collection/CharacterDefinition.h"
#include "collection/CollectionTemplates.h"
#include "collection/PlayerConfiguration.h"
#include "collection/PlayerManager.h"
#include "engine/data/Json.h"
#include "engine/data/OrderedMap.h"
#include "engine/text/DateTime.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameProfile.h"
#include "match/MatchTemplates.h"
#include "match/Player.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "sdk/playfab/PlayFabEconomyModels.h"

namespace courtrover::testing {

// One level of an upgrade table: cards and coins to reach it, and its six attributes.
struct Level {
    int32_t cards = 0;
    int32_t price = 0;
    std::vector<int32_t> attributes;
};

// A level whose attributes add up to total (six of total / 6, the rest on the last).
inline Level LevelWithTotal(int32_t total, int32_t cards = 0, int32_t price = 0) {
    const int32_t each = total / 6;
    return {cards, price, {each, each, each, each, each, total - 5 * each}};
}

inline std::shared_ptr<CharacterDefinition> MakeCharacter(const std::string& itemID, PlayerRole role,
                                                          std::initializer_list<Level> levels,
                                                          const std::string& rarity = "Common",
                                                          double height = 2.0) {
    auto character = std::make_shared<CharacterDefinition>();
    character->itemID = itemID;
    character->itemName = itemID + " name";
    CharacterConfiguration& configuration = character->characterConfiguration;
    configuration.Nr = 7;
    configuration.Rarity = rarity;
    configuration.RoleDefault = role;
    configuration.Height = height;
    for (const Level& level : levels)
        configuration.Upgrades.push_back({level.cards, level.price, 0, level.attributes});
    return character;
}

// The catalogue's entry of an item with that custom data arrives at its definition.
inline void ReceiveCatalogEntry(GameEngineItemDefinition& definition, std::optional<std::string> customData) {
    auto item = std::make_shared<playfab::CatalogItem>();
    item->ItemId = definition.itemID;
    item->DisplayName = definition.itemName;
    item->CustomData = std::move(customData);
    definition.OnCatalogItemReceived(std::move(item));
}

inline std::shared_ptr<PlayerConfiguration> MakeRecord(const std::string& itemID, int32_t level = 0,
                                                       int32_t cards = 0, int32_t stamina = 0) {
    auto record = std::make_shared<PlayerConfiguration>();
    record->ItemID = itemID;
    record->Level = level;
    record->Cards = cards;
    record->Stamina = stamina;
    return record;
}

// The keys of a JSON object in their order.
inline std::vector<std::string> Keys(const engine::Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// A card of the character with a stored record, owned.
inline std::shared_ptr<Player> MakeCard(std::shared_ptr<CharacterDefinition> character, int32_t level = 0,
                                        int32_t cards = 0, int32_t stamina = 0) {
    auto player = std::make_shared<Player>(character);
    player->SetFromPlayerConfiguration(MakeRecord(character->itemID, level, cards, stamina));
    player->SetIsOwning(true);
    return player;
}

// An account that signs in against a scripted transport when a test sends server functions.
class TeamsFixture : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        RegisterFrameworkTemplates();
        RegisterCollectionTemplates();
        RegisterMatchTemplates();
        AccountFixture::SetUp();
        profile = GameProfile::Instance();
    }

    // The player's rank, through the XP it takes in the title data's progression of one XP per rank from
    // rank 1 (at no XP) to rank 10.
    void SetRank(int32_t rank) {
        engine::Json levels = engine::Json::array();
        levels.push_back(engine::Json{{"XP", 0}});
        for (int32_t xp = 0; xp < 10; ++xp)
            levels.push_back(engine::Json{{"XP", xp}});
        SetTitleData("PlayerProgression", {{"Levels", levels}});
        account->userProfile.userStatistics.insert_or_assign("XP", rank - 1);
    }

    // The title data's stamina settings, as a login delivers them: one refresh interval in every build, the
    // maximum and refill cost tables by rarity then level.
    void SetStamina(int32_t secondsForUnitRefresh, std::vector<std::vector<int32_t>> maxStamina,
                    std::vector<std::vector<int32_t>> refillCost = {}) {
        const engine::Json stamina = {{"SecondsForUnitRefresh", secondsForUnitRefresh},
                                      {"SecondsForUnitRefreshStaging", secondsForUnitRefresh},
                                      {"MaxStamina", maxStamina},
                                      {"RefillCost", refillCost}};
        SetTitleData("Stamina", stamina);
    }

    // A title-data key as a login delivers it, with the keys set before: a delivery replaces the title data
    // whole.
    void SetTitleData(const std::string& key, const engine::Json& value) {
        titleDataValues.insert_or_assign(key, value.dump());
        account->TitleDataReceived(titleDataValues);
    }

    // The server's clock.
    void SetServerTime(engine::DateTime time) { account->SyncServerTime(time, true); }
    static engine::DateTime At(int hour, int minute = 0) {
        return engine::DateTime(2026, 3, 14, hour, minute, 0, engine::DateTimeKind::Utc);
    }

    GameProfile* profile = nullptr;
    engine::OrderedMap<std::string, std::string> titleDataValues;
};

}  // namespace courtrover::testing
