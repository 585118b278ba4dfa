#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "shop/Rarity.h"

namespace courtrover {

struct CardPack;

// How a victory pack's timer changed, for analytics.
enum class CardPackTimerModification : int32_t { Start = 0, SpeedUp = 1, Skip = 2 };

// What the card packs ask of the season pass and the collection, which sit beside the shop and link it: the
// game fills these as it starts the run (game::WireCardPacks). An empty one answers as if the feature were
// not there: no perk, no season, no avatar, no rarity.
struct CardPackHooks {
    // The value of the season pass's perk, or defaultValue while the perk is not active.
    std::function<int32_t(const std::string& perk, int32_t defaultValue)> perkValue;
    // The season pass's perk is active.
    std::function<bool(const std::string& perk)> perkActive;
    // A season is being played.
    std::function<bool()> seasonPlaying;
    // The avatar service knows an avatar of that item id.
    std::function<bool(const std::string& itemID)> avatarKnown;
    // The rarity the collection gives the item of a "Player", "Cloth" or "Avatar" prize; none when a link
    // (record, definition, configuration) is missing.
    std::function<std::optional<Rarity>(const std::string& type, const std::string& itemID)> itemRarity;
    // The singular upper-case name of the kind of a cloth item ("JERSEY"); empty when unknown.
    std::function<std::string(const std::string& itemID)> clothKindName;

    // Analytics of a victory pack's timer change, with the free slots after it.
    std::function<void(CardPackTimerModification modification, const CardPack& cardPack, int32_t freeSlots)>
        timerChanged;
    // Analytics of packs the player bought with coins or gems.
    std::function<void(const std::vector<CardPack>& cardPacks)> purchasedWithVirtualCurrency;
    // The ads pack a speed-up video of that reference counts for, when one does.
    std::function<std::optional<std::string>(const std::string& refId)> speedUpAdsPackUid;

    // The running engine's hooks; without an engine, the process's own.
    static CardPackHooks& Current();

    static int32_t PerkValue(const std::string& perk, int32_t defaultValue);
    // A percentage perk's value, 100 while it is not active. A value of 0 or less counts as 100, as the
    // back end counts it: 0 would stop a victory pack's timer or ask no hoops of a hoop pack, and a
    // negative one would count backwards.
    static int32_t PerkPercent(const std::string& perk);
    static bool IsPerkActive(const std::string& perk);
    // The account's server time, which every pack timer counts against.
    static engine::DateTime ServerTimeUTC();
};

}  // namespace courtrover
