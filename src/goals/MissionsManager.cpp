/*
 * Keeps the player's missions, mission points and card packs in one record and answers questions
 * about them. The record is replaced whole by the account's read-only data or merged mission by
 * mission from updates; both paths compare incoming values with the held ones first, to report
 * completions and feed the progress banner, then raise onMissionsUpdated. The queries read that
 * record together with the title data's configuration. The server calls at the end do not edit the
 * record themselves; they send a request and report how it ended.
 */
#include "goals/MissionsManager.h"

#include <algorithm>
#include <cmath>

#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "competition/SeasonsManager.h"
#include "engine/core/RunService.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "engine/text/DateTime.h"
#include "framework/GameEngineLocalization.h"
#include "framework/ListMerge.h"
#include "goals/GoalsRequests.h"
#include "goals/MissionProgressReminder.h"

namespace courtrover {

namespace {

engine::DateTime ServerNow() {
    // Deadlines are measured on the account's server time; the engine's UTC clock stands in while
    // there is no account.
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->serverTimeUTC() : engine::Time::UtcNow();
}

// Sends a mission call whose reply only ends the caller's wait: the account has applied the reply's missions
// before the result arrives here.
template <class Function, class Request>
void Send(const Function& function, const Request& request, std::function<void(const engine::Json&)> onResult,
          MissionsManager::Done onError) {
    // Without an account the error callback runs before Send returns, so callers must have their
    // own state set up before calling.
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        if (onError) onError(false);
        return;
    }
    // The error's details are dropped here; callers learn only that the call failed.
    account->ExecuteTyped(function, request, std::move(onResult),
                          [onError](const GameEnginePlayerAccountErrorExecute&) {
                              if (onError) onError(false);
                          });
}

template <class Function, class Request>
void SendAndReport(const Function& function, const Request& request, MissionsManager::Done onDone) {
    // onDone is copied into both paths, and gets true from the reply or false from the error.
    Send(
        function, request,
        [onDone](const engine::Json&) {
            if (onDone) onDone(true);
        },
        onDone);
}

}  // namespace

MissionsManager::Hooks& MissionsManager::TheHooks() {
    return engine::RunService<Hooks>();
}

void MissionsManager::SetHooks(Hooks hooks) {
    // Replaces the whole set, so a hook left empty in the new one is switched off; the code here
    // tests each hook before calling it.
    TheHooks() = std::move(hooks);
}

void MissionsManager::Awake() {
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { Reset(); });
    PlayerAccount::onCardsRedeemed.Subscribe(*this, [this](const std::string& uid) { OnCardsRedeemed(uid); });
}

void MissionsManager::Reset() {
    // With nothing held, the next account's first data is not taken for progress and brings up no
    // banners.
    userConfiguration.reset();
    isUpdating = false;
}

// ---- feeding ----

void MissionsManager::ApplyProgress(const Mission* held, Mission& incoming) {
    // Only growth over a held value counts as progress; a mission seen for the first time or one
    // that fell back passes silently.
    if (!held || incoming.Value <= held->Value) return;
    const Hooks& hooks = TheHooks();
    if (incoming.IsCompleted() && hooks.missionCompleted) hooks.missionCompleted(incoming);
    // Set before the banner reads it: held at 3 and incoming at 5, the bar runs from 3 to 5,
    // whatever previous value the data carried.
    incoming.PrevValue = held->Value;
    // The check also proves that the hook is set and returned a banner, which is why the result is
    // used untested.
    if (IsProgressReminderEnabled()) hooks.progressReminder()->AddReminder(incoming);
}

void MissionsManager::OnUserDataReceived(const std::optional<UserDataTexts>&,
                                         const std::optional<UserDataTexts>& userReadOnlyData) {
    // Absent data, a missing "Missions" entry, unreadable JSON and a JSON null all leave the held
    // record as it is.
    if (!userReadOnlyData) return;
    const auto found = userReadOnlyData->find("Missions");
    if (found == userReadOnlyData->end()) return;
    const auto json = engine::ParseJson(found->second);
    if (!json || json->is_null()) return;
    engine::MappingProblems problems;
    auto record = engine::FromJson<MissionsUserData>(*json, &problems);
    // A record read only in part is refused whole, so a bad field cannot wipe missions that were
    // held correctly.
    if (!problems.empty()) {
        engine::Log::Warning("MissionsManager: read-only \"Missions\" cannot be read, kept as it was");
        return;
    }
    // Has to happen before the record is replaced, since GetMissionByUID searches the old one;
    // afterwards each mission would be compared with itself.
    if (userConfiguration && record.Missions)
        for (Mission& incoming : *record.Missions)
            ApplyProgress(GetMissionByUID(incoming.UID), incoming);
    userConfiguration = std::move(record);
    onMissionsUpdated.Raise();
}

