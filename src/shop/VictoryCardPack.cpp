/*
 * Turns a victory pack's stored timers into seconds left and a gem price, and sends the player's
 * requests about the pack to the back end. The request methods change nothing in the held pack;
 * new timers reach it through UpdateCardPack. Each request first looks up the account and, without
 * one, answers its callback at once, before the method returns. Otherwise the callback runs from
 * the reply, so callers must cope with both timings.
 */
#include "shop/VictoryCardPack.h"

#include <cmath>

#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "shop/CardPackHooks.h"
#include "shop/VictoryPackManager.h"

namespace courtrover {

namespace {

constexpr int32_t kPercent = 100;

PlayerAccount* Account() {
    return PlayerAccount::InstanceIfAwake();
}

std::optional<engine::DateTime> ReadDate(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return engine::DateTime::ParseIso8601(*text);
}

// Without a manager the count is 0, the same answer as when the slots are all taken.
int32_t FreeSlots() {
    const VictoryPackManager* manager = VictoryPackManager::InstanceIfAwake();
    return manager ? manager->GetFreeSlotsCount() : 0;
}

void Tell(const std::function<void(bool)>& onDone, bool success) {
    if (onDone) onDone(success);
}

}  // namespace

// Turns the perk's percentage into a divisor for the unlock time: 125 gives 1.25, so 3600 seconds
// become 2880.
double VictoryCardPack::SpeedFactor() {
    return CardPackHooks::PerkPercent("VictoryPackUnlockSpeedUp") / static_cast<double>(kPercent);
}

void VictoryCardPack::UpdateCardPack(const CardPack& cardPack) {
    // A pack of another kind gives a null cast and leaves this one untouched.
    const auto* pushed = dynamic_cast<const VictoryCardPack*>(&cardPack);
    if (!pushed) return;
    State = pushed->State;
    StartUnlock = pushed->StartUnlock;
    NextReduceTime = pushed->NextReduceTime;
    UnlockTime = pushed->UnlockTime;
    ReduceTime = pushed->ReduceTime;
}

// Without a start date the full duration comes back, so a pack not yet started reports how long it
// would take. Otherwise the result is start plus duration minus server time, cut toward zero. With
// UnlockTime 3600 and a perk percentage of 150 the duration is 2400 seconds; started 600 seconds
// ago, 1800 remain, or 3000 with ignorePerk.
int32_t VictoryCardPack::UnlockTimeRemaining(bool ignorePerk) const {
    const double unlockSeconds = UnlockTime / (ignorePerk ? 1.0 : SpeedFactor());
    const std::optional<engine::DateTime> start = ReadDate(StartUnlock);
    if (!start) return static_cast<int32_t>(unlockSeconds);
    const engine::DateTime end = start->AddSeconds(unlockSeconds);
    return static_cast<int32_t>((end - CardPackHooks::ServerTimeUTC()).TotalSeconds());
}

// Goes negative once the date has passed, so callers should test for zero or less.
int32_t VictoryCardPack::NextReduceTimeRemaining() const {
    const std::optional<engine::DateTime> next = ReadDate(NextReduceTime);
    if (!next) return 0;
    return static_cast<int32_t>((*next - CardPackHooks::ServerTimeUTC()).TotalSeconds());
}

int32_t VictoryCardPack::GetUnlockPrice() const {
    const int32_t remaining = UnlockTimeRemaining(true);
    if (IsFree || remaining <= 0) return 0;
    const int32_t perGem = TimePerCost == 0 ? kDefaultTimePerCost : TimePerCost;
    // The division is done in double so that a started block costs a whole gem: at 600 seconds per
    // gem, 3601 seconds cost 7 and 3600 cost 6. Integer division would drop the rest before the
    // rounding up.
    return static_cast<int32_t>(std::ceil(remaining / static_cast<double>(perGem)));
}

bool VictoryCardPack::IsFundable() const {
    const PlayerAccount* account = Account();
    return account && account->IsFundable("GM", GetUnlockPrice());
}

void VictoryCardPack::StartUnlocking(std::function<void(bool)> onDone) const {
    PlayerAccount* account = Account();
    if (!account) return Tell(onDone, false);
    // The pack is copied: the held one may be patched or gone by the time the reply comes.
    account->ExecuteTyped(
        ServerFunctions::CardPackStartUnlocking, CardPackStartUnlockingRequest{UID, StartUnlock},
        [onDone, pack = *this](const engine::Json&) {
            // The hook runs before the callback. It gets the pack as it was when the request was
            // sent, but the free slots as counted now.
            pack.ReportTimerChange(CardPackTimerModification::Start);
            Tell(onDone, true);
        },
        [onDone](const GameEnginePlayerAccountErrorExecute&) { Tell(onDone, false); });
}

void VictoryCardPack::ReportTimerChange(CardPackTimerModification modification) const {
    const CardPackHooks& hooks = CardPackHooks::Current();
    if (hooks.timerChanged) hooks.timerChanged(modification, *this, FreeSlots());
}

void VictoryCardPack::RewardVictoryCardPack(int32_t tier, std::function<void()> onDone, int32_t cycleIndex) {
    PlayerAccount* account = Account();
    // Both reply handlers share this wrapper, so success, failure and a lack of an account end in
    // the same call, and an empty onDone is tolerated.
    const auto done = [onDone = std::move(onDone)] {
        if (onDone) onDone();
    };
    if (!account) return done();
    account->ExecuteTyped(
        ServerFunctions::RewardVictoryCardPack, RewardVictoryCardPackRequest{tier, cycleIndex},
        [done](const engine::Json&) { done(); },
        [done](const GameEnginePlayerAccountErrorExecute&) { done(); });
}

void VictoryCardPack::SpeedUp(const std::string& refId, std::function<void(bool)> onDone) const {
    PlayerAccount* account = Account();
    if (!account) return Tell(onDone, false);
    const CardPackHooks& hooks = CardPackHooks::Current();
    CardPackSpeedUpRequest request{UID, refId, std::nullopt};
    // Without the hook the field stays unset rather than becoming an empty string.
    if (hooks.speedUpAdsPackUid) request.AdsPacksUid = hooks.speedUpAdsPackUid(refId);
    account->ExecuteTyped(
        ServerFunctions::CardPackSpeedUp, request, [onDone](const engine::Json&) { Tell(onDone, true); },
        [onDone](const GameEnginePlayerAccountErrorExecute&) { Tell(onDone, false); });
}

void VictoryCardPack::Purchase(std::function<void(bool)> onDone,
                               std::function<void(const InsufficientFunds&)> onInsufficientFunds) const {
    PlayerAccount* account = Account();
    if (!account) return Tell(onDone, false);
    account->ExecuteTyped(
        ServerFunctions::CardPackPurchaseVictoryCardPack, CardPackPurchaseVictoryCardPackRequest{UID},
        [onDone, onInsufficientFunds](const engine::Json& reply) {
            // The account is looked up again because it may be gone by the time the reply arrives.
            const PlayerAccount* owner = Account();
            std::optional<InsufficientFunds> shortfall;
            // A reply that counts as executed can still report too little currency. Then
            // onInsufficientFunds runs in place of onDone, so a caller that blocks its screen
            // during the purchase must release it in both callbacks.
            if (owner && owner->InsufficientFunds(reply, shortfall) && shortfall) {
                if (onInsufficientFunds) onInsufficientFunds(*shortfall);
                return;
            }
            Tell(onDone, true);
        },
        [onDone](const GameEnginePlayerAccountErrorExecute&) { Tell(onDone, false); });
}

}  // namespace courtrover
