/*
 * Tracks the player's part in a community challenge, where a shared statistic is counted from a
 * start value towards graded targets. Player data arrives through OnUserDataReceived and is
 * matched by ID with the challenge in the title data; state, grades and progress are worked out
 * from that pair. A repeating poll asks the server for values that are still missing, while the
 * statistics manager keeps the counter itself fresh. Poll and redeem share isUpdating, so neither
 * sends a request while the other waits for its answer.
 */
#include "goals/CommunityChallengesManager.h"

#include <algorithm>
#include <cmath>

#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "engine/core/RunService.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "framework/GameEngineLocalization.h"
#include "goals/GlobalStatisticsManager.h"
#include "goals/GoalsRequests.h"

namespace courtrover {

namespace {

// Server time keeps the challenge dates independent of the device clock, which is used only while
// no account is awake.
engine::DateTime ServerNow() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->serverTimeUTC() : engine::Time::UtcNow();
}

int32_t SecondsUntil(const engine::DateTime& date) {
    // Truncates towards zero, so 90.9 seconds give 90 and half a second past the date gives 0, not
    // -1. The clamp comes before the cast, because converting a double outside the range of
    // int32_t is undefined.
    const double seconds = std::trunc((date - ServerNow()).TotalSeconds());
    return static_cast<int32_t>(std::clamp(seconds, double{INT32_MIN}, double{INT32_MAX}));
}

}  // namespace

CommunityChallengesManager::Hooks& CommunityChallengesManager::TheHooks() {
    return engine::RunService<Hooks>();
}

void CommunityChallengesManager::SetHooks(Hooks hooks) {
    // Replaces the whole record: a hook set by an earlier call and absent from this one is gone.
    TheHooks() = std::move(hooks);
}

void CommunityChallengesManager::Awake() {
    // Ties the poll's name to its work. MonitorChallenges starts the poll by that name, so the
    // binding has to exist first.
    BindInvoke(kPoll, [this] { MonitorActiveChallenge(); });
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { Reset(); });
}

void CommunityChallengesManager::Reset() {
    userConfiguration.reset();
    challengeShownAsNew.clear();
}

// ---- feeding ----

void CommunityChallengesManager::OnUserDataReceived(const std::optional<UserDataTexts>&,
                                                    const std::optional<UserDataTexts>& userReadOnlyData) {
    // Missing read-only data, a missing key, unreadable text and a JSON null all leave the current
    // configuration as it is.
    if (!userReadOnlyData) return;
    const auto found = userReadOnlyData->find("CommunityChallenges");
    if (found == userReadOnlyData->end()) return;
    const auto json = engine::ParseJson(found->second);
    if (!json || json->is_null()) return;
    engine::MappingProblems problems;
    const auto record = engine::FromJson<CommunityChallengesUserData>(*json, &problems);
    // A record that maps only in part is refused as a whole, so a half-filled one cannot replace
    // the data already held.
    if (!problems.empty()) {
        engine::Log::Warning(
            "CommunityChallengesManager: read-only \"CommunityChallenges\" cannot be read, "
            "kept as it was");
        return;
    }
    UpdateCommunityChallenges(record);
}

void CommunityChallengesManager::UpdateCommunityChallenges(const CommunityChallengesUserData& userData) {
    // SetFeatureIntroduced lowers the flag before the server has answered, so data fetched in
    // between may still carry true. Once down, the flag stays down across updates; it can come up
    // again only when no configuration was held before.
    const bool introductionOver = userConfiguration && userConfiguration->IntroduceFeature != true;
    userConfiguration = userData;
    if (introductionOver) userConfiguration->IntroduceFeature.reset();
    const TitleChallenge* title = titleChallenge();
    if (!title || !userConfiguration->ActiveChallenge) return;
    CommunityChallengeRun& run = *userConfiguration->ActiveChallenge;
    // The title's values only fill gaps; a value in the player's own run wins.
    if (!run.StartValue) run.StartValue = title->StartValue;
    if (!run.EndValue) run.EndValue = title->EndValue;
    GlobalStatisticsManager* statistics = GlobalStatisticsManager::Instance();
    if (!statistics) return;
    // The start value goes in first and the end value after it, so a finished run leaves the
    // statistic at its end. With 1000 and 5000 the last value set is 5000, and GetProgress gives
    // 4000. An end value without a start value sets nothing.
    if (run.StartValue) statistics->SetStatistic(title->GlobalStatistic, *run.StartValue);
    if (run.StartValue && run.EndValue) statistics->SetStatistic(title->GlobalStatistic, *run.EndValue);
}

