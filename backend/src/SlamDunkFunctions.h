#pragma once

#include <optional>
#include <string>

#include "EconomyContent.h"
#include "backend/FunctionRegistry.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

// The prize tables of the title data "SlamDunk": the normal and the golden table, each with its lowest,
// middle and top slot, each slot a card pack per prize variant.
class SlamDunkContent {
public:
    // Nothing (the problem in `error`) for a record without both tables of three slots with a prize each.
    static std::optional<SlamDunkContent> Load(const TitleData& titleData, std::string* error);

    // The card pack of the slot (0 lowest to 2 top) and variant, a variant past the slot's last reading its
    // last.
    const Json& Prize(bool golden, int64_t slot, int64_t variant) const;

private:
    // [golden][slot] -> the packs by variant.
    Json tables_;
};

// "PrepareSlamDunk", "SlamDunkStarted", "UpdateSlamDunkSetup", "SlamDunkReward", "SlamDunkFinished" and
// "PurchasedGoldenDunk": an attempt costs one free ("SD") or golden ("GD") attempt and is kept with its
// set-up; its reward, from the kept attempt and the title data, is paid once and kept as the player's card
// pack; a purchase of golden attempts is acknowledged once per validated receipt.
void RegisterSlamDunkFunctions(FunctionRegistry& functions, const SlamDunkContent& content,
                               const EconomyContent& economy);

}  // namespace courtrover::backend
