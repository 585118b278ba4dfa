#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEnginePlayerAccountEligible.h"
#include "engine/data/JsonRecord.h"
#include "engine/text/DateTime.h"
#include "shop/CardPackContent.h"

namespace courtrover {

// The title data "CommunityChallenges".
struct PlayerAccountTitleDataCommunityChallenges : GameEnginePlayerAccountEligible {
    static constexpr const char* kKey = "CommunityChallenges";

    struct Challenge {
        struct Grade {
            int64_t Target = 0;
            std::vector<CardPackContent> Rewards;
        };

        std::string TitleID;
        int32_t Iteration = 0;
        std::string Header;
        std::string Description;
        std::string DescriptionContribute;
        std::string AnalyticsContext;
        // The global statistic that counts the community's progress.
        std::string GlobalStatistic;
        // ISO-8601 UTC date-times; see StartDateTime and EndDateTime.
        std::string StartDate;
        std::string EndDate;
        std::optional<int64_t> StartValue;
        std::optional<int64_t> EndValue;
        std::string MinVersion;
        // In ascending order of target.
        std::optional<std::vector<Grade>> Grades;

        // The dates, the earliest representable date-time when missing or unreadable.
        engine::DateTime StartDateTime() const;
        engine::DateTime EndDateTime() const;
        // TitleID, then "_" and the iteration, then "_" and the start date in the short date form, each when
        // asked for.
        std::string GetID(bool includeIteration, bool includeDate) const;
        // The last grade's target; -1 without grades.
        int64_t GetFinaleGradeTarget() const;
    };

    Challenge ActiveChallenge;
    // Progress beyond the last grade is shown.
    bool ShowOverflowValue = false;
};
ENGINE_RECORD(PlayerAccountTitleDataCommunityChallenges::Challenge::Grade, Target, Rewards);
ENGINE_RECORD(PlayerAccountTitleDataCommunityChallenges::Challenge, TitleID, Iteration, Header, Description,
              DescriptionContribute, AnalyticsContext, GlobalStatistic, StartDate, EndDate, StartValue,
              EndValue, MinVersion, Grades);
ENGINE_RECORD_FIELDS(PlayerAccountTitleDataCommunityChallenges, engine::JsonFlags::None,
                     COURTROVER_ELIGIBLE_FIELDS, ENGINE_FIELD(ActiveChallenge),
                     ENGINE_FIELD(ShowOverflowValue));

}  // namespace courtrover