// ---- the title's challenge ----

std::optional<PlayerAccountTitleDataCommunityChallenges> CommunityChallengesManager::Configuration() const {
    // Maps the title's JSON anew on each call and returns a copy, so pointers into the result must
    // not outlive it; titleChallenge keeps a copy of its own for that reason.
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !account->titleData || !account->titleData->CommunityChallenges ||
        account->titleData->CommunityChallenges->is_null())
        return std::nullopt;
    return engine::FromJson<PlayerAccountTitleDataCommunityChallenges>(
        *account->titleData->CommunityChallenges);
}

// The title's challenge is first accepted only if its ID equals that of the player's run. It is
// then copied into the member, and the pointers returned here and by the grade methods point into
// that copy. Until there is a match, each call with a run maps the configuration again.
const CommunityChallengesManager::TitleChallenge* CommunityChallengesManager::titleChallenge() {
    if (matchedTitleChallenge_) return &*matchedTitleChallenge_;
    const CommunityChallengeRun* run = userChallenge();
    if (!run) return nullptr;
    const auto configuration = Configuration();
    if (configuration && configuration->ActiveChallenge.GetID(true, false) == run->ID)
        matchedTitleChallenge_ = configuration->ActiveChallenge;
    return matchedTitleChallenge_ ? &*matchedTitleChallenge_ : nullptr;
}

const CommunityChallengeRun* CommunityChallengesManager::userChallenge() const {
    return userConfiguration && userConfiguration->ActiveChallenge ? &*userConfiguration->ActiveChallenge
                                                                   : nullptr;
}

// A run without a matching title challenge counts as none here, while userChallenge alone would
// still return it.
const CommunityChallengeRun* CommunityChallengesManager::GetActiveUserChallenge() {
    return titleChallenge() ? userChallenge() : nullptr;
}

bool CommunityChallengesManager::IsEligible() const {
    const auto configuration = Configuration();
    return configuration && configuration->IsEligible();
}

bool CommunityChallengesManager::ShowOverflowValue() const {
    const auto configuration = Configuration();
    return configuration && configuration->ShowOverflowValue;
}

// ---- state, progress and grades ----

CommunityChallengeState CommunityChallengesManager::GetChallengeState() {
    const CommunityChallengeRun* run = userChallenge();
    const TitleChallenge* title = titleChallenge();
    if (!run || !title) return CommunityChallengeState::None;
    // Checked before the dates, so a player who has redeemed everything gets AllRedeemed even
    // while the challenge still runs.
    if (RedeemedAll()) return CommunityChallengeState::AllRedeemed;
    const engine::DateTime now = ServerNow();
    if (now < title->StartDateTime()) return CommunityChallengeState::WaitStart;
    // The end is exclusive: with an end at 12:00:00, that very second is already past it. Starting
    // and Ending mean that the date has come but the matching value has not, which is what
    // NeedsValue asks the server for.
    if (now >= title->EndDateTime())
        return run->EndValue ? CommunityChallengeState::Ended : CommunityChallengeState::Ending;
    return run->StartValue ? CommunityChallengeState::Running : CommunityChallengeState::Starting;
}

