/*
 * Tells whether a win streak has an event window with both days set; absent or empty Events give
 * false.
 */
#include "competition/PlayerAccountTitleDataWinStreak.h"

#include <algorithm>

namespace courtrover {

bool PlayerAccountTitleDataWinStreak::HasEventsByDay() const {
    return Events && std::any_of(Events->begin(), Events->end(), [](const auto& event) {
               return event.StartDay.has_value() && event.EndDay.has_value();
           });
}

}  // namespace courtrover
