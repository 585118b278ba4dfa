/*
 * Answers the slam-dunk game's rule questions from the title data: how many dunks and delays, how
 * hard each dunk's meter is, and which prize a number of landed dunks wins. Current() wraps the
 * record, and built-in values stand in where it is absent or leaves a count or delay at zero. The
 * prize questions build on each other: GetSlamDunkPrize finds a slot's prize, Requirements
 * collects the dunks for three slots, and DidWinPrize and GetWonPrize compare against those.
 */
#include "match_screens/SlamDunkRules.h"

#include <algorithm>

#include "account/TitleDataRecord.h"
#include "engine/core/Random.h"

namespace courtrover {

namespace {

// Zero means "not set", so a delay of exactly zero cannot be configured; a very small value comes
// closest.
float OrDefault(float value, float fallback) {
    return value != 0 ? value : fallback;
}

// Where `index` lies from 1 to `count`, 0 to 1; with one entry, 1.
float Progress(int32_t index, int32_t count) {
    // Also keeps the division below from dividing by zero.
    if (count <= 1) return 1;
    return std::clamp(static_cast<float>(index - 1) / static_cast<float>(count - 1), 0.0f, 1.0f);
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace

SlamDunkRules SlamDunkRules::Current() {
    return SlamDunkRules(
        ReadTitleDataRecord<PlayerAccountTitleDataSlamDunkConfiguration>(&PlayerAccountTitleData::SlamDunk));
}

int32_t SlamDunkRules::GetSubDunksAmount() const {
    return configuration_ && configuration_->Dunks != 0 ? configuration_->Dunks : 5;
}

float SlamDunkRules::DelayFirstDunk() const {
    return OrDefault(configuration_ ? configuration_->DelayFirstDunk : 0, 2.0f);
}
float SlamDunkRules::DelayNextDunks() const {
    return OrDefault(configuration_ ? configuration_->DelayNextDunks : 0, 1.0f);
}
float SlamDunkRules::DelayShotmeterFrom() const {
    return OrDefault(configuration_ ? configuration_->DelayShotmeterFrom : 0, 0.5f);
}
float SlamDunkRules::DelayShotmeterTo() const {
    return OrDefault(configuration_ ? configuration_->DelayShotmeterTo : 0, 1.0f);
}
float SlamDunkRules::DelayAfterDunkSuccess() const {
    return OrDefault(configuration_ ? configuration_->DelayAfterDunkSuccess : 0, 2.0f);
}
float SlamDunkRules::DelayAfterDunkFail() const {
    return OrDefault(configuration_ ? configuration_->DelayAfterDunkFail : 0, 1.5f);
}

SlamDunkRules::Difficulty SlamDunkRules::DifficultyOfSubDunk(int32_t subDunk) const {
    // The extra 0.001 keeps a float slightly under a whole number from being cut down to the level
    // below. With 5 dunks the third has progress 0.5, maps to 3.001 and gets level 3; with 3 dunks
    // the levels are 1, 3 and 5.
    const float mapped = Lerp(1.001f, 5.001f, Progress(subDunk, GetSubDunksAmount()));
    return static_cast<Difficulty>(std::clamp(static_cast<int32_t>(mapped), 1, 5));
}

SlamDunkRules::MeterValues SlamDunkRules::GetDifficultyValues(Difficulty difficulty, int32_t subDunk) const {
    if (configuration_ && !configuration_->SlamDunkDifficulty.empty()) {
        const auto& table = configuration_->SlamDunkDifficulty.front().Difficulty;
        const int32_t entry = static_cast<int32_t>(difficulty) - 1;
        // The table is used only when it has exactly five rows, one per difficulty; otherwise the
        // built-in curve below applies.
        if (table.size() == 5 && entry >= 0 && entry < 5) {
            const SlamDunkDifficultyValues& values = table[static_cast<size_t>(entry)];
            return {values.ShotMeterSpeed, values.GreenZonePercentFrom, values.GreenZonePercentTo};
        }
    }
    // The curve follows the dunk's position, not the difficulty: the third of 5 dunks gets speed
    // 1.5 and a green zone between 0.15 and 0.2.
    const float t = Progress(subDunk, GetSubDunksAmount());
    return {Lerp(1.0f, 2.0f, t), Lerp(0.2f, 0.1f, t), Lerp(0.25f, 0.15f, t)};
}

bool SlamDunkRules::HasPrizeTable() const {
    return configuration_ && !configuration_->SlamDunkConfigurations.empty();
}

std::optional<SlamDunkRules::SlotPrize> SlamDunkRules::GetSlamDunkPrize(bool isGolden,
                                                                        int32_t randomPrizeIndex,
                                                                        int32_t prizeIndex) const {
    if (!HasPrizeTable()) return std::nullopt;
    const auto& tiers = configuration_->SlamDunkConfigurations.front().Tiers;
    if (tiers.empty()) return std::nullopt;
    const auto& tables = tiers.front().PrizeConfiguration;
    const size_t table = isGolden ? 1 : 0;
    if (table >= tables.size() || prizeIndex < 0) return std::nullopt;
    const auto& slots = tables[table].SlotPrizes;
    if (static_cast<size_t>(prizeIndex) >= slots.size() ||
        slots[static_cast<size_t>(prizeIndex)].Prizes.empty())
        return std::nullopt;
    const SlamDunkSlotPrize& slot = slots[static_cast<size_t>(prizeIndex)];
    const int32_t last = static_cast<int32_t>(slot.Prizes.size()) - 1;
    // An index outside the slot's list takes the nearest prize: with 2 prizes, 4 gives the second
    // and -1 the first. The list is known not to be empty here, so the clamp range is valid.
    return SlotPrize{slot.Prizes[static_cast<size_t>(std::clamp(randomPrizeIndex, 0, last))],
                     slot.DunksRequired};
}

std::vector<int32_t> SlamDunkRules::Requirements(bool isGolden, int32_t randomPrizeIndex) const {
    // Defaults for playing without a prize table. The list keeps three entries in every case,
    // which the fixed indices in DidWinPrize and GetWonPrize rely on.
    std::vector<int32_t> requirements{3, 4, 5};
    if (!HasPrizeTable()) return requirements;
    for (int32_t slot = 0; slot < 3; ++slot) {
        const auto prize = GetSlamDunkPrize(isGolden, randomPrizeIndex, slot);
        requirements[static_cast<size_t>(slot)] = prize ? prize->requiredDunks : 0;
    }
    return requirements;
}

bool SlamDunkRules::DidWinPrize(int32_t landedDunks, bool isGolden, int32_t randomPrizeIndex) const {
    return landedDunks >= Requirements(isGolden, randomPrizeIndex)[0];
}

int32_t SlamDunkRules::GetWonPrize(int32_t landedDunks, bool isGolden, int32_t randomPrizeIndex) const {
    const std::vector<int32_t> required = Requirements(isGolden, randomPrizeIndex);
    // Checked from the top so the best prize wins. The result counts the other way from the slots:
    // 1 is slot 2, 3 is slot 0, and 0 is no prize. With the defaults 3, 4, 5, four landed dunks
    // give 2.
    if (landedDunks >= required[2]) return 1;
    if (landedDunks >= required[1]) return 2;
    if (landedDunks >= required[0]) return 3;
    return 0;
}

// Fills dunks up to count, treating entries already in it as used. Repeats come only once
// everything available is listed: from {1, 2} with count 3, an empty list gets both numbers in
// random order, then either one again.
void SlamDunkRules::DrawDistinct(std::vector<int32_t>& dunks, const std::vector<int32_t>& available,
                                 size_t count) {
    if (available.empty()) return;
    const auto listed = [&](int32_t dunk) {
        return std::find(dunks.begin(), dunks.end(), dunk) != dunks.end();
    };
    while (dunks.size() < count) {
        // Once nothing unused is left, the first draw is accepted; without this test the inner
        // loop would never end.
        const bool unusedLeft =
            std::any_of(available.begin(), available.end(), [&](int32_t dunk) { return !listed(dunk); });
        int32_t drawn = 0;
        do {
            drawn =
                available[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(available.size())))];
        } while (unusedLeft && listed(drawn));
        dunks.push_back(drawn);
    }
}

}  // namespace courtrover
