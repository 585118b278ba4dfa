/*
 * Keeps one card per catalog character, keyed by item id, and joins the back end's records of
 * owned players to those cards. The catalog has to come first, since a record whose id has no card
 * is turned away. Full lists replace the kept one, while pushes change single players through the
 * same TakeRecord step. Work on a card itself goes through the hooks of CardOperations, which may
 * be unset and are checked before use. The counts and the upgrade call build on the same card map
 * and hooks.
 */
#include "collection/PlayerManager.h"

#include <algorithm>

#include "account/PlayerAccount.h"
#include "collection/CharacterDefinition.h"
#include "collection/CharacterManager.h"
#include "collection/PlayerCard.h"
#include "competition/RankEvaluation.h"
#include "engine/core/Log.h"
#include "engine/core/RunService.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {

std::string PlayerManager::CardTemplateSmallName(Rarity rarity) {
    return PlayerCard::SmallTemplateName(rarity);
}

std::string PlayerManager::CardTemplateBigName(Rarity rarity) {
    return "PanelPlayerNodeBig" + std::string(engine::EnumToName(rarity).value_or(""));
}

PlayerManager::CardOperations& PlayerManager::Cards() {
    return engine::RunService<CardOperations>();
}

void PlayerManager::OnUserDataReceived(const std::optional<UserDataTexts>& /*userData*/,
                                       const std::optional<UserDataTexts>& userReadOnlyData) {
    if (!userReadOnlyData) return;
    const auto found = userReadOnlyData->find("Players");
    if (found == userReadOnlyData->end()) return;
    const PlayerAccount* account = PlayerAccount::Instance();
    // Without the catalog there may be no cards to take the records, so data arriving earlier is
    // dropped here, not stored for later.
    if (!account || !account->didReceiveCatalog) return;
    // Inside the class the plain name means the member, so the type needs its namespace. Parsing
    // into a local leaves the member untouched when the text is bad.
    auto record = engine::FromJsonText<courtrover::PlayersConfiguration>(found->second);
    if (!record) {
        // The owned players stay as they were.
        engine::Log::Warning("PlayerManager: the owned players cannot be read");
        return;
    }
    PlayersConfiguration = std::move(*record);
    // All cards are first set to not owned, then TakeRecord sets the listed ones to owned. A
    // player who is no longer in the new list thus loses his ownership.
    if (const CardOperations& cards = Cards(); cards.setOwning)
        for (const auto& [itemID, card] : players)
            if (card) cards.setOwning(*card, false);
    for (const std::shared_ptr<PlayerConfiguration>& owned : PlayersConfiguration->Players)
        TakeRecord(owned);
}

// Merges a partial push: players it does not name keep their state, and an absent StaminaAutoFill
// leaves the old value. Pushes before the first list are ignored, as there is nothing to merge
// into.
void PlayerManager::UpdatePlayers(const courtrover::PlayersConfiguration& playersConfiguration) {
    if (!PlayersConfiguration) return;
    if (playersConfiguration.StaminaAutoFill)
        PlayersConfiguration->StaminaAutoFill = playersConfiguration.StaminaAutoFill;
    for (const std::shared_ptr<PlayerConfiguration>& pushed : playersConfiguration.Players) {
        if (!pushed || !TakeRecord(pushed)) continue;
        // Appends just the ids not listed yet, so a repeated push makes no second entry.
        if (!GetPlayerConfiguration(pushed->ItemID)) AddPlayerConfiguration(pushed);
    }
}

// Hands the record to the card only; unlike UpdatePlayers it does not add an unlisted player to
// PlayersConfiguration.
void PlayerManager::UpdatePlayer(const std::shared_ptr<PlayerConfiguration>& playerConfiguration) const {
    if (!playerConfiguration) return;
    if (!TakeRecord(playerConfiguration))
        engine::Log::Warning("Received player configuration for invalid player " +
                             playerConfiguration->ItemID);
}

// Returns false for a null record or an id without a card, and changes nothing then. The card gets
// its record before it is set to owned, so the owning hook can already rely on the new values.
bool PlayerManager::TakeRecord(const std::shared_ptr<PlayerConfiguration>& record) const {
    const std::shared_ptr<Player> card = record ? GetPlayerWithItemID(record->ItemID) : nullptr;
    if (!card) return false;
    const CardOperations& cards = Cards();
    if (cards.takeRecord) cards.takeRecord(*card, record);
    if (cards.setOwning) cards.setOwning(*card, true);
    return true;
}

std::shared_ptr<Player> PlayerManager::GetPlayerWithItemID(const std::string& itemID) const {
    const auto found = players.find(itemID);
    return found == players.end() ? nullptr : found->second;
}

std::shared_ptr<Player> PlayerManager::GetPlayerWithCharacterDefinition(
    const CharacterDefinition& characterDefinition) const {
    return GetPlayerWithItemID(characterDefinition.itemID);
}

std::shared_ptr<PlayerConfiguration> PlayerManager::GetPlayerConfiguration(const std::string& itemID) const {
    if (!PlayersConfiguration) return nullptr;
    const auto& listed = PlayersConfiguration->Players;
    const auto found = std::find_if(listed.begin(), listed.end(), [&itemID](const auto& record) {
        return record && record->ItemID == itemID;
    });
    return found == listed.end() ? nullptr : *found;
}

// Creates the list when there is none. It does not look for an existing entry, so the caller
// checks for duplicates first, as UpdatePlayers does.
void PlayerManager::AddPlayerConfiguration(std::shared_ptr<PlayerConfiguration> playerConfiguration) {
    if (!PlayersConfiguration) PlayersConfiguration.emplace();
    PlayersConfiguration->Players.push_back(std::move(playerConfiguration));
}

