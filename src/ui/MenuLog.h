#pragma once

#include <string>

namespace courtrover {

// The automated player's menu log: lines that trace every navigation step while automated play asks for them.
class MenuLog {
public:
    // The menu log is on (automated play's menu switch).
    static bool MenuEnabled();
    // Only the general log is on.
    static bool GeneralEnabled();
    static void Write(const std::string& line);
};

}  // namespace courtrover