// Once the end value is known it freezes the progress: a start of 1000 and an end of 5000 give
// 4000, whatever the live statistic says. Before that, a live value of 1250 gives 250. Without a
// start value there is nothing to subtract, so the default is returned.
int64_t CommunityChallengesManager::GetProgress(bool lerped, int64_t defaultValue) {
    const CommunityChallengeRun* run = userChallenge();
    if (!run || !run->StartValue) return defaultValue;
    if (run->EndValue) return *run->EndValue - *run->StartValue;
    if (!titleChallenge()) return defaultValue;
    const int64_t value = GetRawStatisticValue(lerped, defaultValue);
    return value != -1 ? value - *run->StartValue : defaultValue;
}

// Gives the counter as the statistics manager holds it, with the run's start value still included;
// GetProgress takes that off.
int64_t CommunityChallengesManager::GetRawStatisticValue(bool lerped, int64_t defaultValue) {
    const TitleChallenge* title = titleChallenge();
    const GlobalStatisticsManager* statistics = GlobalStatisticsManager::Instance();
    if (!title || !statistics) return defaultValue;
    return lerped ? statistics->GetStatisticValueLerped(title->GlobalStatistic, defaultValue)
                  : statistics->GetStatisticValue(title->GlobalStatistic, defaultValue);
}

int32_t CommunityChallengesManager::GetCurrentGradeIndex() {
    const CommunityChallengeRun* run = userChallenge();
    const TitleChallenge* title = titleChallenge();
    if (!run || !title || !title->Grades || title->Grades->empty()) return -1;
    // Counts the redeemed grades without looking at which ones they are, which relies on redeeming
    // in order. With three grades, two redeemed give index 2, and three redeemed give 2 as well,
    // because the index stops at the last grade. Without grades the result is -1, which GetGrade
    // turns into null.
    const auto redeemed = static_cast<int32_t>(run->RedeemedGradeIndexes.size());
    return std::min(redeemed, static_cast<int32_t>(title->Grades->size()) - 1);
}

const CommunityChallengesManager::Grade* CommunityChallengesManager::GetGrade(int32_t index) {
    const TitleChallenge* title = titleChallenge();
    if (!title || !title->Grades || index < 0 || index >= static_cast<int32_t>(title->Grades->size()))
        return nullptr;
    return &(*title->Grades)[static_cast<size_t>(index)];
}

const CommunityChallengesManager::Grade* CommunityChallengesManager::GetSubsequentGrade(const Grade* grade) {
    const TitleChallenge* title = titleChallenge();
    if (!grade || !title || !title->Grades) return nullptr;
    // The index is the pointer's distance from the first grade, so grade must point into the
    // current title's vector; the address of a copied grade would not work. After the last grade
    // GetGrade returns null.
    return GetGrade(static_cast<int32_t>(grade - title->Grades->data()) + 1);
}

const CommunityChallengesManager::Grade* CommunityChallengesManager::GetPreviousGrade(const Grade* grade) {
    const TitleChallenge* title = titleChallenge();
    if (!grade || !title || !title->Grades) return nullptr;
    // Before the first grade the index is -1 and the result null. The pointer has to meet the same
    // condition as in GetSubsequentGrade.
    return GetGrade(static_cast<int32_t>(grade - title->Grades->data()) - 1);
}

const CommunityChallengesManager::Grade* CommunityChallengesManager::GetFinalGrade() {
    const TitleChallenge* title = titleChallenge();
    if (!title || !title->Grades || title->Grades->empty()) return nullptr;
    return &title->Grades->back();
}

int64_t CommunityChallengesManager::GetFinalGradeTarget() {
    const Grade* grade = GetFinalGrade();
    // The -1 stands for a challenge without grades, so a caller has to rule it out before
    // comparing progress with the target.
    return grade ? grade->Target : -1;
}

bool CommunityChallengesManager::RedeemedAll() {
    const CommunityChallengeRun* run = userChallenge();
    const TitleChallenge* title = titleChallenge();
    if (!run || !title) return false;
    // Without grades the count is 0 and the test below holds, so such a challenge counts as fully
    // redeemed.
    const size_t grades = title->Grades ? title->Grades->size() : 0;
    return run->RedeemedGradeIndexes.size() >= grades;
}

