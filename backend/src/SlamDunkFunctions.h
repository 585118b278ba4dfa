#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "EconomyContent.h"
#include "PlayClock.h"
#include "backend/FunctionRegistry.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

class Checker;

// The prize tables of the title data "SlamDunk": the normal and the golden table, each with its lowest,
// middle and top slot, each slot a card pack per prize variant and the landed dunks it needs; and the round's
// dunks and pauses, which say how soon an attempt can reach a slot.
class SlamDunkContent {
public:
    // Nothing (the problem in `error`) for a record without both tables of three slots with a prize each.
    static std::optional<SlamDunkContent> Load(const TitleData& titleData, std::string* error);

    // The card pack of the slot (0 lowest to 2 top) and variant, a variant past the slot's last reading its
    // last.
    const Json& Prize(bool golden, int64_t slot, int64_t variant) const;

    // The fewest seconds from an attempt's start to its prize of the slot; nothing when the slot needs more
    // dunks than an attempt has.
    std::optional<double> SecondsToReach(bool golden, int64_t slot) const;
    // After this long every attempt has reached every slot it can.
    double LongestAttemptSeconds() const;

private:
    void ReadRound(Checker& check, const Json& record);

    // [golden][slot] -> the packs by variant.
    Json tables_;
    // [golden][slot] -> the landed dunks the slot needs.
    std::array<std::array<int64_t, 3>, 2> dunksRequired_{};
    // The round's dunks per attempt and its pauses, in seconds, as the game plays them (its own where the
    // title data gives none).
    int64_t dunks_ = 5;
    double delayNextDunks_ = 1;
    double delayAfterSuccess_ = 2;
    double delayAfterFail_ = 1.5;
};

// "PrepareSlamDunk", "SlamDunkStarted", "UpdateSlamDunkSetup", "SlamDunkReward", "SlamDunkFinished" and
// "PurchasedGoldenDunk": an attempt costs one free ("SD") or golden ("GD") attempt and is kept with its
// set-up and its start on `playClock`; its reward, from the kept attempt and the title data, is paid once,
// for a slot the attempt could have reached by then, and kept as the player's card pack; a purchase of golden
// attempts is acknowledged once per validated receipt.
void RegisterSlamDunkFunctions(FunctionRegistry& functions, const SlamDunkContent& content,
                               const EconomyContent& economy, const PlayClock& playClock);

}  // namespace courtrover::backend
