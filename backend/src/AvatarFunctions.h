#pragma once

// Avatars as the back end rules on them: the catalog's AvatarDefinition items, whose custom data names the
// picture's address ("URL") and the rank that unlocks them ("Locked", 0 for none). A player owns an avatar
// without rank lock once his read-only "Avatars" ({"Avatars":[{"ItemID"}]}) lists it, which every grant of
// it does in the grant's own transaction; an avatar with a rank lock is his from that rank on. The rank is
// the one the game reads off its rank table for the player's "XP": 0 below the table's second level, so
// that the device and the back end lock and unlock the same avatars.

#include <string>
#include <string_view>

#include "EconomyContent.h"
#include "backend/FunctionRegistry.h"
#include "backend/Statistics.h"
#include "backend/Store.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

class TeamContent;

struct AvatarServices {
    const EconomyContent& economy;
    const TeamContent& teams;
    const StatisticSettings& statistics;
    const TitleData& titleData;
};

bool IsAvatar(const CatalogEntry& item);

// Lists the avatar in the player's read-only "Avatars" unless it is listed already; false when the store
// failed or the record there is not one the back end wrote.
bool ListOwnedAvatar(StoreTransaction& store, std::string_view playerId, const std::string& itemId);

// The address may become the player's avatar: the "URL" of an avatar he owns, or the profile picture of the
// Facebook identity linked to his account.
bool MayUseAvatarUrl(StoreTransaction& store, const AvatarServices& services, const Account& player,
                     std::string_view url);

// The server function "PlayerAvatarChanged" {}: when the stored avatar address differs from the one last
// credited, each incomplete "ChangeAvatar" mission of the read-only "Missions" gains 1 (up to its
// "RequestedValue") and the address is remembered as credited; the reply is "UpdateMissions" with the
// missions that gained, else {}. A repeated "ExecuteID" gets the first reply and credits nothing more.
void RegisterAvatarFunctions(FunctionRegistry& functions);

}  // namespace courtrover::backend
