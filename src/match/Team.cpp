/*
 * Builds a team from stored user data, a match, a configuration or a debug asset, and keeps its
 * line-up, outfit, formation and strength figures. Each creator constructs the team from a
 * TeamConfiguration, fills the slots, then parses clothes and last the formation, since the
 * formation gives roles to players already seated. The slot index ties configuration entries,
 * players and formation markers together. Exchanging, equipping and choosing a formation act
 * locally; the Update methods call the server and apply its reply. Those replies hold the team
 * weakly, so it must be owned by a shared_ptr for them to reach it.
 */
#include "match/Team.h"

#include <algorithm>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "collection/CharacterDefinition.h"
#include "collection/CharacterManager.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "collection/PlayerConfiguration.h"
#include "collection/PlayerManager.h"
#include "collection/UserPics.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameProfile.h"
#include "match/Formation.h"
#include "match/FormationDefinition.h"
#include "match/FormationManager.h"
#include "match/MatchConfiguration.h"
#include "match/Player.h"
#include "match/TeamManager.h"

namespace courtrover {

namespace {

// Logged by the match creator as well as the debug one, so the text does not tell which of them
// met the unknown id.
constexpr const char* kUnknownCharacter = "Team: Invalid characterDefinition for Debug team";

// A missing manager and an unknown id both give null, so creators have a single failure to handle.
std::shared_ptr<CharacterDefinition> Character(const std::string& itemID) {
    const CharacterManager* characters = CharacterManager::Instance();
    return characters ? characters->GetCharacterDefinition(itemID) : nullptr;
}

// A catalogue item of the kind the slot takes; nothing for an empty or unknown id or another kind.
template <class T = ClothDefinition>
std::shared_ptr<T> ClothItem(const std::string& itemID) {
    if (itemID.empty()) return nullptr;
    const ClothManager* clothes = ClothManager::Instance();
    return clothes ? std::dynamic_pointer_cast<T>(clothes->GetClothDefinition(itemID)) : nullptr;
}

// The known items of a list of ids, in order.
std::vector<std::shared_ptr<ClothDefinition>> ClothItems(const std::vector<std::string>& itemIDs) {
    std::vector<std::shared_ptr<ClothDefinition>> items;
    for (const std::string& itemID : itemIDs)
        if (auto item = ClothItem(itemID)) items.push_back(std::move(item));
    return items;
}

// An empty id, an unknown id or an item of the wrong kind leaves the slot as it was. A
// configuration can therefore replace a piece but not clear it.
template <class T>
void SetWhenKnown(std::shared_ptr<T>& slot, const std::string& itemID) {
    if (auto item = ClothItem<T>(itemID)) slot = std::move(item);
}

template <class T>
void FillWhenEmpty(std::shared_ptr<T>& slot, const std::shared_ptr<T>& fallback) {
    if (!slot) slot = fallback;
}

// Gives an empty string for no item, while ItemIDOrNone gives no value at all. UpdateCloth uses
// both forms to mean different things, so the two helpers are not interchangeable.
std::string ItemIDOf(const std::shared_ptr<ClothDefinition>& item) {
    return item ? item->itemID : std::string();
}

std::optional<std::string> ItemIDOrNone(const std::shared_ptr<ClothDefinition>& item) {
    return item ? std::optional(item->itemID) : std::nullopt;
}

// Expects no null entries, as Holds does. ClothItems and Equip, which fill the lists, both leave
// nulls out.
std::vector<std::string> ItemIDs(const std::vector<std::shared_ptr<ClothDefinition>>& items) {
    std::vector<std::string> list;
    list.reserve(items.size());
    for (const auto& item : items)
        list.push_back(item->itemID);
    return list;
}

bool Holds(const std::vector<std::shared_ptr<ClothDefinition>>& items, const std::string& itemID) {
    return std::any_of(items.begin(), items.end(), [&](const auto& item) { return item->itemID == itemID; });
}

// A reply value read as its record: a JSON text or the value itself; nothing when absent or unreadable.
template <class Record>
std::optional<Record> ReplyRecord(const engine::Json& reply, const char* key) {
    const auto found = reply.find(key);
    if (found == reply.end() || found->is_null()) return std::nullopt;
    if (found->is_string()) return engine::FromJsonText<Record>(found->get<std::string>());
    Record record;
    // A record that fails halfway is dropped as a whole, so callers never see one that is partly
    // filled.
    if (!engine::FromJson(*found, record)) return std::nullopt;
    return record;
}

// Calls onDone exactly where the request ends: after onReply on success, and alone on an error.
// The caller is not told which of the two happened. onDone is copied into both callbacks because
// either may be the one that runs; it may be empty.
template <class Request>
void Send(const ServerFunction<Request, engine::Json>& function, const Request& arguments,
          std::function<void(const engine::Json&)> onReply, std::function<void()> onDone) {
    PlayerAccount::Instance()->ExecuteTyped(
        function, arguments,
        [onReply = std::move(onReply), onDone](const engine::Json& reply) {
            onReply(reply);
            if (onDone) onDone();
        },
        [onDone](const GameEnginePlayerAccountErrorExecute&) {
            if (onDone) onDone();
        });
}

}  // namespace

// Optional texts become empty strings, and an empty country code is replaced by that of the user's
// profile. The account is used without a check, so it has to exist before a team is constructed,
// even an opponent's.
Team::Team(TeamConfiguration configuration) : teamConfiguration(std::move(configuration)) {
    teamName = teamConfiguration.TeamName.value_or("");
    teamNameShort = teamConfiguration.TeamNameShort.value_or("");
    teamCountryCode = teamConfiguration.TeamCountryCode.value_or("");
    if (teamCountryCode.empty()) teamCountryCode = PlayerAccount::Instance()->userProfile.countryCode();
    // Assigned directly and not through SetFormation: the slots are still empty, so there are no
    // roles to give out. ParseFormation may replace it later.
    if (const FormationManager* formations = FormationManager::Instance())
        formationDefinition = formations->defaultFormationDefinition;
    ResetResults();
}

// The comparison with this matters: a player who has since joined another team must keep that
// team's pointer.
Team::~Team() {
    // The user's cards outlive the team: they no longer refer to a team that is gone.
    for (const auto& player : players)
        if (player && player->team == this) player->team = nullptr;
}

// ---- creation ----

std::shared_ptr<Team> Team::CreateFromPlayerData(const UserDataTexts& userReadOnlyData) {
    // No "Team" entry returns null silently, while an entry that cannot be read also logs a
    // warning. Callers must expect null in both cases.
    const auto stored = userReadOnlyData.find("Team");
    if (stored == userReadOnlyData.end()) return nullptr;
    auto configuration = engine::FromJsonText<TeamConfiguration>(stored->second);
    if (!configuration) {
        engine::Log::Warning("Team: the read-only \"Team\" cannot be read");
        return nullptr;
    }
    auto team = std::make_shared<Team>(std::move(*configuration));
    const PlayerManager* owned = PlayerManager::Instance();
    const auto& entries = team->teamConfiguration.Players;
    // Slots follow the entries' positions, and a card the user does not have leaves its slot empty
    // without moving the others up: with the second of three unknown, slots 0 and 2 are filled.
    // Entries beyond maxPlayers are ignored.
    for (size_t slot = 0; entries && owned && slot < entries->size() && slot < maxPlayers; ++slot) {
        // The entries' levels are the opponent's business: the user's cards carry their own records.
        if (auto player = owned->GetPlayerWithItemID((*entries)[slot].ItemID)) {
            // The team is set first because the next line moves the pointer away.
            player->team = team.get();
            team->players[slot] = std::move(player);
        }
    }
    team->ParseCloth(team->teamConfiguration);
    team->ParseFormation(team->teamConfiguration);
    return team;
}

// A match without an opponent still yields a team: no players, the default formation and the
// fallback clothes. Players are built new here from the entry's id and level, not taken from the
// user's cards.
std::shared_ptr<Team> Team::CreateFromMatchConfiguration(const MatchConfiguration& matchConfiguration) {
    auto team =
        std::make_shared<Team>(matchConfiguration.OpponentTeamConfiguration.value_or(TeamConfiguration{}));
    const auto& entries = team->teamConfiguration.Players;
    for (size_t slot = 0; entries && slot < entries->size() && slot < maxPlayers; ++slot) {
        const TeamPlayerConfiguration& entry = (*entries)[slot];
        auto character = Character(entry.ItemID);
        if (!character) {
            engine::Log::Warning(kUnknownCharacter);
            continue;
        }
        auto record = std::make_shared<PlayerConfiguration>();
        record->ItemID = entry.ItemID;
        record->Level = entry.Level;
        team->players[slot] = team->NewPlayer(std::move(character), std::move(record));
    }
    team->ParseCloth(team->teamConfiguration);
    team->ParseFormation(team->teamConfiguration);
    // Done last, so the picture's country and names win over those from the configuration and over
    // the country the constructor may have taken from the user's profile.
    if (const UserPics* pictures = UserPics::Instance()) {
        if (const auto picture = pictures->GetUserPicForMatchConfiguration(matchConfiguration)) {
            team->teamCountryCode = picture->countryCode;
            team->teamName = picture->teamName;
            team->teamNameShort = picture->teamAbbr;
        }
    }
    return team;
}

// Like the match creator, but the levels come from the separate records given by the caller. An
// unknown character leaves its slot empty without a log entry.
std::shared_ptr<Team> Team::CreateFromTeamConfiguration(
    const TeamConfiguration& configuration,
    const std::vector<std::shared_ptr<PlayerConfiguration>>& playerConfigurations) {
    auto team = std::make_shared<Team>(configuration);
    const auto& entries = team->teamConfiguration.Players;
    for (size_t slot = 0; entries && slot < entries->size() && slot < maxPlayers; ++slot) {
        auto character = Character((*entries)[slot].ItemID);
        if (!character) continue;
        auto record = GetPlayerConfiguration(*character, playerConfigurations);
        // The record with the character's id is preferred; failing that, the one at the same
        // position is used whatever its id. If neither exists, the player is created with a null
        // record.
        if (!record && slot < playerConfigurations.size()) record = playerConfigurations[slot];
        team->players[slot] = team->NewPlayer(std::move(character), std::move(record));
    }
    team->ParseCloth(team->teamConfiguration);
    team->ParseFormation(team->teamConfiguration);
    return team;
}

// Turns the debug asset into an ordinary TeamConfiguration of item ids first, so clothes and
// formation go through the same parsing as for the other creators.
std::shared_ptr<Team> Team::CreateFromDebugTeam(const TeamDebugConfiguration& teamDebug) {
    TeamConfiguration configuration;
    configuration.TeamName = teamDebug.TeamName;
    configuration.TeamNameShort = teamDebug.TeamNameShort;
    configuration.TeamCountryCode = teamDebug.TeamCountryCode;
    TeamPlayerConfigurationCloth cloth;
    cloth.Shirt = ItemIDOf(teamDebug.ClothShirt);
    cloth.Short = ItemIDOf(teamDebug.ClothShort);
    cloth.Shoes = ItemIDOf(teamDebug.ClothShoes);
    cloth.Logo = ItemIDOf(teamDebug.ClothLogo);
    cloth.Ball = ItemIDOf(teamDebug.ClothBall);
    cloth.Mascot = ItemIDOf(teamDebug.ClothMascot);
    cloth.Cheerleader = ItemIDOf(teamDebug.ClothCheerleader);
    configuration.Cloth = std::move(cloth);
    if (teamDebug.Formation)
        configuration.Formation = TeamPlayerConfigurationFormation{teamDebug.Formation->itemID};
    // Makes the optional hold an empty list; without it the push_back below would go through an
    // optional with no value.
    configuration.Players.emplace();
    for (const TeamPlayerDebugConfiguration& debugPlayer : teamDebug.Players) {
        // A player without a character still gets an entry with an empty id, which keeps the
        // positions equal to those of the debug list. The level is 0 because the real records are
        // passed to NewPlayer below.
        configuration.Players->push_back(
            {debugPlayer.characterDefinition ? debugPlayer.characterDefinition->itemID : std::string(), 0});
    }
    auto team = std::make_shared<Team>(std::move(configuration));
    for (size_t slot = 0; slot < teamDebug.Players.size() && slot < maxPlayers; ++slot) {
        const TeamPlayerDebugConfiguration& debugPlayer = teamDebug.Players[slot];
        // Only the id is taken from the asset; the character itself is looked up in the manager,
        // so an id it does not know leaves the slot empty.
        auto character =
            debugPlayer.characterDefinition ? Character(debugPlayer.characterDefinition->itemID) : nullptr;
        if (!character) {
            engine::Log::Warning(kUnknownCharacter);
            continue;
        }
        team->players[slot] = team->NewPlayer(std::move(character), debugPlayer.playerConfiguration);
    }
    team->ParseCloth(team->teamConfiguration);
    team->ParseFormation(team->teamConfiguration);
    return team;
}

// The first record with the character's id wins, and null records are passed over.
std::shared_ptr<PlayerConfiguration> Team::GetPlayerConfiguration(
    const CharacterDefinition& characterDefinition,
    const std::vector<std::shared_ptr<PlayerConfiguration>>& playerConfigurations) {
    for (const auto& record : playerConfigurations)
        if (record && record->ItemID == characterDefinition.itemID) return record;
    return nullptr;
}

// The team is set before the record is applied, so SetFromPlayerConfiguration already finds the
// player in his team. The player is not seated here; the creators put him into a slot.
std::shared_ptr<Player> Team::NewPlayer(std::shared_ptr<CharacterDefinition> character,
                                        std::shared_ptr<PlayerConfiguration> configuration) {
    auto player = std::make_shared<Player>(std::move(character));
    player->team = this;
    player->SetFromPlayerConfiguration(std::move(configuration));
    return player;
}

// ---- line-up and formation ----

int32_t Team::SlotOf(const Player& player) const {
    // Compares addresses, not item ids: another Player object of the same character is not in the
    // team. Returns -1 when not found, so check before using the result as an index.
    for (size_t slot = 0; slot < players.size(); ++slot)
        if (players[slot].get() == &player) return static_cast<int32_t>(slot);
    return -1;
}

bool Team::HasPlayer(const Player& player) const {
    return SlotOf(player) >= 0;
}

// Demands a player in every one of the slots, not just those on the field.
bool Team::IsValid() const {
    return std::all_of(players.begin(), players.end(), [](const auto& player) { return player != nullptr; });
}

// Always maxPlayers long, with no value for an empty slot, so an entry's position remains its slot
// when UpdateTeam sends the list.
std::array<std::optional<std::string>, Team::maxPlayers> Team::GetPlayerList() const {
    std::array<std::optional<std::string>, maxPlayers> list;
    for (size_t slot = 0; slot < players.size(); ++slot)
        if (players[slot] && players[slot]->characterDefinition)
            list[slot] = players[slot]->characterDefinition->itemID;
    return list;
}

void Team::PutIntoSlot(int32_t slot, const std::shared_ptr<Player>& entering) {
    // A copy of the pointer, because overwriting the slot could release the last reference while
    // the leaving player still has to be told. The slot must be in range and entering not null;
    // ExchangePlayers checks both.
    std::shared_ptr<Player> leaving = players[static_cast<size_t>(slot)];
    players[static_cast<size_t>(slot)] = entering;
    if (leaving) {
        leaving->team = nullptr;
        leaving->SetRole(PlayerRole::Bench);
        leaving->Benched();
    }
    entering->LinedUp();
    entering->team = this;
}

// The order of the arguments does not matter. Two seated players swap slots; if only one is
// seated, the other takes his slot and he leaves the team. If neither is seated the line-up stays
// as it is. A null argument ends the call at once.
void Team::ExchangePlayers(const std::shared_ptr<Player>& replace, const std::shared_ptr<Player>& with) {
    if (!replace || !with) return;
    const int32_t replaceSlot = SlotOf(*replace);
    const int32_t withSlot = SlotOf(*with);
    if (replaceSlot >= 0 && withSlot >= 0) {
        std::swap(players[static_cast<size_t>(replaceSlot)], players[static_cast<size_t>(withSlot)]);
    } else if (replaceSlot >= 0) {
        PutIntoSlot(replaceSlot, with);
    } else if (withSlot >= 0) {
        PutIntoSlot(withSlot, replace);
    }
    // Roles belong to slots, so they are given out again after each change of the line-up.
    UpdatePlayerRoles();
}

// Null means the default formation. If that is missing too, the team has no formation and
// UpdatePlayerRoles returns without touching the roles.
void Team::SetFormation(std::shared_ptr<FormationDefinition> formation) {
    if (!formation) {
        const FormationManager* formations = FormationManager::Instance();
        formation = formations ? formations->defaultFormationDefinition : nullptr;
    }
    formationDefinition = std::move(formation);
    UpdatePlayerRoles();
}

void Team::UpdatePlayerRoles() {
    const Formation* layout = formationDefinition ? formationDefinition->templateFormation.Get() : nullptr;
    const GameProfile* profile = GameProfile::Instance();
    if (!layout || !profile) return;
    // The smaller of the two numbers keeps the loop inside the players array whatever the profile
    // says. Slots from this number on are not given a role here.
    const int32_t fieldPlayers = std::min(profile->countFieldPlayers, maxPlayers);
    for (int32_t slot = 0; slot < fieldPlayers; ++slot) {
        const FormationPlayer* marker = layout->GetFormationPlayer(slot);
        const auto& player = players[static_cast<size_t>(slot)];
        if (marker && player) player->SetRole(marker->role);
    }
}

// ---- outfit ----

void Team::ParseCloth(const TeamConfiguration& configuration) {
    // Without a clothes record the current outfit stays. With one, the single slots change only
    // for known ids, but the celebration and dunk lists are replaced completely, so an empty list
    // clears them.
    if (configuration.Cloth) {
        const TeamPlayerConfigurationCloth& cloth = *configuration.Cloth;
        SetWhenKnown(clothDefinitionShirt, cloth.Shirt);
        SetWhenKnown(clothDefinitionShoes, cloth.Shoes);
        SetWhenKnown(clothDefinitionShort, cloth.Short);
        SetWhenKnown(clothDefinitionLogo, cloth.Logo);
        SetWhenKnown(clothDefinitionBall, cloth.Ball);
        SetWhenKnown(clothDefinitionMascot, cloth.Mascot);
        SetWhenKnown(clothDefinitionCheerleader, cloth.Cheerleader);
        clothDefinitionsCelebration = ClothItems(cloth.Celebrations);
        clothDefinitionsDunks = ClothItems(cloth.Dunks);
    }
    // Must follow the parsing: it fills only slots that are still empty, so run earlier it would
    // hold back nothing but would also hide which pieces were missing.
    FillFallbackCloth();
}

void Team::FillFallbackCloth() {
    const TeamManager* holder = TeamManager::Instance();
    if (!holder) return;
    FillWhenEmpty(clothDefinitionShirt, holder->fallbackClothShirt);
    FillWhenEmpty(clothDefinitionShoes, holder->fallbackClothShoes);
    FillWhenEmpty(clothDefinitionShort, holder->fallbackClothShort);
    FillWhenEmpty(clothDefinitionLogo, holder->fallbackClothLogo);
    FillWhenEmpty(clothDefinitionBall, holder->fallbackClothBall);
    FillWhenEmpty(clothDefinitionMascot, holder->fallbackClothMascot);
    FillWhenEmpty(clothDefinitionCheerleader, holder->fallbackClothCheerleader);
}

// No record keeps the current formation, while a record with an id that finds nothing leads to the
// default through SetFormation.
void Team::ParseFormation(const TeamConfiguration& configuration) {
    if (!configuration.Formation) return;
    const FormationManager* formations = FormationManager::Instance();
    SetFormation(formations ? formations->GetFormationDefinition(configuration.Formation->ItemID) : nullptr);
}

// Looks through all single slots and both lists by item id, whatever the type. Equip uses the
// answer to decide between adding and removing.
bool Team::IsEquipped(const std::string& itemID) const {
    const std::initializer_list<const ClothDefinition*> single = {
        clothDefinitionShirt.get(),      clothDefinitionShort.get(), clothDefinitionShoes.get(),
        clothDefinitionLogo.get(),       clothDefinitionBall.get(),  clothDefinitionMascot.get(),
        clothDefinitionCheerleader.get()};
    for (const ClothDefinition* item : single) {
        if (item && item->itemID == itemID) return true;
    }
    return Holds(clothDefinitionsCelebration, itemID) || Holds(clothDefinitionsDunks, itemID);
}

// Single slots are simply overwritten; celebrations and dunks work as a switch, where equipping a
// chosen item again takes it off. An empty cloth definition does nothing.
void Team::Equip(Cloth::ClothType type, const Cloth& cloth) {
    const std::shared_ptr<ClothDefinition>& item = cloth.clothDefinition;
    if (!item) return;
    // At most two items remain after a choice. With A and B chosen, adding C drops A and leaves B
    // and C; with only A chosen, adding B leaves both.
    const auto toggle = [&](std::vector<std::shared_ptr<ClothDefinition>>& chosen) {
        if (IsEquipped(item->itemID)) {
            Unequip(type, cloth);
            return;
        }
        // The previous choice stays beside the new one.
        if (chosen.size() > 1) chosen.erase(chosen.begin(), chosen.end() - 1);
        chosen.push_back(item);
    };
    switch (type) {
        case Cloth::ClothType::Logo:
            clothDefinitionLogo = item;
            break;
        case Cloth::ClothType::Shirt:
            clothDefinitionShirt = item;
            break;
        case Cloth::ClothType::Short:
            clothDefinitionShort = item;
            break;
        case Cloth::ClothType::Shoes:
            clothDefinitionShoes = item;
            break;
        case Cloth::ClothType::Ball:
            clothDefinitionBall = item;
            break;
        case Cloth::ClothType::Mascot:
            // The slot holds the derived type, so an item that is not a mascot leaves the present
            // one in place.
            if (auto mascot = std::dynamic_pointer_cast<ClothMascotDefinition>(item))
                clothDefinitionMascot = mascot;
            break;
        case Cloth::ClothType::Cheerleader:
            if (auto cheerleader = std::dynamic_pointer_cast<ClothCheerleaderDefinition>(item))
                clothDefinitionCheerleader = cheerleader;
            break;
        case Cloth::ClothType::Celebration:
            toggle(clothDefinitionsCelebration);
            break;
        case Cloth::ClothType::Dunk:
            toggle(clothDefinitionsDunks);
            break;
        case Cloth::ClothType::None:
            break;
    }
}

// Works for celebrations and dunks only. Other types have no empty state to return to and are
// ignored, as is an item that is not in the list.
void Team::Unequip(Cloth::ClothType type, const Cloth& cloth) {
    if (!cloth.clothDefinition) return;
    std::vector<std::shared_ptr<ClothDefinition>>* chosen = nullptr;
    if (type == Cloth::ClothType::Celebration) chosen = &clothDefinitionsCelebration;
    if (type == Cloth::ClothType::Dunk) chosen = &clothDefinitionsDunks;
    if (!chosen) return;
    const auto same = std::find_if(chosen->begin(), chosen->end(), [&](const auto& item) {
        return item->itemID == cloth.clothDefinition->itemID;
    });
    if (same != chosen->end()) chosen->erase(same);
}

// ---- strength ----

std::vector<int32_t> Team::GetPlayersSkillAverages(bool includeBoost) const {
    // Empty slots add no entry, so the result can be shorter than the line-up and its indices are
    // not slots.
    std::vector<int32_t> skills;
    for (const auto& player : players) {
        if (!player) continue;
        // Each player's rounded value plus his boost: a boost on top of an already rounded value.
        int32_t skill = player->GetOverallSkillAverage(false, PlayerRole::Bench, -1);
        if (includeBoost && player->HasBoost(PlayerRole::Bench)) skill += player->GetBoostSkillAverage(-1);
        skills.push_back(skill);
    }
    return skills;
}

// Returns the sum of the players' values, not their mean: 70, 80 and 60 give 210. UpdateTeam sends
// this sum, boosts included, as the team's strength.
int32_t Team::GetOverallSkillAverage(bool includeBoost) const {
    float total = 0;
    for (const int32_t skill : GetPlayersSkillAverages(includeBoost))
        total += static_cast<float>(skill);
    return static_cast<int32_t>(total);
}

// With a MaxPlayerStrength of 100 the total is 2500. The boost adds its share of that, cut to a
// whole number: a factor of 0.1 would give 2750. Without loaded settings the result is 0.
int32_t Team::GetMaxOverallSkillTotal(bool includeBoost) const {
    const GameSettings* settings = GameSettings::Loaded();
    const int32_t total = (settings ? settings->MaxPlayerStrength : 0) * 25;
    if (!includeBoost) return total;
    return total + static_cast<int32_t>(Player::BoostFactor * static_cast<float>(total));
}

// Whole-number division by the number of slots, filled or not, which drops any remainder.
int32_t Team::GetMaxOverallSkillAverage(bool includeBoost) const {
    return GetMaxOverallSkillTotal(includeBoost) / maxPlayers;
}

// ---- stamina ----

std::vector<std::shared_ptr<PlayerConfiguration>> Team::GetStaminaDepletedPlayers() const {
    std::vector<std::shared_ptr<PlayerConfiguration>> depleted;
    // Empty slots are passed over.
    for (const auto& player : players)
        if (player && player->GetStaminaCurrent(0) <= 0) depleted.push_back(player->playerConfiguration);
    return depleted;
}

bool Team::HasStaminaDepletedPlayer() const {
    // With the stamina test switched off the answer is false even if someone is depleted, and the
    // list is not built at all.
    return GameEngineCobalt::IsStaminaTestEnabled() && !GetStaminaDepletedPlayers().empty();
}

// Uses the same condition as GetStaminaDepletedPlayers, so the cost covers the players in that
// list. The test switch is not asked here.
int32_t Team::GetStaminaDepletedPlayersCost() const {
    int32_t cost = 0;
    for (const auto& player : players)
        if (player && player->GetStaminaCurrent(0) <= 0) cost += player->GetStaminaRefillCost();
    return cost;
}

void Team::ResetResults() {
    teamSteals = 0;
    teamSteals2pointArea = 0;
    teamResult.Reset();
}

// ---- server calls ----

void Team::UpdateTeam(std::function<void()> onDone) {
    // Gathers rank, formation, line-up, changed records and strength. The changed records come
    // from the PlayerManager, so they are not limited to players in this line-up.
    UpdateTeamRequest arguments;
    arguments.PlayerRank = PlayerAccount::Instance()->userProfile.rank();
    if (formationDefinition) arguments.Formation = formationDefinition->itemID;
    const auto lineUp = GetPlayerList();
    arguments.TeamPlayers.assign(lineUp.begin(), lineUp.end());
    if (const PlayerManager* owned = PlayerManager::Instance())
        for (const auto& record : owned->GetDirtyPlayerConfigurations())
            arguments.DirtyPlayerConfigurations.push_back(PlayerAccount::ToJson(*record));
    arguments.TeamStrength = GetOverallSkillAverage(true);
    Send(
        ServerFunctions::UpdateTeam, arguments,
        [team = weak_from_this()](const engine::Json& reply) {
            // The reply may arrive after the team is gone; then it is ignored, though Send still
            // calls onDone.
            const auto self = team.lock();
            if (!self) return;
            // A reply without a readable formation clears the stored record, and ParseFormation
            // then keeps the formation in use.
            self->teamConfiguration.Formation =
                ReplyRecord<TeamPlayerConfigurationFormation>(reply, "Formation");
            self->ParseFormation(self->teamConfiguration);
        },
        std::move(onDone));
}

void Team::UpdateCloth(std::function<void()> onDone) {
    const TeamManager* holder = TeamManager::Instance();
    const ClothManager* clothes = ClothManager::InstanceIfAwake();
    // A slot that only shows the holder's stand-in, an item the player does not own, goes empty as the
    // stored outfit had it: the back end refuses an outfit with an item the player does not own.
    const auto sent = [&](const std::shared_ptr<ClothDefinition>& item,
                          const std::shared_ptr<ClothDefinition>& standIn) {
        const std::shared_ptr<Cloth> owned =
            item && clothes ? clothes->GetClothWithItemID(item->itemID) : nullptr;
        if (item == standIn && owned && !owned->isOwning) return std::optional<std::string>(std::string());
        return ItemIDOrNone(item);
    };
    // Reads a fallback through a member pointer, or null without a holder. The mascot and
    // cheerleader fallbacks have their own pointer types and do not fit this signature, so they
    // are read directly below.
    const auto standIn = [holder](std::shared_ptr<ClothDefinition> TeamManager::*fallback) {
        return holder ? holder->*fallback : nullptr;
    };
    // Values are matched to the request's members by position alone, short before shirt. Several
    // have the same type, so a swapped pair would still compile and be sent in the wrong place.
    const UpdateTeamClothRequest arguments{
        sent(clothDefinitionShort, standIn(&TeamManager::fallbackClothShort)),
        sent(clothDefinitionShirt, standIn(&TeamManager::fallbackClothShirt)),
        sent(clothDefinitionShoes, standIn(&TeamManager::fallbackClothShoes)),
        sent(clothDefinitionLogo, standIn(&TeamManager::fallbackClothLogo)),
        sent(clothDefinitionBall, standIn(&TeamManager::fallbackClothBall)),
        sent(clothDefinitionMascot, holder ? holder->fallbackClothMascot : nullptr),
        sent(clothDefinitionCheerleader, holder ? holder->fallbackClothCheerleader : nullptr),
        ItemIDs(clothDefinitionsCelebration),
        ItemIDs(clothDefinitionsDunks)};
    Send(
        ServerFunctions::UpdateTeamCloth, arguments,
        [team = weak_from_this()](const engine::Json& reply) {
            const auto self = team.lock();
            if (!self) return;
            self->teamConfiguration.Cloth = ReplyRecord<TeamPlayerConfigurationCloth>(reply, "Cloth");
            self->ParseCloth(self->teamConfiguration);
        },
        std::move(onDone));
}

// The new names are only sent at first; the team's own fields change when the server confirms
// them. On an error they keep their old values, and onDone runs all the same.
void Team::UpdateTeamConfiguration(const std::string& newTeamName, const std::string& teamAbbr,
                                   const std::string& countryCode, std::function<void()> onDone) {
    const UpdateTeamConfigurationRequest arguments{newTeamName, teamAbbr, countryCode};
    Send(
        ServerFunctions::UpdateTeamConfiguration, arguments,
        [team = weak_from_this()](const engine::Json& reply) {
            const auto self = team.lock();
            // Read before the check so that one test covers both a team that is gone and a reply
            // that cannot be read; in either case nothing is changed.
            const auto stored = ReplyRecord<TeamConfiguration>(reply, "TeamConfiguration");
            if (!self || !stored) return;
            // The kept record is not changed; what the reply leaves out stays as it was.
            if (stored->TeamName) self->teamName = *stored->TeamName;
            if (stored->TeamNameShort) self->teamNameShort = *stored->TeamNameShort;
            if (stored->TeamCountryCode) self->teamCountryCode = *stored->TeamCountryCode;
        },
        std::move(onDone));
}

}  // namespace courtrover
