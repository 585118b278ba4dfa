#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"
#include "engine/text/DateTime.h"
#include "shop/CardPack.h"

namespace courtrover {

struct InsufficientFunds;
enum class CardPackTimerModification : int32_t;

// A card pack won in a match; it sits in a slot and unlocks over time. The back end owns the timers: the
// client counts them down against the account's server time and asks for every change.
// Dates stay in the back end's ISO-8601 UTC text and are read where they are used.
struct VictoryCardPack : CardPack {
    // Seconds unlocking takes before the season pass speeds it up.
    int32_t UnlockTime = 0;
    // Seconds one speed-up video takes off; 0: none offered.
    int32_t ReduceTime = 0;
    std::string State = "Locked";
    std::optional<std::string> StartUnlock;
    std::optional<std::string> NextReduceTime;
    int32_t MaxCurrencyCN = 0;
    int32_t MaxCurrencyGM = 0;
    std::string Hint;
    std::string TierName;
    int32_t SlotIndex = 0;
    bool stillAvailable = false;
    // Seconds of remaining time that one gem buys; 0 counts as 600.
    int32_t TimePerCost = 0;
    bool IsFree = false;

    static constexpr int32_t kDefaultTimePerCost = 600;

    void Initialize() override { State = "Locked"; }
    void Initialize(std::string state) {
        Initialize();
        State = std::move(state);
    }
    // Takes the timer state of a pushed copy of a victory pack; the other fields stay.
    void UpdateCardPack(const CardPack& cardPack) override;

    // Whole seconds until the pack is unlocked, negative once past. The season pass's perk speeds it up
    // unless ignorePerk.
    int32_t UnlockTimeRemaining(bool ignorePerk) const;
    // Whole seconds until the next speed-up video is allowed; 0 without a date.
    int32_t NextReduceTimeRemaining() const;
    // Gems to open at once, by the time left without the perk.
    int32_t GetUnlockPrice() const;
    bool IsLocked() const { return State == "Locked"; }
    bool IsUnlocking() const { return State == "Unlocking" && UnlockTimeRemaining(false) > 0; }
    bool IsUnlocked() const {
        return State == "Unlocked" || (State == "Unlocking" && UnlockTimeRemaining(false) <= 0);
    }
    bool IsFundable() const;

    // The back end's calls on this pack; each callback is told once. The replies push the changed pack
    // before the callback.
    void StartUnlocking(std::function<void(bool)> onDone) const;
    void SpeedUp(const std::string& refId, std::function<void(bool)> onDone) const;
    void Purchase(std::function<void(bool)> onDone,
                  std::function<void(const InsufficientFunds&)> onInsufficientFunds) const;

    // Tells the analytics of a change to this pack's timer, with the slots free after it.
    void ReportTimerChange(CardPackTimerModification modification) const;

    // Asks the back end for a victory pack of that tier (test accounts only); onDone once it answered,
    // whatever the answer.
    static void RewardVictoryCardPack(int32_t tier, std::function<void()> onDone, int32_t cycleIndex);

    // The factor the season pass's perk speeds unlocking up by; a perk that is not positive does not.
    static double SpeedFactor();
};
ENGINE_RECORD(VictoryCardPack, UID, DisplayName, SeasonId, Type, SuperType, SuperID, SubType, ItemInstanceID,
              Tier, SkipOpen, Context, Content, UnlockTime, ReduceTime, State, StartUnlock, NextReduceTime,
              MaxCurrencyCN, MaxCurrencyGM, Hint, TierName, SlotIndex, stillAvailable, TimePerCost, IsFree);

}  // namespace courtrover
