/*
 * Reads a challenge's date texts on demand and derives its identifier and final target from its
 * other fields.
 */
#include "goals/PlayerAccountTitleDataCommunityChallenges.h"

namespace courtrover {

namespace {

engine::DateTime DateOrEarliest(const std::string& text) {
    return engine::DateTime::ParseIso8601(text).value_or(engine::DateTime::MinValue());
}

}  // namespace

engine::DateTime PlayerAccountTitleDataCommunityChallenges::Challenge::StartDateTime() const {
    return DateOrEarliest(StartDate);
}

engine::DateTime PlayerAccountTitleDataCommunityChallenges::Challenge::EndDateTime() const {
    return DateOrEarliest(EndDate);
}

std::string PlayerAccountTitleDataCommunityChallenges::Challenge::GetID(bool includeIteration,
                                                                        bool includeDate) const {
    std::string id = TitleID;
    // TitleID "Cup" with iteration 3 gives "Cup_3"; when only the date is asked for, it directly
    // follows the title.
    if (includeIteration) id += "_" + std::to_string(Iteration);
    if (includeDate) id += "_" + StartDateTime().ToString("d");
    return id;
}

int64_t PlayerAccountTitleDataCommunityChallenges::Challenge::GetFinaleGradeTarget() const {
    // Grades ascend, so the last target is the highest; an absent list and an empty one both give
    // -1.
    return Grades && !Grades->empty() ? Grades->back().Target : -1;
}

}  // namespace courtrover