void MissionsManager::UpdateMissions(const MissionsUserData& update) {
    if (!update.Missions) return;
    if (userConfiguration && userConfiguration->Missions) {
        auto& held = *userConfiguration->Missions;
        // Taken by copy, because ApplyProgress writes PrevValue and the update is const.
        for (Mission incoming : *update.Missions) {
            // The banner shows the value the back end counted; the held mission never passes its goal.
            ApplyProgress(GetMissionByUID(incoming.UID), incoming);
            // Comes after ApplyProgress, as it overwrites the value that is compared there. With
            // 12 of 10 incoming, the banner gets 12 and the held mission 10.
            if (Mission* same = ReplaceSame(held, incoming, &Mission::UID, WhenMissing::Skip))
                same->Value = std::min(same->Value, same->RequestedValue);
        }
    }
    // Points of 0 or less count as not sent, so the held total stays; the event is raised at most
    // once per update.
    if (update.MissionPoints > 0) {
        if (userConfiguration) userConfiguration->MissionPoints = update.MissionPoints;
        onMissionsUpdated.Raise();
    } else if (!update.Missions->empty()) {
        onMissionsUpdated.Raise();
    }
}

void MissionsManager::OnCardsRedeemed(const std::string& uid) {
    if (!userConfiguration) return;
    // Packs opened elsewhere arrive here too; a UID that is not among the mission packs removes
    // nothing.
    std::erase_if(userConfiguration->CardPacks, [&](const MissionCardPack& pack) { return pack.UID == uid; });
}

// ---- queries ----

const std::vector<Mission>* MissionsManager::Missions() const {
    // Null covers both no record yet and a record without a mission list, so callers need a single
    // test.
    return userConfiguration && userConfiguration->Missions ? &*userConfiguration->Missions : nullptr;
}

const MissionsPack* MissionsManager::MasterPack() const {
    return userConfiguration && userConfiguration->MasterPack ? &*userConfiguration->MasterPack : nullptr;
}

const Mission* MissionsManager::GetMissionByUID(const std::string& uid) const {
    const auto* missions = Missions();
    if (!missions) return nullptr;
    const auto found = std::find_if(missions->begin(), missions->end(),
                                    [&](const Mission& mission) { return mission.UID == uid; });
    // Points into the held list: new user data or a reset ends its life, so look the mission up
    // again by UID instead of keeping the pointer.
    return found == missions->end() ? nullptr : &*found;
}

int32_t MissionsManager::GetMissionIndex(const Mission& mission) const {
    const auto* missions = Missions();
    if (!missions) return -1;
    // The address settles it for a mission from the held list, and the UID finds a caller's copy
    // as well.
    for (size_t i = 0; i < missions->size(); ++i)
        if (&(*missions)[i] == &mission || (*missions)[i].UID == mission.UID) return static_cast<int32_t>(i);
    return -1;
}

const Mission* MissionsManager::GetIncompleteMissionByType(const std::string& type) const {
    const auto* missions = Missions();
    if (!missions) return nullptr;
    const auto found = std::find_if(missions->begin(), missions->end(), [&](const Mission& mission) {
        return mission.Type == type && mission.Value < mission.RequestedValue;
    });
    return found == missions->end() ? nullptr : &*found;
}

int32_t MissionsManager::CountCompletedMissions(bool includeRedeemed) const {
    const auto* missions = Missions();
    if (!missions) return 0;
    return static_cast<int32_t>(
        std::count_if(missions->begin(), missions->end(), [&](const Mission& mission) {
            // With three completed missions, one of them redeemed, the count is 3 with
            // includeRedeemed and 2 without, the latter being those still to claim.
            return mission.IsCompleted() && (includeRedeemed || !mission.Redeemed);
        }));
}

std::string MissionsManager::GetMissionDescription(const Mission& mission) const {
    std::vector<engine::FormatArg> arguments;
    // Parameters that are not an array are ignored and the text is translated without arguments.
    if (mission.DescriptionParams.is_array())
        for (const engine::Json& parameter : mission.DescriptionParams) {
            // Integers are tested first because is_number holds for them too; this way 5 stays a
            // whole number instead of becoming a double. Nulls, objects and arrays end as their
            // JSON text.
            if (parameter.is_number_integer())
                arguments.emplace_back(parameter.get<int64_t>());
            else if (parameter.is_number())
                arguments.emplace_back(parameter.get<double>());
            else if (parameter.is_string())
                arguments.emplace_back(parameter.get<std::string>());
            else if (parameter.is_boolean())
                arguments.emplace_back(parameter.get<bool>());
            else
                arguments.emplace_back(parameter.dump());
        }
    return GameEngineLocalization::Translate(mission.Description, arguments);
}

