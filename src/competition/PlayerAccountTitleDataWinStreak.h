#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "account/GameEnginePlayerAccountEligible.h"
#include "engine/data/JsonRecord.h"
#include "shop/CurrencyPrice.h"

namespace courtrover {

// The days of one win-streak event's window.
struct PlayerAccountTitleDataWinStreakEvent {
    std::optional<int32_t> StartDay;
    std::optional<int32_t> EndDay;
};
ENGINE_RECORD(PlayerAccountTitleDataWinStreakEvent, StartDay, EndDay);

// The fees to play, to keep a streak after a loss, and to keep it with the losses removed; a price the
// title data leaves out is none, and nothing is offered at it.
struct PlayerAccountTitleDataWinStreakPrices {
    std::optional<CurrencyPrice> Play;
    std::optional<CurrencyPrice> KeepStreak;
    std::optional<CurrencyPrice> KeepStreakRemoveLosses;
};
ENGINE_RECORD(PlayerAccountTitleDataWinStreakPrices, Play, KeepStreak, KeepStreakRemoveLosses);

// The title data "WinStreak". Its rank lock is the win-streak manager's, never its eligibility's.
struct PlayerAccountTitleDataWinStreak : GameEnginePlayerAccountEligibleAnyRank {
    static constexpr const char* kKey = "WinStreak";

    std::optional<std::vector<PlayerAccountTitleDataWinStreakEvent>> Events;
    std::optional<PlayerAccountTitleDataWinStreakPrices> Prices;

    // At least one event has both its days.
    bool HasEventsByDay() const;
};
ENGINE_RECORD_FIELDS(PlayerAccountTitleDataWinStreak, engine::JsonFlags::None, COURTROVER_ELIGIBLE_FIELDS,
                     ENGINE_FIELD(Events), ENGINE_FIELD(Prices));

}  // namespace courtrover
