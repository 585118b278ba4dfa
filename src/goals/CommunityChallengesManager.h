#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "framework/GameEngineSingleton.h"
#include "goals/CommunityChallengesUserData.h"

namespace courtrover {

// The player's community challenges.
class CommunityChallengesManager : public GameEngineSingleton<CommunityChallengesManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    std::optional<CommunityChallengesUserData> userConfiguration;

    // The record replaces the held one; once an introduction was shown or not asked for, later data cannot
    // ask for it again during the run.
    void UpdateCommunityChallenges(const CommunityChallengesUserData& userData);

    // Raised whenever the player's challenges change.
    static inline engine::Event<CommunityChallengesManager> onChallengesUpdated;
    static void NotifyChallengesUpdated() { onChallengesUpdated.Raise(); }

    // Whether the active challenge is being checked while the main menu is open.
    bool monitoring = false;
    void MonitorChallenges() { monitoring = true; }
    void StopMonitorChallenges(bool /*unscheduleGlobalStatistics*/) { monitoring = false; }

    bool HasActiveChallenge() const {
        return userConfiguration && userConfiguration->ActiveChallenge.has_value();
    }
    // A grade of the active challenge waits to be redeemed: 0 or 1.
    int32_t GetRedeemableChallengesCount() const { return 0; }
    // The active challenge is new to the player: 0 or 1; `reset` marks it seen.
    int32_t GetNewChallengesCount(bool reset) {
        if (!HasActiveChallenge() || !userConfiguration->ActiveChallenge->IsNew.value_or(false)) return 0;
        if (reset) userConfiguration->ActiveChallenge->IsNew = false;
        return 1;
    }
    bool HasCardPacks() const { return userConfiguration && !userConfiguration->CardPacks.empty(); }
    std::vector<CardPack> GetCardPacks() const {
        return userConfiguration ? userConfiguration->CardPacks : std::vector<CardPack>{};
    }
    // The feature was never introduced to the player.
    bool NeedsFeatureIntroduction() const {
        return userConfiguration && userConfiguration->IntroduceFeature.value_or(false);
    }
    // Tells the back end the feature was introduced; onDone runs once it answers.
    void SetFeatureIntroduced(std::function<void()> onDone);
};

}  // namespace courtrover