std::optional<PlayerAccountTitleDataMissionsConfiguration> MissionsManager::Configuration() const {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // The title data may not have arrived though the account exists; both cases read as no
    // configuration.
    if (!account || !account->titleData) return std::nullopt;
    return account->titleData->Missions;
}

bool MissionsManager::IsEligible() const {
    const auto configuration = Configuration();
    return configuration && configuration->IsEligible();
}

bool MissionsManager::CanShowMissions() const {
    return Missions() && MasterPack() && IsEligible();
}

std::optional<std::string> MissionsManager::GetMasterPackType() const {
    const MissionsPack* pack = MasterPack();
    return pack ? std::optional<std::string>(pack->SubType) : std::nullopt;
}

int32_t MissionsManager::GetRequiredMissionPoints() const {
    const MissionsPack* pack = MasterPack();
    const auto configuration = Configuration();
    // The result is 0 when the pack, its sub type, the configuration or a matching cost is
    // missing; otherwise the first entry of the pack's sub type decides.
    if (!pack || pack->SubType.empty() || !configuration) return 0;
    for (const auto& cost : configuration->MissionPointCosts)
        if (cost.Type == pack->SubType) return cost.Points;
    return 0;
}

bool MissionsManager::IsMasterPackRedeemable() const {
    return userConfiguration && userConfiguration->MissionPoints >= GetRequiredMissionPoints();
}

bool MissionsManager::HasMasterPackInfoDetails() const {
    const MissionsPack* pack = MasterPack();
    return pack && !pack->DisplayName.empty() && !pack->SubType.empty() && pack->Cards &&
           !pack->Hint.empty() && pack->MaxCurrencyCN;
}

bool MissionsManager::NeedRefresh() const {
    if (!userConfiguration) return true;
    if (userConfiguration->RefreshTime) {
        const auto refresh = engine::DateTime::ParseIso8601(*userConfiguration->RefreshTime);
        // The exact moment already counts as due. A time that cannot be parsed does not ask for a
        // refresh by itself, and the season check still decides.
        if (refresh && ServerNow() >= *refresh) return true;
    }
    return HasRunOutSeasonMissions();
}

bool MissionsManager::HasRunOutSeasonMissions() const {
    const auto* missions = Missions();
    if (!missions) return false;
    const SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    return std::any_of(missions->begin(), missions->end(), [&](const Mission& mission) {
        // Missions without a season never run out this way; while there is no seasons manager,
        // every mission that names a season counts as run out.
        return mission.Season && (!seasons || !seasons->IsSeasonRunning(*mission.Season));
    });
}

int32_t MissionsManager::RefreshTimeRemaining() const {
    // -1 stands for no readable refresh time.
    if (!userConfiguration || !userConfiguration->RefreshTime) return -1;
    const auto refresh = engine::DateTime::ParseIso8601(*userConfiguration->RefreshTime);
    if (!refresh) return -1;
    // Truncated toward zero: 90.7 seconds left give 90. Once the time has passed, the result goes
    // below zero.
    const double seconds = std::trunc((*refresh - ServerNow()).TotalSeconds());
    // Clamped first, because converting a double outside the int32_t range is undefined.
    return static_cast<int32_t>(std::clamp(seconds, double{INT32_MIN}, double{INT32_MAX}));
}

std::optional<PlayerAccountTitleDataMissionPriceRenew> MissionsManager::PriceGetNow() const {
    const auto configuration = Configuration();
    return configuration ? std::optional(configuration->PriceGetNow) : std::nullopt;
}

std::optional<PlayerAccountTitleDataMissionPriceRenew> MissionsManager::PriceReplace() const {
    const auto configuration = Configuration();
    return configuration ? std::optional(configuration->PriceReplace) : std::nullopt;
}

namespace {

std::string Formatted(const std::optional<PlayerAccountTitleDataMissionPriceRenew>& price) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // Yields an empty text when there is no price or no account to format it.
    if (!price || !account) return {};
    return account->GetFormattedCurrencyString(price->Currency, price->Amount);
}

}  // namespace

std::string MissionsManager::GetFormattedPrizeNew() const {
    return Formatted(PriceGetNow());
}

std::string MissionsManager::GetFormattedPrizeReplace() const {
    return Formatted(PriceReplace());
}

std::string MissionsManager::GetPackTypeForPackOpen(const CardPack& cardPack) {
    const auto* missionPack = dynamic_cast<const MissionCardPack*>(&cardPack);
    // A pack of another class also lands on "Mission"; only a mission pack whose SubTypeIntern
    // differs from "Basic" gets the legendary type.
    return missionPack && missionPack->SubTypeIntern != "Basic" ? "MissionLegendary" : "Mission";
}

