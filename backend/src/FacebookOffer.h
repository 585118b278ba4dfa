#pragma once

// The rewarded Facebook sign-in offer, kept in the player's read-only "Facebook" as {"FacebookLogin": {...}}:
// begun from the title data "Facebook"'s "FacebookLogin" template, counted by won matches and by the times
// the game showed the offer, and paid once, at the first Facebook link of the account.

#include <string>

#include "backend/FunctionRegistry.h"
#include "backend/Json.h"
#include "backend/Store.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

inline constexpr const char* kFacebookKey = "Facebook";

// The player's offer: his kept one, or the title data's template while he has none.
Json FacebookOffer(StoreTransaction& store, const TitleData& titleData, const std::string& playerId);

// The template's offer for an account that has none yet (a new one, or one from before the offer was
// kept), so that the game finds it in the login's read-only data. Throws when the store fails.
void StartFacebookOffer(FunctionCall& call);

// A won match: one more win since the offer was last shown. Throws when the store fails.
void CountFacebookOfferWin(FunctionCall& call);

// The account's Facebook identity was just linked: the first time, the template's reward pack is held for
// "CardPackRedeem" (listed in the record's "CardPacks" and as the offer's `RewardCardPack`, which the game
// opens) and the offer marked rewarded. False when the store failed; throws when the kept record is broken.
bool RewardFacebookLink(StoreTransaction& store, const TitleData& titleData, const std::string& playerId);

// "FacebookIncentivisedLoginShown".
void RegisterFacebookFunctions(FunctionRegistry& functions);

}  // namespace courtrover::backend
