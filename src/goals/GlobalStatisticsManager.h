#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/text/DateTime.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// One community-wide counter as last known here.
struct GlobalStatistic {
    int64_t value = 0;
    // Where the smoothing towards value starts.
    int64_t prevValue = 0;
    // Device UTC time of the last change.
    engine::DateTime dateLastUpdate;
    bool increaseOnly = false;

    GlobalStatistic() = default;
    explicit GlobalStatistic(int64_t initial, bool onlyIncreasing = false)
        : value(initial), prevValue(initial), increaseOnly(onlyIncreasing) {}

    // False, changing nothing, when an increase-only value would not grow.
    bool SetValue(int64_t newValue);
    double GetSecondsSinceUpdate() const;
    // Climbs from prevValue to value over one request period, so that a counter grows smoothly between
    // two replies.
    int64_t GetValueLerped() const;
};

// Community-wide counters kept by the back end: the last value of each, fetched again every period while
// someone asks for it.
class GlobalStatisticsManager : public GameEngineSingleton<GlobalStatisticsManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    std::map<std::string, GlobalStatistic> statistics;
    // The names asked for, with how many users asked.
    std::optional<std::map<std::string, int32_t>> scheduledStatisticUpdates;
    engine::DateTime dateLastRequest = engine::DateTime::MinValue();

    // Raised after each reply was applied.
    static inline engine::Event<GlobalStatisticsManager> onGlobalStatisticsUpdate;

    void Awake() override;

    // Seconds between two requests, from the title data's game settings; 0 when absent.
    static float RequestPeriod();

    GlobalStatistic& SetStatistic(const std::string& name, int64_t value);
    GlobalStatistic& SetStatistic(const std::string& name, int64_t value, int64_t prewarmDeduction);
    void AddStatisticValue(const std::string& name, int64_t amount);
    const GlobalStatistic* GetStatistic(const std::string& name) const;
    bool HasStatistic(const std::string& name) const { return GetStatistic(name) != nullptr; }
    int64_t GetStatisticValue(const std::string& name, int64_t defaultValue) const;
    int64_t GetStatisticValueLerped(const std::string& name, int64_t defaultValue) const;

    void ScheduleStatisticsUpdate(const std::string& name, bool schedule);
    void ScheduleStatisticsUpdate(const std::vector<std::string>& names);
    void UnscheduleStatisticsUpdate(const std::string& name);
    bool IsStatisticScheduled(const std::string& name) const;
    std::optional<std::vector<std::string>> GetScheduledStatisticUpdates() const;
    bool HasScheduledStatisticUpdates() const;
    double GetSecondsSinceLastRequest() const;

    // Starts the wait for the next request cycle unless one waits already or nothing is asked for.
    void InvokeRequestOnConditions();
    void DoRequest();

private:
    static constexpr const char* kRequest = "DoRequest";
};

}  // namespace courtrover
