#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/OrderedMap.h"
#include "engine/text/DateTime.h"
#include "framework/GameEngineSingleton.h"
#include "goals/CommunityChallengesUserData.h"
#include "goals/PlayerAccountTitleDataCommunityChallenges.h"

namespace courtrover {

enum class CommunityChallengeState : int32_t {
    None = 0,
    WaitStart = 1,
    Starting = 2,
    Running = 3,
    Ending = 4,
    Ended = 5,
    AllRedeemed = 6,
};

// The player's community challenge: its record from the back end, its definition in the title data, the
// state, progress and grade derived from both, a poll for missing values while the main menu is open, and
// the redemption of grades.
class CommunityChallengesManager : public GameEngineSingleton<CommunityChallengesManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    using UserDataTexts = engine::OrderedMap<std::string, std::string>;
    using TitleChallenge = PlayerAccountTitleDataCommunityChallenges::Challenge;
    using Grade = TitleChallenge::Grade;
    static constexpr float kPollSeconds = 60;

    // Reports to layers above (analytics); the game hands it over as each run starts.
    struct Hooks {
        std::function<void(const CommunityChallengesUserData& redeemed, const std::vector<CardPackContent>&)>
            challengeRedeemed;
    };
    static void SetHooks(Hooks hooks);

    std::optional<CommunityChallengesUserData> userConfiguration;
    bool isUpdating = false;
    std::vector<std::string> scheduledGlobalStatistics;
    std::string challengeShownAsNew;
    std::optional<engine::DateTime> dateLastValueCall;

    // Raised when a value request was answered.
    static inline engine::Event<CommunityChallengesManager> onChallengesUpdated;
    static void NotifyChallengesUpdated() { onChallengesUpdated.Raise(); }

    void Awake() override;
    void Reset();

    void OnUserDataReceived(const std::optional<UserDataTexts>& userData,
                            const std::optional<UserDataTexts>& userReadOnlyData);
    // The record replaces the held one; once an introduction was shown or not asked for, later data cannot
    // ask for it again during the run.
    void UpdateCommunityChallenges(const CommunityChallengesUserData& userData);

    // The poll runs while the main menu is open.
    void MonitorChallenges();
    void StopMonitorChallenges(bool unscheduleGlobalStatistics);
    bool IsMonitoring() const { return IsInvoking(kPoll); }
    void MonitorActiveChallenge();

    // The title challenge of the player's run, found once and kept for the run.
    const TitleChallenge* titleChallenge();
    const CommunityChallengeRun* userChallenge() const;
    const CommunityChallengeRun* GetActiveUserChallenge();
    bool HasActiveChallenge() const { return userChallenge() != nullptr; }
    bool HasUserAndTitleChallenge() { return userChallenge() && titleChallenge(); }
    bool HasContributed() const { return userChallenge() && userChallenge()->Contributed; }
    bool HasEndValue() const { return userChallenge() && userChallenge()->EndValue.has_value(); }
    bool IsEligible() const;
    bool ShowOverflowValue() const;

    CommunityChallengeState GetChallengeState();
    int64_t GetProgress(bool lerped, int64_t defaultValue);
    int32_t GetCurrentGradeIndex();
    const Grade* GetGrade(int32_t index);
    const Grade* GetCurrentGrade() { return GetGrade(GetCurrentGradeIndex()); }
    const Grade* GetSubsequentGrade(const Grade* grade);
    const Grade* GetPreviousGrade(const Grade* grade);
    const Grade* GetFinalGrade();
    int64_t GetFinalGradeTarget();
    bool RedeemedAll();
    bool IsCurrentGradeCompleted(bool lerped);
    bool IsCurrentGradeRedeemable(bool lerped);
    // A grade waits to be redeemed: 0 or 1.
    int32_t GetRedeemableChallengesCount() { return IsCurrentGradeRedeemable(true) ? 1 : 0; }
    int64_t GetValueMissingToCompleteCurrentGrade(bool lerped);
    // The challenge is new to the player: 0 or 1; `reset` remembers it as shown.
    int32_t GetNewChallengesCount(bool reset);
    void ResetNewChallenge();
    std::optional<std::string> GetActiveChallengeContributeDescription();
    int32_t GetTimeRemaining();
    int32_t GetTimeWaitStart();
    static bool IsChallengeRunning(const TitleChallenge& challenge);
    int64_t GetRawStatisticValue(bool lerped, int64_t defaultValue);

    bool HasCardPacks() const { return userConfiguration && !userConfiguration->CardPacks.empty(); }
    std::vector<CardPack> GetCardPacks() const {
        return userConfiguration ? userConfiguration->CardPacks : std::vector<CardPack>{};
    }
    const CardPack* GetFirstCardPack() const {
        return HasCardPacks() ? &userConfiguration->CardPacks.front() : nullptr;
    }
    bool NeedsFeatureIntroduction();

    // Refused at once (onDone(false)) without a challenge or while a request is in flight.
    void RedeemActiveChallenge(std::function<void(bool)> onDone);
    // Tells the back end the feature was introduced; onDone runs once it answers, whatever it answers.
    void SetFeatureIntroduced(std::function<void()> onDone);
    void ScheduleGlobalStatisticsOnConditions();
    void UnscheduleGlobalStatistics();
    // Debug: "Complete" adds what the current grade misses to the statistic.
    void Simulate(const std::string& action, const TitleChallenge* ignored, std::function<void(bool)> onDone);

private:
    static constexpr const char* kPoll = "MonitorActiveChallenge";
    static Hooks& TheHooks();
    std::optional<PlayerAccountTitleDataCommunityChallenges> Configuration() const;
    bool NeedsValue();

    std::optional<TitleChallenge> matchedTitleChallenge_;
};

}  // namespace courtrover
