/*
 * Runs a season's reward road: it numbers the steps, turns season points into a rank, counts down
 * to the season's dates and sends the join, card pack and pass calls to the back end.
 * PrepareSeason has to run before GetRank, which reads the totals it leaves behind, and before
 * redeem indices are made from the steps, which use the ranks it assigns. The calls need an awake
 * PlayerAccount. A join's answer finds the season again by id, while the other two only report
 * back through the caller's callback.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEnginePlayerAccountReplyValues.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "competition/SeasonRequests.h"
#include "competition/SeasonsConfiguration.h"
#include "competition/SeasonsManager.h"
#include "framework/GameEngineStorage.h"

namespace courtrover {

// ---- full kit ----

std::function<std::optional<SeasonConfigurationFullKitContent::Cloth>(const std::string&)>&
SeasonConfigurationFullKitContent::ClothLookup() {
    // A static inside the function is built on first use, so the look-up can be assigned during
    // start-up whatever the order of other statics. Until it is assigned it is empty, and callers
    // must test it before calling.
    static std::function<std::optional<Cloth>(const std::string&)> lookup;
    return lookup;
}

// Unless a name is set already, the first eligible cloth names the kit. Later ones count only with
// the same itemName, so a shirt of one kit and a short of another do not add up.
void SeasonConfigurationFullKitContent::ContentCheck(const std::optional<Cloth>& cloth) {
    if (!cloth || !cloth->eligible) return;
    if (!KitName) KitName = cloth->itemName;
    if (cloth->itemName != *KitName) return;
    if (cloth->clothType == kLogo) HasLogo = true;
    if (cloth->clothType == kShirt) HasShirt = true;
    if (cloth->clothType == kShort) HasShort = true;
}

const CardPack* SeasonConfigurationLane::GetCardPack(int32_t index) const {
    // Null stands both for an index outside the list and for a slot without a pack.
    if (index < 0 || static_cast<size_t>(index) >= CardPacks.size() || !CardPacks[index]) return nullptr;
    return &*CardPacks[index];
}

// The content object is made once and kept, but the packs are looked up again on each call, so a
// cloth the look-up did not know earlier can still be added.
SeasonConfigurationFullKitContent& SeasonConfigurationLane::GetFullKitContent() {
    if (!fullKitContent_) {
        fullKitContent_ = std::make_shared<SeasonConfigurationFullKitContent>();
        // This is the number of slots, empty ones included.
        fullKitContent_->contentAmount = static_cast<int32_t>(CardPacks.size());
    }
    const auto& lookup = SeasonConfigurationFullKitContent::ClothLookup();
    for (const std::optional<CardPack>& pack : CardPacks) {
        // A pack is judged by its first item alone; further items in it do not count towards the
        // kit.
        if (!pack || pack->Content.empty() || !pack->Content.front().IsClothType()) continue;
        fullKitContent_->ContentCheck(lookup ? lookup(pack->Content.front().ItemID) : std::nullopt);
    }
    return *fullKitContent_;
}

// Scans the packs only when no content object exists yet; later calls answer from what
// GetFullKitContent last gathered.
bool SeasonConfigurationLane::IsFullKit() {
    if (!fullKitContent_) GetFullKitContent();
    return fullKitContent_->HasRequiredContent();
}

// ---- road ----

const SeasonConfigurationLane* SeasonConfigurationReward::GetLane(int32_t laneIndex) const {
    if (!Lanes || laneIndex < 0 || static_cast<size_t>(laneIndex) >= Lanes->size()) return nullptr;
    return &(*Lanes)[laneIndex];
}

SeasonConfigurationLane* SeasonConfigurationReward::GetLane(int32_t laneIndex) {
    // Casting const away is valid because this overload runs on a non-const step, and it keeps the
    // range checks in one place.
    return const_cast<SeasonConfigurationLane*>(std::as_const(*this).GetLane(laneIndex));
}

bool SeasonConfiguration::IsEligible() const {
    return GameEnginePlayerAccountEligible::IsEligible() && !(debugDisabled && debugDisabled->value());
}

// Steps worth 0 points are free and share rank 0; the others are numbered from 1. Points of 0, 100
// and 200 give the ranks 0, 1 and 2, with totalPoints 300, freeRewards 1 and maxRank 2. The totals
// start again from 0, so a second call does not double them.
void SeasonConfiguration::PrepareSeason() {
    totalPoints = 0;
    freeRewards = 0;
    int32_t rank = 1;
    ForEachReward([&](int32_t index, SeasonConfigurationReward& step) {
        step.index = index;
        totalPoints += step.Points;
        step.isFree = step.Points == 0;
        if (step.isFree) {
            step.rank = 0;
            ++freeRewards;
        } else {
            step.rank = rank;
            maxRank = rank++;
        }
    });
    for (size_t step = 0; step < Rewards.size(); ++step) {
        if (!Rewards[step].Lanes) continue;
        auto& lanes = *Rewards[step].Lanes;
        for (size_t lane = 0; lane < lanes.size(); ++lane)
            for (size_t pack = 0; pack < lanes[lane].CardPacks.size(); ++pack) {
                std::optional<CardPack>& cardPack = lanes[lane].CardPacks[pack];
                if (!cardPack) continue;
                cardPack->Type = "SeasonCardPack";
                // For the season id S1, step 4, lane 1 and pack 0 this gives "S1,4,1,0". The step
                // is the position in Rewards, not the rank.
                cardPack->UID =
                    ID + "," + std::to_string(step) + "," + std::to_string(lane) + "," + std::to_string(pack);
            }
    }
}

void SeasonConfiguration::ForEachReward(
    const std::function<void(int32_t, SeasonConfigurationReward&)>& process) {
    // Steps without lanes are skipped, yet the index passed on remains the position in Rewards, so
    // callers can use it there directly.
    for (size_t i = 0; i < Rewards.size(); ++i)
        if (Rewards[i].HasLanes()) process(static_cast<int32_t>(i), Rewards[i]);
}

void SeasonConfiguration::ForEachReward(
    const std::function<void(int32_t, const SeasonConfigurationReward&)>& process) const {
    for (size_t i = 0; i < Rewards.size(); ++i)
        if (Rewards[i].HasLanes()) process(static_cast<int32_t>(i), Rewards[i]);
}

void SeasonConfiguration::ForEachRewardLaneCardPack(
    const std::function<void(int32_t, int32_t, int32_t, const CardPack&)>& process) const {
    ForEachReward([&](int32_t step, const SeasonConfigurationReward& reward) {
        // Lanes is dereferenced without a test because ForEachReward passes on only steps whose
        // HasLanes is true.
        for (size_t lane = 0; lane < reward.Lanes->size(); ++lane) {
            const auto& packs = (*reward.Lanes)[lane].CardPacks;
            for (size_t pack = 0; pack < packs.size(); ++pack)
                if (packs[pack])
                    process(step, static_cast<int32_t>(lane), static_cast<int32_t>(pack), *packs[pack]);
        }
    });
}

// Spends the points step by step until one cannot be paid in full. On a road of 0, 100 and 200
// points, 150 points pass the free step, pay the 100 and stop at the 200 with 50 left: rank 1, 50
// of 200, and the shown index is 2 - 1 = 1. With 50 points nothing is paid, so the rank is 0 and
// freeRank is true.
SeasonRank SeasonConfiguration::GetRank(int32_t seasonPoints) const {
    SeasonRank result;
    result.spTotal = seasonPoints;
    result.spMaximum = totalPoints;
    int32_t remaining = seasonPoints;
    int32_t passed = 0;
    const int32_t last = static_cast<int32_t>(Rewards.size()) - 1;
    // A road whose free steps are not all first would point before the road or past it; the shown step
    // stays on the road.
    const auto shown = [&](int32_t index) {
        // On an empty road last is -1, and the max keeps the upper bound at 0, since clamp is
        // undefined with crossed bounds. The index then ends as -1 with a null reward.
        result.rewardIndex = std::clamp(index, 0, std::max(last, 0));
        result.reward = last >= 0 ? &Rewards[result.rewardIndex] : nullptr;
        if (last < 0) result.rewardIndex = -1;
    };
    for (int32_t j = 0; j <= last; ++j) {
        const int32_t points = Rewards[j].Points;
        if (remaining >= points) {
            remaining -= points;
            if (points > 0) ++passed;
            continue;
        }
        // Only negative season points get here, as a remainder of 0 or more passes a step of 0
        // points.
        if (points == 0) continue;
        shown(j - freeRewards);
        result.freeRank = passed == 0;
        result.rank = passed;
        result.spRelativeToRank = remaining;
        result.spRequiredForNextRank = points;
        result.lastRank = j == last;
        return result;
    }
    // The whole road is paid, and each further kEndOfRoadPoints adds a rank. With 10 paid steps
    // and a remainder of two and a half times that amount, the rank is 12 and half the amount is
    // left towards the next.
    result.rank = passed + remaining / kEndOfRoadPoints;
    result.spRelativeToRank = remaining % kEndOfRoadPoints;
    result.spRequiredForNextRank = kEndOfRoadPoints;
    result.endOfRoadRank = true;
    shown(last);
    return result;
}

// ---- time ----

namespace {

engine::DateTime Now() {
    return SeasonsManager::UtcNow();
}

int32_t WholeSecondsUntil(const engine::DateTime& date) {
    const double seconds = (date - Now()).TotalSeconds();
    // Rounds down and stops at 0: 59.9 seconds give 59, while 0.9 seconds or a past date give 0.
    // The cap matters because converting a double beyond the int32_t range is undefined.
    return seconds < 1 ? 0 : static_cast<int32_t>(std::min(seconds, 2147483647.0));
}

}  // namespace

int32_t SeasonConfiguration::GetSecondsUntilStart() const {
    return WholeSecondsUntil(StartDate);
}
int32_t SeasonConfiguration::GetSecondsUntilEnd() const {
    return WholeSecondsUntil(EndDate);
}
int32_t SeasonConfiguration::GetSecondsUntilExpire() const {
    return WholeSecondsUntil(ExpireDate);
}
// The season counts as ended at EndDate itself. GetSecondsUntilEnd already reads 0 during the last
// second before it, so the two can disagree for that long.
bool SeasonConfiguration::hasEnded() const {
    return Now() >= EndDate;
}
bool SeasonConfiguration::hasExpired() const {
    return Now() >= ExpireDate;
}

bool SeasonConfiguration::isPlaying() const {
    const SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    return seasons && seasons->joinedSeason && seasons->joinedSeason->SeasonID == ID;
}

// ---- server calls ----

namespace {

// The season of that id as the manager holds it when an answer comes; the title data may have been
// replaced meanwhile.
SeasonConfiguration* SeasonNamed(const std::string& id) {
    SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    return seasons ? seasons->GetSeasonWithID(id) : nullptr;
}

}  // namespace

// The flag goes up before the call, so a second join cannot go out while one is under way. An
// error clears it, and so does a reply that leaves the season unjoined; after a successful join
// the handler leaves it set.
void SeasonConfiguration::SeasonJoin() {
    if (joining_) return;
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return;
    joining_ = true;
    SeasonJoinRequest request{ID, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    // Only a debug season sends its own dates; otherwise the optional fields stay empty.
    if (debug) {
        request.StartDate = WireDate(StartDate);
        request.EndDate = WireDate(EndDate);
        request.ExpireDate = WireDate(ExpireDate);
        request.Debug = true;
    }
    // Both handlers carry a copy of the id and do not use this, which may no longer exist when the
    // answer comes.
    account->ExecuteTyped(
        ServerFunctions::SeasonJoin, request,
        [id = ID](const engine::Json&) {
            SeasonConfiguration* season = SeasonNamed(id);
            if (!season) return;
            // This comes before the isPlaying test, so the stored rank returns to 0 on each
            // successful reply that still finds the season.
            season->SetLastSeenRank(0);
            // A reply that did not bring the joined season leaves nothing to wait for: the badge asks again.
            if (!season->isPlaying()) season->ClearJoining();
        },
        [id = ID](const GameEnginePlayerAccountErrorExecute&) {
            if (SeasonConfiguration* season = SeasonNamed(id)) season->ClearJoining();
        });
}

void SeasonConfiguration::CreateSeasonCardPack(const SeasonConfigurationReward& step,
                                               const SeasonRank& seasonRank, int32_t laneIndex,
                                               int32_t cardPackIndex, bool isCombinedReward,
                                               std::function<void()> onDone) {
    int32_t rank = step.rank;
    // The end-of-road step stands for many ranks, so the request names the lowest one still to
    // collect. That rank is looked up for the premium lane's first pack, whatever laneIndex and
    // cardPackIndex say. Without a joined season or an open rank it is -1, and no call is sent.
    if (step.EndOfRoad) {
        const SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
        rank = seasons && seasons->joinedSeason
                   ? seasons->joinedSeason->GetFirstClaimableEndOfRoadReward(seasonRank)
                   : -1;
    }
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (rank < 0 || !account) {
        if (onDone) onDone();
        return;
    }
    // Either handler may have to run the callback, so they share one copy of it. It runs after
    // success and failure alike and is not told which.
    auto done = std::make_shared<std::function<void()>>(std::move(onDone));
    account->ExecuteTyped(
        ServerFunctions::SeasonCreateCardPack,
        SeasonCreateCardPackRequest{rank, laneIndex, cardPackIndex, ID, isCombinedReward},
        [done](const SeasonCreateSeasonPackResult&) {
            if (*done) (*done)();
        },
        [done](const GameEnginePlayerAccountErrorExecute&) {
            if (*done) (*done)();
        });
}

void SeasonConfiguration::PurchasedSeasonPass(std::function<void()> onDone) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // Without an account onDone runs before this method returns, so callers must be ready for it
    // to come at once.
    if (!account) {
        if (onDone) onDone();
        return;
    }
    auto done = std::make_shared<std::function<void()>>(std::move(onDone));
    account->ExecuteTyped(
        ServerFunctions::SeasonPurchasedPass, SeasonPurchasedPassRequest{ID, WireDate(EndDate)},
        [done](const engine::Json&) {
            if (*done) (*done)();
        },
        [done](const GameEnginePlayerAccountErrorExecute&) {
            if (*done) (*done)();
        });
}

// ---- local state ----

namespace {

std::string LastSeenRankKey(const std::string& id) {
    // The id S1 gives "Season_S1_LastSeenRank". Ranks already stored are found only while this
    // format stays the same.
    return "Season_" + id + "_LastSeenRank";
}

}  // namespace

void SeasonConfiguration::SetLastSeenRank(int32_t rank) {
    GameEngineStorage* storage = GameEngineStorage::Instance();
    if (!storage) return;
    storage->plist.setInt(LastSeenRankKey(ID), rank);
    storage->Save(true);
}

int32_t SeasonConfiguration::GetLastSeenRank() const {
    const GameEngineStorage* storage = GameEngineStorage::InstanceIfAwake();
    // A result of 0 can mean no awake storage, no stored value or a stored 0.
    return storage ? storage->plist.getInt(LastSeenRankKey(ID), 0) : 0;
}

// Brings back the original dates and lets a new join go out. The ranks and totals from
// PrepareSeason stay as they are, and so does the stored last seen rank.
void SeasonConfiguration::Reset() {
    StartDate = StartDateOriginal;
    ExpireDate = ExpireDateOriginal;
    EndDate = EndDateOriginal;
    joining_ = false;
    debug = false;
}

}  // namespace courtrover