std::vector<std::shared_ptr<PlayerConfiguration>> PlayerManager::GetDirtyPlayerConfigurations() const {
    std::vector<std::shared_ptr<PlayerConfiguration>> dirty;
    if (!PlayersConfiguration) return dirty;
    const CardOperations& cards = Cards();
    for (const auto& [itemId, card] : players) {
        // The card's record comes first, because pushes are handed to the card while an entry
        // already listed is not replaced. The list serves only when the card is null or the record
        // hook is unset.
        std::shared_ptr<PlayerConfiguration> record =
            card && cards.record ? cards.record(*card) : GetPlayerConfiguration(itemId);
        if (record && record->Dirty) dirty.push_back(std::move(record));
    }
    return dirty;
}

// Rebuilds the card map from scratch, so card pointers taken earlier no longer match it. It stays
// empty without a CharacterManager or a make hook. No owned records are applied here; they come
// with the next user data.
void PlayerManager::OnCatalogItemsReceived() {
    const CharacterManager* characters = CharacterManager::Instance();
    const auto& make = Cards().make;
    players.clear();
    if (!characters || !make) return;
    for (const std::shared_ptr<CharacterDefinition>& character : characters->characterDefinitions) {
        // The first definition of an item id wins, and the test comes before make so that no card
        // is built just to be thrown away.
        if (!character || players.contains(character->itemID)) continue;
        if (std::shared_ptr<Player> card = make(character))
            players.try_emplace(character->itemID, std::move(card));
    }
}

int32_t PlayerManager::CountPlayers(const std::function<bool(const Player&)>& test) const {
    int32_t count = 0;
    for (const auto& [id, card] : players)
        count += card && test(*card) ? 1 : 0;
    return count;
}

int32_t PlayerManager::CountUpgradablePlayers() const {
    return CountPlayers([this](const Player& card) { return Test(Cards().canUpgrade, card); });
}

// Each card adds at most 1, so a player who is both upgradable and new is counted once, not twice.
int32_t PlayerManager::CountUpgradableOrNewPlayers() const {
    return CountPlayers([this](const Player& card) { return UpgradableOrNew(card); });
}

int32_t PlayerManager::CountUpgradableOrNewBenchPlayers() const {
    return CountPlayers(
        [this](const Player& card) { return !Test(Cards().inOwnTeam, card) && UpgradableOrNew(card); });
}

// Goes by the character's default role, not by a place in the line-up. A card whose definition
// cannot be found is left out, and so are all cards while the character hook is unset.
int32_t PlayerManager::CountUpgradableOrNewPlayersForPosition(PlayerRole position,
                                                              bool excludeIfInTeam) const {
    const auto& character = Cards().character;
    return CountPlayers([&](const Player& card) {
        const CharacterDefinition* definition = character ? character(card) : nullptr;
        return definition && definition->characterConfiguration.RoleDefault == position &&
               !(excludeIfInTeam && Test(Cards().inOwnTeam, card)) && UpgradableOrNew(card);
    });
}

int32_t PlayerManager::CountUpgradableTeamPlayers() const {
    return CountPlayers([this](const Player& card) {
        return Test(Cards().inOwnTeam, card) && Test(Cards().canUpgrade, card);
    });
}

int32_t PlayerManager::CountNewPlayers() const {
    return CountPlayers([this](const Player& card) { return Test(Cards().isNew, card); });
}

void PlayerManager::MarkAllPlayersAsNonNew() const {
    const CardOperations& cards = Cards();
    if (!cards.markNotNew) return;
    for (const auto& [id, card] : players)
        if (card) cards.markNotNew(*card);
}

// Raises progress true at the start and false in `finished`, which also runs when no upgrade hook
// is set, so listeners are not left waiting in that case. The callback holds copies and no `this`,
// so it does not depend on the manager still being there.
void PlayerManager::UpgradePlayer(const Player& player, GameEngineMenu* menu, bool showSpinner,
                                  UpgradeDone done) const {
    onPlayerUpgradeProgress.Raise(true);
    const CardOperations& cards = Cards();
    const CharacterDefinition* character = cards.character ? cards.character(player) : nullptr;
    // The reply may come after a catalog reload has replaced the card: the player is found again by id.
    const auto finished = [itemID = character ? character->itemID : std::string(), done = std::move(done)](
                              bool success, std::optional<RankEvaluation> rankEvaluation) {
        // The experience is reported before `done` runs, and progress ends only after it, so
        // `done` still runs while the upgrade counts as in progress.
        if (success) ReportReachedLevel(itemID);
        if (done) done(success, std::move(rankEvaluation));
        onPlayerUpgradeProgress.Raise(false);
    };
    if (!cards.upgrade) {
        finished(false, std::nullopt);
        return;
    }
    cards.upgrade(player, menu, showSpinner, finished);
}

void PlayerManager::ReportReachedLevel(const std::string& itemID) {
    // The card shows the reached level by now: the reply's push was applied before the upgrade's callback.
    const PlayerManager* manager = InstanceIfAwake();
    const std::shared_ptr<Player> card = manager ? manager->GetPlayerWithItemID(itemID) : nullptr;
    const CardOperations& cards = Cards();
    if (!card || !cards.character || !cards.level || !cards.xpEarned) return;
    const CharacterDefinition* character = cards.character(*card);
    // The lookup takes the level before the upgrade: a card now at level 4 asks with 3 and gets
    // the step that led to 4, whose XP is the one earned. Without such a step nothing is reported.
    const CharacterUpgradeConfiguration* reached =
        character ? character->GetNextUpgradeDefinition(cards.level(*card) - 1) : nullptr;
    if (reached) cards.xpEarned(reached->XP, "player_upgrade");
}

}  // namespace courtrover