bool CommunityChallengesManager::IsCurrentGradeCompleted(bool lerped) {
    const Grade* grade = GetCurrentGrade();
    // With -1 as the default, unknown progress stays below a target of zero or more and does not
    // complete the grade.
    return grade && GetProgress(lerped, -1) >= grade->Target;
}

bool CommunityChallengesManager::IsCurrentGradeRedeemable(bool lerped) {
    // RedeemedAll is needed because the current grade stays on the last one after everything is
    // redeemed, and that grade would still count as completed.
    return HasContributed() && IsCurrentGradeCompleted(lerped) && !RedeemedAll();
}

int64_t CommunityChallengesManager::GetValueMissingToCompleteCurrentGrade(bool lerped) {
    const Grade* grade = GetCurrentGrade();
    // The maximum stands for unknown, so a caller must test for it before calculating with the
    // result, as Simulate does. Past the target the result is negative: a target of 500 with a
    // progress of 620 gives -120.
    if (!grade || !userChallenge()) return std::numeric_limits<int64_t>::max();
    return grade->Target - GetProgress(lerped, 0);
}

int32_t CommunityChallengesManager::GetNewChallengesCount(bool reset) {
    const TitleChallenge* title = titleChallenge();
    const CommunityChallengeRun* run = userChallenge();
    if (!title || !run || run->IsNew != true) return 0;
    const std::string id = title->GetID(true, false);
    // A challenge counts as new on each call until one with reset, or ResetNewChallenge, stores
    // its ID. From then on the answer is 0 until Reset clears the stored ID.
    if (id == challengeShownAsNew) return 0;
    if (reset) challengeShownAsNew = id;
    return 1;
}

void CommunityChallengesManager::ResetNewChallenge() {
    if (const TitleChallenge* title = titleChallenge()) challengeShownAsNew = title->GetID(true, false);
}

std::optional<std::string> CommunityChallengesManager::GetActiveChallengeContributeDescription() {
    const TitleChallenge* title = titleChallenge();
    if (!title || !userChallenge()) return std::nullopt;
    if (!title->DescriptionContribute.empty())
        return GameEngineLocalization::Translate(title->DescriptionContribute);
    // Index 0 is the first grade and -1 means no grades; from index 1 on a grade has already been
    // redeemed, so the text asks to contribute again.
    return GameEngineLocalization::Translate(GetCurrentGradeIndex() <= 0
                                                 ? "CONTRIBUTE TO THE CHALLENGE TO GET THE REWARDS!"
                                                 : "CONTRIBUTE AGAIN TO THE CHALLENGE AND GET THE REWARDS!");
}

int32_t CommunityChallengesManager::GetTimeRemaining() {
    const TitleChallenge* title = titleChallenge();
    // The result is negative after the end and -1 without a challenge, so a caller that must tell
    // the two apart has to ask for the state.
    return title ? SecondsUntil(title->EndDateTime()) : -1;
}

int32_t CommunityChallengesManager::GetTimeWaitStart() {
    const TitleChallenge* title = titleChallenge();
    return title ? SecondsUntil(title->StartDateTime()) : -1;
}

bool CommunityChallengesManager::IsChallengeRunning(const TitleChallenge& challenge) {
    const engine::DateTime now = ServerNow();
    return challenge.StartDateTime() <= now && now < challenge.EndDateTime();
}

bool CommunityChallengesManager::NeedsFeatureIntroduction() {
    // IsEligible maps the title data again on each call, so it is asked last, after the cheaper
    // tests.
    return userConfiguration && userConfiguration->IntroduceFeature == true && titleChallenge() &&
           IsEligible();
}

// ---- the poll ----

