#include "account/GameEnginePlayerAccountLoginSession.h"

#include <string_view>

namespace courtrover {

namespace {

// The "yyyy-MM-dd" that begins an ISO-8601 text; empty when the text does not begin with one.
std::string_view CalendarDay(const std::string& text) {
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return {};
    return std::string_view(text).substr(0, 10);
}

}  // namespace

bool GameEnginePlayerAccountLoginSession::IsNewSessionDay() const {
    if (!PreviousLogin) return true;
    if (!LastLogin) return false;
    return CalendarDay(*PreviousLogin) != CalendarDay(*LastLogin);
}

}  // namespace courtrover