std::vector<MissionCardPack> MissionsManager::GetCardPacks(MissionsPackType type) const {
    std::vector<MissionCardPack> packs;
    if (!userConfiguration) return packs;
    // Any type other than All and Master selects the packs that are not master packs. The result
    // holds copies, which stay valid when the held packs change.
    for (const MissionCardPack& pack : userConfiguration->CardPacks)
        if (type == MissionsPackType::All || pack.IsMaster == (type == MissionsPackType::Master))
            packs.push_back(pack);
    return packs;
}

const MissionCardPack* MissionsManager::GetFirstCardPack() const {
    // Points into the held packs, which OnCardsRedeemed erases from, so it must not be kept past a
    // redeem.
    return userConfiguration && !userConfiguration->CardPacks.empty() ? &userConfiguration->CardPacks.front()
                                                                      : nullptr;
}

bool MissionsManager::IsProgressReminderEnabled() const {
    const Hooks& hooks = TheHooks();
    // Both the hook and the banner it returns may be missing; ApplyProgress relies on this test
    // before it uses the banner.
    if (!hooks.progressReminder || !hooks.progressReminder()) return false;
    const auto configuration = Configuration();
    return configuration && configuration->ProgressReminderEnabled;
}

// ---- server functions ----

void MissionsManager::RedeemMission(const Mission& mission, Done onDone) {
    // The mission is captured by value: it may be a reference into the held list, which can be
    // replaced before the reply's callback runs.
    Send(
        ServerFunctions::MissionsRedeem, MissionsMissionRequest{mission.UID},
        [mission, onDone](const engine::Json&) {
            const Hooks& hooks = TheHooks();
            if (hooks.missionClaimed) hooks.missionClaimed(mission);
            // Missing season points count as 0, so a value above 0 also proves that the optional
            // is set.
            if (mission.SeasonPoints.value_or(0) > 0 && hooks.seasonPointsFlow)
                hooks.seasonPointsFlow("mission", *mission.SeasonPoints);
            if (onDone) onDone(true);
        },
        onDone);
}

void MissionsManager::ReplaceMission(const Mission& mission, bool isGetNow, Done onDone,
                                     std::function<void(const InsufficientFunds&)> onInsufficientFunds) {
    Send(
        ServerFunctions::MissionsReplace, MissionsReplaceRequest{mission.UID, isGetNow},
        [onDone, onInsufficientFunds](const engine::Json& reply) {
            std::optional<InsufficientFunds> insufficient;
            // Looked up anew, since the reply comes later and the account may be gone by then.
            const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
            // A call that went through can still be turned down for lack of funds. onDone is not
            // called then, so a caller waiting for the end must handle onInsufficientFunds too.
            if (account && account->InsufficientFunds(reply, insufficient)) {
                if (onInsufficientFunds) onInsufficientFunds(*insufficient);
                return;
            }
            if (onDone) onDone(true);
        },
        onDone);
}

bool MissionsManager::RefreshMissions(Done onDone) {
    // False means that nothing was sent and onDone will not run.
    if (isUpdating) return false;
    // Set before Send, which without an account runs finish at once; set afterwards, the flag
    // would stay on and block later refreshes.
    isUpdating = true;
    const auto finish = [this, onDone](bool success) {
        // Cleared on success and failure alike, and before onDone, so that the callback may start
        // another refresh.
        isUpdating = false;
        if (onDone) onDone(success);
    };
    Send(
        ServerFunctions::MissionsRefresh, NoArguments{}, [finish](const engine::Json&) { finish(true); },
        finish);
    return true;
}

bool MissionsManager::RedeemMasterPack(Done onDone) {
    // Held back while a refresh is out; here too, false means that onDone will not run.
    if (isUpdating) return false;
    SendAndReport(ServerFunctions::MissionsRedeemMasterPack, NoArguments{}, std::move(onDone));
    return true;
}

void MissionsManager::SimulateMissionComplete(const Mission& mission, Done onDone) {
    // Leaves the held mission alone; onDone only tells whether the call was answered.
    SendAndReport(ServerFunctions::MissionsSimulateComplete, MissionsMissionRequest{mission.UID},
                  std::move(onDone));
}

void MissionsManager::SimulateGetAllMissions(Done onDone) {
    SendAndReport(ServerFunctions::MissionsSimulateGetAll, NoArguments{}, std::move(onDone));
}

void MissionsManager::SimulateRefresh(Done onDone) {
    SendAndReport(ServerFunctions::MissionsSimulateRefresh, NoArguments{}, std::move(onDone));
}

}  // namespace courtrover