void CommunityChallengesManager::MonitorChallenges() {
    // A poll that is already running is left alone, so repeated calls do not disturb its rhythm.
    if (!IsEligible() || IsInvoking(kPoll)) return;
    double first = 0;
    if (dateLastValueCall) {
        const double elapsed = (engine::Time::UtcNow() - *dateLastValueCall).TotalSeconds();
        first = elapsed < 0 ? 0 : std::min(elapsed, double{kPollSeconds});
    }
    InvokeRepeating(kPoll, static_cast<float>(first), kPollSeconds);
}

void CommunityChallengesManager::StopMonitorChallenges(bool unscheduleGlobalStatistics) {
    CancelInvoke(kPoll);
    // The poll and the statistic updates are separate, so a caller can end the first and still
    // keep the counter fresh.
    if (unscheduleGlobalStatistics) UnscheduleGlobalStatistics();
}

bool CommunityChallengesManager::NeedsValue() {
    const CommunityChallengeRun* run = userChallenge();
    // The run is read only in Starting and Ending, which GetChallengeState returns only when there
    // is one; None goes to the default case. In Running the missing piece is the statistic, which
    // shows as GetProgress handing back its -1.
    switch (GetChallengeState()) {
        case CommunityChallengeState::Starting:
            return !run->StartValue;
        case CommunityChallengeState::Running:
            return GetProgress(false, -1) == -1;
        case CommunityChallengeState::Ending:
            return !run->EndValue;
        default:
            return false;
    }
}

void CommunityChallengesManager::MonitorActiveChallenge() {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // A redeem raises isUpdating too. A tick that falls into either request is skipped, and the
    // next one tries again.
    if (isUpdating || !account || !NeedsValue()) return;
    isUpdating = true;
    dateLastValueCall = engine::Time::UtcNow();
    CommunityChallengesGetValuesRequest request;
    if (const CommunityChallengeRun* run = userChallenge()) request.ChallengeUID = run->ID;
    const TitleChallenge* title = titleChallenge();
    const GlobalStatisticsManager* statistics = GlobalStatisticsManager::Instance();
    // The statistic itself is asked for only when the statistics manager does not hold it yet.
    if (title && statistics && !statistics->HasStatistic(title->GlobalStatistic)) request.GetStatistic = true;
    account->ExecuteTyped(
        ServerFunctions::CommunityChallengesGetValues, request,
        [this](const CommunityChallengesGetValuesResult& result) {
            // Looked up again instead of captured, because the answer can come after the player's
            // data has changed.
            const TitleChallenge* matched = titleChallenge();
            if (result.Value && matched)
                GlobalStatisticsManager::Instance()->SetStatistic(matched->GlobalStatistic, *result.Value);
            onChallengesUpdated.Raise();
            // Both answers have to lower the flag; if it stayed up, later polls and redeems would
            // be turned away.
            isUpdating = false;
        },
        [this](const GameEnginePlayerAccountErrorExecute&) { isUpdating = false; });
}

// ---- the statistic kept fresh ----

void CommunityChallengesManager::ScheduleGlobalStatisticsOnConditions() {
    const TitleChallenge* title = titleChallenge();
    const CommunityChallengeRun* run = userChallenge();
    if (!title || !run) return;
    const std::string& name = title->GlobalStatistic;
    // A name already in the list is not scheduled again, so this can be called repeatedly;
    // UnscheduleGlobalStatistics works from the same list.
    if (std::find(scheduledGlobalStatistics.begin(), scheduledGlobalStatistics.end(), name) !=
        scheduledGlobalStatistics.end())
        return;
    // Progress cannot be computed without a start value and no longer moves once there is an end
    // value. Together with the state test below, this leaves WaitStart, Running and Ending.
    if (!run->StartValue || run->EndValue) return;
    const CommunityChallengeState state = GetChallengeState();
    if (state == CommunityChallengeState::None || state == CommunityChallengeState::Starting ||
        state == CommunityChallengeState::Ended || state == CommunityChallengeState::AllRedeemed)
        return;
    // Past the last target nothing more is shown, unless the title shows the overflow.
    const int64_t finalTarget = GetFinalGradeTarget();
    // With a final target of 5000, a progress of 5200 stops the scheduling here. Unknown progress
    // is -1 and does not.
    if (!ShowOverflowValue() && finalTarget > 0 && GetProgress(false, -1) >= finalTarget) return;
    GlobalStatisticsManager::Instance()->ScheduleStatisticsUpdate(name, true);
    scheduledGlobalStatistics.push_back(name);
}

