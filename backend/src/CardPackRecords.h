#pragma once

// The records that show a player's held packs: the read-only "Purchases", "VictoryPacks", "HoopPack" and
// "WinStreak", each {"CardPacks": [...]}.

#include <string>
#include <string_view>

#include "backend/FunctionRegistry.h"
#include "backend/Json.h"

namespace courtrover::backend {

// The record's list, made when it has none.
Json& PackList(Json& record);
// The record's pack of the UID; nullptr when the list holds none.
Json* PackEntry(Json& record, std::string_view uid);

// Writes "Purchases" anew from the purchase packs the player holds; throws when the store fails.
void ShowPurchasePacks(FunctionCall& call);

}  // namespace courtrover::backend
