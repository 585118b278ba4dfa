/*
 * Holds the two teams of a match and the referee's shirt, and keeps the formation unlock flags and
 * possession percentages up to date. Template data arrives as item ids, which are resolved once
 * into shared definitions that the fallback and debug fields hold. The user's own team comes from
 * account data or the debug set-up, the opponent from a match configuration or the debug set-up.
 * Formation flags live on the definitions owned by FormationManager, so changes made here show
 * wherever those definitions are used. Possession is worked out only when both teams exist.
 */
#include "match/TeamManager.h"

#include "account/PlayerAccount.h"
#include "collection/CharacterManager.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "collection/PlayerConfiguration.h"
#include "engine/core/Log.h"
#include "framework/DataTemplate.h"
#include "match/FormationDefinition.h"
#include "match/FormationManager.h"
#include "match/MatchConfiguration.h"

namespace courtrover {

namespace {

// The build data names items by their catalogue ids.
struct DebugPlayerData {
    // Looked up in CharacterManager by DebugTeam; an id that finds nothing still takes up its
    // place in the line-up.
    std::string characterDefinition;
    std::string PlayerName;
    int32_t PlayerNumber = 0;
    PlayerConfiguration playerConfiguration;
};
ENGINE_RECORD(DebugPlayerData, characterDefinition, PlayerName, PlayerNumber, playerConfiguration);

struct DebugTeamData {
    std::string TeamName;
    std::string TeamNameShort;
    std::string TeamCountryCode;
    std::string ClothShirt;
    std::string ClothShort;
    std::string ClothShoes;
    std::string ClothLogo;
    std::string ClothBall;
    std::string ClothMascot;
    std::string ClothCheerleader;
    std::vector<DebugPlayerData> Players;
    std::string Formation;
};
ENGINE_RECORD(DebugTeamData, TeamName, TeamNameShort, TeamCountryCode, ClothShirt, ClothShort, ClothShoes,
              ClothLogo, ClothBall, ClothMascot, ClothCheerleader, Players, Formation);

// Carries ids only; RegisterTemplate turns them into definitions. The fallback ids and the two
// debug teams are resolved separately, so neither fills gaps in the other.
struct TeamManagerData {
    std::string fallbackClothShirt;
    std::string fallbackClothShoes;
    std::string fallbackClothShort;
    std::string fallbackClothLogo;
    std::string fallbackClothBall;
    std::string fallbackClothCheerleader;
    std::string fallbackClothMascot;
    std::string fallbackClothShirtReferee;
    DebugTeamData teamDebugConfigurationOwn;
    DebugTeamData teamDebugConfigurationOpponent;
    std::string refereeDebugConfigurationClothShirt;
};
ENGINE_RECORD(TeamManagerData, fallbackClothShirt, fallbackClothShoes, fallbackClothShort, fallbackClothLogo,
              fallbackClothBall, fallbackClothCheerleader, fallbackClothMascot, fallbackClothShirtReferee,
              teamDebugConfigurationOwn, teamDebugConfigurationOpponent, refereeDebugConfigurationClothShirt);

// The catalogue item of the kind asked for; an id that names none is logged.
template <class T = ClothDefinition>
std::shared_ptr<T> ClothNamed(const std::string& itemID) {
    // An empty id means no item was named, so it gives null without a warning.
    if (itemID.empty()) return nullptr;
    // The cast gives null for an item of another type, so a wrong type is logged just like an
    // unknown id.
    auto item = std::dynamic_pointer_cast<T>(ClothManager::Instance()->GetClothDefinition(itemID));
    if (!item)
        engine::Log::Warning("TeamManager: no cloth item \"" + itemID + "\" of its kind in the catalogue");
    return item;
}

// Resolves a debug team's ids into definitions. A lookup that fails leaves its field null and the
// rest of the team is still built, so readers of the result must allow for null items, characters
// and formation.
TeamDebugConfiguration DebugTeam(const DebugTeamData& data) {
    TeamDebugConfiguration team;
    team.TeamName = data.TeamName;
    team.TeamNameShort = data.TeamNameShort;
    team.TeamCountryCode = data.TeamCountryCode;
    team.ClothShirt = ClothNamed(data.ClothShirt);
    team.ClothShort = ClothNamed(data.ClothShort);
    team.ClothShoes = ClothNamed(data.ClothShoes);
    team.ClothLogo = ClothNamed(data.ClothLogo);
    team.ClothBall = ClothNamed(data.ClothBall);
    // Mascot and cheerleader ask for their own definition types, so an ordinary cloth item named
    // here comes out null.
    team.ClothMascot = ClothNamed<ClothMascotDefinition>(data.ClothMascot);
    team.ClothCheerleader = ClothNamed<ClothCheerleaderDefinition>(data.ClothCheerleader);
    for (const DebugPlayerData& player : data.Players) {
        auto character = CharacterManager::Instance()->GetCharacterDefinition(player.characterDefinition);
        if (!character)
            engine::Log::Warning("TeamManager: no player character \"" + player.characterDefinition + "\"");
        // The player is added even when the character is null, so later players keep their
        // positions. The configuration is copied into an object of its own, apart from the
        // template data.
        team.Players.push_back({std::move(character), player.PlayerName, player.PlayerNumber,
                                std::make_shared<PlayerConfiguration>(player.playerConfiguration)});
    }
    team.Formation = FormationManager::Instance()->GetFormationDefinition(data.Formation);
    if (!team.Formation && !data.Formation.empty())
        engine::Log::Warning("TeamManager: no formation \"" + data.Formation + "\"");
    return team;
}

// The list is a copy but its pointers are shared, so setting a flag through it changes the
// manager's own definitions. Without a manager it is empty and the callers' loops do nothing.
std::vector<std::shared_ptr<FormationDefinition>> Formations() {
    const FormationManager* formations = FormationManager::Instance();
    return formations ? formations->formationDefinitions
                      : std::vector<std::shared_ptr<FormationDefinition>>{};
}

}  // namespace

void TeamManager::Awake() {
    teamOwn.reset();
    teamOpponent.reset();
    PlayerAccount::onRankChanged.Subscribe(this,
                                           [this](int32_t previousRank) { OnRankChanged(previousRank); });
    // Takes the fallback as it stands at this moment; filling the fallback field later does not
    // reach the referee's shirt.
    refereeClothDefinitionShirt = fallbackClothShirtReferee;
}

void TeamManager::OnUserDataReceived(const std::optional<UserDataTexts>& /*userData*/,
                                     const std::optional<UserDataTexts>& userReadOnlyData) {
    if (!userReadOnlyData || !userReadOnlyData->contains("Team")) return;
    const PlayerAccount* account = PlayerAccount::Instance();
    // Data that comes before the catalogue leaves the own team unchanged, and
    // OnCatalogItemsReceived updates formations only.
    if (!account || !account->didReceiveCatalog) return;
    // An unreadable record keeps the team the user had.
    if (auto team = Team::CreateFromPlayerData(*userReadOnlyData)) teamOwn = std::move(team);
}

void TeamManager::OnCatalogItemsReceived() {
    if (const PlayerAccount* account = PlayerAccount::Instance()) OnRankChanged(account->previousRank);
}

// Brings the formation flags in line with the account's current rank; the argument only decides
// whether a formation counts as new. With MinRank 5, going from rank 4 to 5 makes it owned and
// new, while a previous rank of 0 or 5 makes it owned only. One already owned is left alone, so a
// pending new mark survives repeated calls.
void TeamManager::OnRankChanged(int32_t previousRank) {
    const int32_t rank = PlayerAccount::Instance()->userProfile.rank();
    for (const auto& formation : Formations()) {
        if (rank < formation->formationConfiguration.MinRank) {
            // Below the minimum both flags are cleared, so reaching the rank again can mark the
            // formation new once more.
            formation->isNew = false;
            formation->isOwning = false;
        } else if (!formation->isOwning) {
            // Reached by a rank-up since a known rank, not at the first look after login.
            if (previousRank != 0 && previousRank != rank) formation->isNew = true;
            formation->isOwning = true;
        }
    }
}

void TeamManager::BuildOpponentTeam(const MatchConfiguration& matchConfiguration) {
    // The result replaces the opponent unconditionally, unlike the own team, which is kept when
    // its record can't be read.
    teamOpponent = Team::CreateFromMatchConfiguration(matchConfiguration);
}

void TeamManager::BuildOpponentTeam() {
    teamOpponent = Team::CreateFromDebugTeam(teamDebugConfigurationOpponent);
}

void TeamManager::BuildDebugTeams() {
    teamOwn = Team::CreateFromDebugTeam(teamDebugConfigurationOwn);
    teamOpponent = Team::CreateFromDebugTeam(teamDebugConfigurationOpponent);
    refereeClothDefinitionShirt = refereeDebugConfiguration.ClothShirt;
}

// Swaps only the formations of teams already built; names, players and outfits stay as they are.
void TeamManager::SetDebugFormations() {
    if (teamOwn) teamOwn->formationDefinition = teamDebugConfigurationOwn.Formation;
    if (teamOpponent) teamOpponent->formationDefinition = teamDebugConfigurationOpponent.Formation;
}

int32_t TeamManager::CountNewFormations() const {
    int32_t count = 0;
    for (const auto& formation : Formations())
        if (formation->isNew) ++count;
    return count;
}

// Ownership is untouched, so the next OnRankChanged skips these formations and does not mark them
// new again.
void TeamManager::MarkAllFormationsAsNonNew() {
    for (const auto& formation : Formations())
        formation->isNew = false;
}

// Turns both teams' tick counts into whole percentages that add up to 100. With 1 own tick and 2
// for the opponent, the shares truncate to 33 and 66, and the missing point makes the opponent's
// 67.
void TeamManager::ComputeBallPossession() {
    if (!teamOwn || !teamOpponent) return;
    const int32_t ownTicks = teamOwn->teamResult.ballPossessionTicks;
    const int32_t opponentTicks = teamOpponent->teamResult.ballPossessionTicks;
    // In single precision, as the percentages have always been worked out.
    const auto share = [&](int32_t ticks) {
        // Also keeps the division below from running with a total of zero.
        if (ticks == 0) return 0;
        return static_cast<int32_t>(100.0f / static_cast<float>(ownTicks + opponentTicks) *
                                    static_cast<float>(ticks));
    };
    int32_t own = share(ownTicks);
    int32_t opponent = share(opponentTicks);
    // What the truncation left goes to the larger share, to the opponent on a tie.
    if (100 - own - opponent >= 1) {
        if (own > opponent) {
            // Taking the rest from 100, rather than adding one, closes a gap of any size.
            own = 100 - opponent;
        } else {
            opponent = 100 - own;
        }
    }
    teamOwn->teamResult.BallPossession = own;
    teamOpponent->teamResult.BallPossession = opponent;
}

// Registers how loaded data fills a TeamManager. The lookups go through the cloth, character and
// formation managers, so these must exist and hold their definitions when the lambda runs.
void TeamManager::RegisterTemplate() {
    RegisterDataTemplate<TeamManager, TeamManagerData>(kResourceName, [](auto& holder, auto& data) {
        holder.fallbackClothShirt = ClothNamed(data.fallbackClothShirt);
        holder.fallbackClothShoes = ClothNamed(data.fallbackClothShoes);
        holder.fallbackClothShort = ClothNamed(data.fallbackClothShort);
        holder.fallbackClothLogo = ClothNamed(data.fallbackClothLogo);
        holder.fallbackClothBall = ClothNamed(data.fallbackClothBall);
        holder.fallbackClothCheerleader =
            ClothNamed<ClothCheerleaderDefinition>(data.fallbackClothCheerleader);
        holder.fallbackClothMascot = ClothNamed<ClothMascotDefinition>(data.fallbackClothMascot);
        holder.fallbackClothShirtReferee = ClothNamed(data.fallbackClothShirtReferee);
        holder.teamDebugConfigurationOwn = DebugTeam(data.teamDebugConfigurationOwn);
        holder.teamDebugConfigurationOpponent = DebugTeam(data.teamDebugConfigurationOpponent);
        holder.refereeDebugConfiguration.ClothShirt = ClothNamed(data.refereeDebugConfigurationClothShirt);
    });
}

}  // namespace courtrover