void CommunityChallengesManager::UnscheduleGlobalStatistics() {
    GlobalStatisticsManager* statistics = GlobalStatisticsManager::Instance();
    // The list is emptied even when there is no statistics manager, so the names can be scheduled
    // afresh later.
    for (const std::string& name : scheduledGlobalStatistics)
        if (statistics) statistics->UnscheduleStatisticsUpdate(name);
    scheduledGlobalStatistics.clear();
}

// ---- actions ----

void CommunityChallengesManager::RedeemActiveChallenge(std::function<void(bool)> onDone) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const CommunityChallengeRun* run = userChallenge();
    if (!run || isUpdating || !account) {
        if (onDone) onDone(false);
        return;
    }
    // Copied before the request, because the configuration may have been replaced or reset by the
    // time the answer comes. The hook therefore receives the state from before the redeem.
    const CommunityChallengesUserData redeemed = *userConfiguration;
    const Grade* grade = GetCurrentGrade();
    // Copied as well, since grade points into data held by the manager and the current grade may
    // be another one when the answer arrives.
    const std::vector<CardPackContent> rewards = grade ? grade->Rewards : std::vector<CardPackContent>{};
    isUpdating = true;
    account->ExecuteTyped(
        ServerFunctions::CommunityChallengesRedeem,
        CommunityChallengesRedeemRequest{run->ID, GetCurrentGradeIndex()},
        [this, redeemed, rewards, onDone](const CommunityChallengesRedeemResult&) {
            // Asked against the configuration as it stands at the answer; once no grade is left to
            // redeem, the counter need not be kept fresh.
            if (RedeemedAll()) UnscheduleGlobalStatistics();
            if (const auto& report = TheHooks().challengeRedeemed) report(redeemed, rewards);
            isUpdating = false;
            if (onDone) onDone(true);
        },
        [this, onDone](const GameEnginePlayerAccountErrorExecute&) {
            isUpdating = false;
            if (onDone) onDone(false);
        });
}

void CommunityChallengesManager::SetFeatureIntroduced(std::function<void()> onDone) {
    // Lowered before the server answers, so NeedsFeatureIntroduction turns false at once and the
    // introduction is not offered twice. The callback runs after success, after failure and
    // without an account alike, so it does not tell whether the server took note.
    if (userConfiguration) userConfiguration->IntroduceFeature.reset();
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        if (onDone) onDone();
        return;
    }
    account->ExecuteTyped(
        ServerFunctions::CommunityChallengesMarkIntroduced, NoArguments{},
        [onDone](const engine::Json&) {
            if (onDone) onDone();
        },
        [onDone](const GameEnginePlayerAccountErrorExecute&) {
            if (onDone) onDone();
        });
}

void CommunityChallengesManager::Simulate(const std::string& action, const TitleChallenge*,
                                          std::function<void(bool)> onDone) {
    const TitleChallenge* title = titleChallenge();
    // Only "Complete" moves the counter: with a target of 5000 and a progress of 4200 it adds 800.
    // An unknown amount, a grade already reached or another action adds nothing, and onDone
    // receives false.
    const int64_t missing = action == "Complete" ? GetValueMissingToCompleteCurrentGrade(false) : 0;
    const bool added = title && missing > 0 && missing != std::numeric_limits<int64_t>::max();
    if (added) GlobalStatisticsManager::Instance()->AddStatisticValue(title->GlobalStatistic, missing);
    if (onDone) onDone(added);
}

}  // namespace courtrover
