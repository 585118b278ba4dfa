#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "competition/WinStreakConfiguration.h"
#include "framework/GameEngineSingleton.h"
#include "shop/CurrencyPrice.h"

namespace courtrover {

// The player's win-streak event: what the match screens ask of it. The event has no screen of its own and
// calls no server function.
class WinStreakManager : public GameEngineSingleton<WinStreakManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The last event state received.
    WinStreakConfiguration userConfiguration;
    // The next or running match is a win-streak match; the result screen clears it as it closes.
    bool IsWinStreakActive = false;
    // How many win streaks the last refresh brought, for the badges.
    int32_t refreshedWinStreaksCount = 0;

    void UpdateRefreshWinStreaksCount(const std::string& count);

    // The arena of the event's next match; none without event or next match.
    std::optional<std::string> GetNextStadiumID() const;
    // The next match as it stands; none without event or next match.
    std::optional<WinStreakEventMatch> GetNextMatch() const;
    // Only the event's first match costs the title data's play price; none after it.
    std::optional<CurrencyPrice> GetPlayCost() const;
    // The event's id; empty without event.
    std::string GetEventID() const;

    // The title data's win streak admits the player (its rank lock aside).
    static bool IsEligible();
    // The rank the win streak opens at: the title data's lowest rank, 0 without one.
    static int32_t GetUnlockRank();
    // The player's rank has reached the unlock rank.
    static bool IsRankUnlocked();
    // An event is open and, when asked, still running: neither its wins nor its losses have reached their
    // maximum.
    bool HasEvent(bool checkActive) const;
    // A match of the event has started, so the next one is paid for already.
    bool IsFreeToPlay() const;
    // Tickets sell while the win streak is eligible, unlocked by rank and the player has an event.
    bool CanPurchaseTickets() const { return IsEligible() && IsRankUnlocked() && HasEvent(false); }

    // Win streaks refreshed since the player last looked.
    int32_t GetRefreshedCount(bool /*requireMinRank*/) const { return refreshedWinStreaksCount; }
    bool HasCardPacks() const { return !userConfiguration.CardPacks.empty(); }
    const std::vector<CardPack>& GetCardPacks() const { return userConfiguration.CardPacks; }
};

}  // namespace courtrover
