#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

struct GameEngineCobaltDebugOverride {
    std::string Key;
    std::string Value;
};

// The player's groups in the maker's A/B tests: a key with a text value ("Control", "A", "B", ...). Values
// arrive with the analytics replies; look-ups answer a default until then, and may wait a bounded time.
// Developers may override values outside Production builds.
class GameEngineCobalt : public GameEngineSingleton<GameEngineCobalt> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr float kDefaultMaxDelaySeconds = 5.0f;

    using Values = std::vector<std::pair<std::string, std::string>>;
    using OnSegment = std::function<void(const std::string& value, bool received)>;

    // In the order they arrived.
    Values values;
    bool initialized = false;
    std::optional<std::vector<GameEngineCobaltDebugOverride>> debugOverrides;
    // Keys the debug page offers before a value arrived.
    std::vector<std::string> DebugSegments;

    // Raised for every received entry.
    static engine::Event<GameEngineCobalt, const std::string&, const std::string&>& OnValueChanged();

    std::string GetSegment(const std::string& key, const std::string& defaultValue,
                           bool backupUserData) const;
    // Answers exactly once: at once with an override or a known value, else with the value when it arrives
    // within the wait limit, else with the default (and false) when the limit is over. A negative
    // maxDelayOverrule means the title data's limit, or the built-in one without title data.
    void GetSegment(const std::string& key, const std::string& defaultValue, OnSegment onSuccess,
                    float maxDelayOverrule);
    bool IsInSegment(const std::string& segment, const std::string& value) const;
    // GetSegment(key, defaultValue, true) of the service; the default while the application quits, when
    // there is no service to ask.
    static std::string CurrentSegment(const std::string& key, const std::string& defaultValue);
    static bool IsTestEnabled(const std::string& key);
    static bool IsStaminaTestEnabled() { return IsTestEnabled("stamina"); }
    static bool IsProgressiveRewardsTestEnabled() { return IsTestEnabled("progressive_rv_placement"); }
    std::vector<std::string> GetAllSegments(bool includeDebugSegments) const;
    // The value of the key in a value list, or nothing.
    static const std::string* Find(const Values& values, const std::string& key);

    void ReceivedValues(const Values& newValues);
    void UpdateFromUserData(const std::optional<Values>& userValues);
    void SubscribeToMeridian() { Reset(); }
    // Follows the account: a reset drops the override list (not its stored copy), a login loads it.
    void Awake() override;
    // The "GameEngineCobalt" template: the experiment keys the debug page offers.
    static void RegisterTemplate();
    // Back to no values; waiting look-ups stop listening (they end with their time-out answer), while
    // everyone else's value listeners stay.
    void Reset();

    std::optional<GameEngineCobaltDebugOverride> GetDebugOverride(const std::string& key) const;
    void SetDebugOverride(const std::string& key, const std::string& value);
    void ResetDebugOverride(const std::string& key);
    void SetDebugOverrides(const std::optional<std::vector<std::pair<std::string, std::string>>>& overrides);
    void ResetDebugOverrides(bool save);
    static constexpr const char* kDebugOverridesKeyPrefix = "cobalt_debug_overrides_";
    // Outside Production builds and once the player is known: written under the player's key and saved at
    // once; no list, or an empty one, removes the key.
    void SaveDebugOverrides();
    void LoadDebugOverrides();

private:
    struct Waiting {
        bool answered = false;
        engine::Connection listener;
    };

    engine::Routine WaitForSegment(std::string key, std::string defaultValue, OnSegment onSuccess,
                                   float limit);

    std::vector<std::shared_ptr<Waiting>> waiting_;
};

// Turns the piggy-bank experiment into the piggy bank's rules.
class CobaltTestPiggyBank {
public:
    enum class RewardsType : int32_t { Normal = 0, Reduced = 1, Iap = 2 };

    static bool IsPiggyBankEnabled() { return Group() != "A"; }
    static bool HasUserIapRewards() { return Group() == "B"; }
    static bool HasUserReviewedRewards() { return Group() == "C"; }
    static RewardsType GetUserRewardsType();

private:
    static std::string Group();
};

// Turns the team-strength experiment into the team strength each arena tier requires.
class CobaltTestTeamStrengthUnlock {
public:
    // The strength of the user's own team (its line-up with role boosts). The game hands it over at boot,
    // for the engine run, as the team belongs to the match; without it the strength is 0.
    static void SetUserTeamStrength(std::function<int32_t()> userTeamStrength) {
        ThisRun().userTeamStrength = std::move(userTeamStrength);
    }

    static int GetRequiredTeamStrength(int tier, bool isLeagueTier);
    // An arena is locked while the user's team is weaker than its tier requires.
    static bool HasUserRequiredTeamStrength(int tier, bool isLeagueTier);

private:
    struct HandOvers {
        std::function<int32_t()> userTeamStrength;
    };
    static HandOvers& ThisRun();
};

}  // namespace courtrover
